#pragma once

#include <QHash>
#include <QMainWindow>

#include <functional>

class CZensioView;
class QLabel;
class QMenu;
class QToolBar;

// The main window: menu, accelerators, tool bar and status bar around the grade form. Every
// menu entry is an action found by its command number; a command without a handler is greyed,
// as the framework greys the commands that nobody handles.
class CMainFrame : public QMainWindow
{
    Q_OBJECT
public:
    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    CZensioView* view() const { return m_view; }
    QToolBar* toolBar() const { return m_toolBar; }

    // The action of a command number, or nullptr.
    QAction* action(int command) const { return m_actions.value(command); }
    // Gives a command its handler (replacing an earlier one) and enables it.
    void setCommandHandler(int command, std::function<void()> handler);

    // Sizes the window so that the whole form fits, growing or shrinking.
    void fitToForm();

private:
    void createActions();
    void createMenus();
    void createToolBar();
    void createStatusBar();
    void connectCommands();
    void askReset();
    void askSetAllToFive();

    CZensioView* m_view;
    QToolBar* m_toolBar = nullptr;
    QHash<int, QAction*> m_actions;
    QHash<int, QMetaObject::Connection> m_handlers;
    QMenu* m_fileMenu = nullptr;
};
