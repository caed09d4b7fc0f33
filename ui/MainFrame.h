#pragma once

#include <QHash>
#include <QMainWindow>

#include <functional>
#include <memory>

class ColumnPaste;
class CZensioDoc;
class CZensioView;
class PrintCommands;
class QLabel;
class QPrinter;
class QToolBar;
class SheetHistory;
class SimplifiedEntryCommand;
class YearOverviewWindow;

// The main window: menu, accelerators, tool bar and status bar around the grade form, and the
// document of the form's sheet. Every menu entry is an action found by its command number; a
// command without a handler is greyed, as a menu entry that nothing can carry out should look.
class CMainFrame : public QMainWindow
{
    Q_OBJECT
public:
    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    CZensioView* view() const { return m_view; }
    CZensioDoc* document() const { return m_document; }
    QToolBar* toolBar() const { return m_toolBar; }
    // The notice that the open file was changed on disk, with "Neu laden"; hidden until then.
    QToolBar* changedOnDiskBar() const { return m_changedOnDiskBar; }
    // The one printer of print, preview and printer set-up.
    QPrinter& printer();

    // The action of a command number, or nullptr.
    QAction* action(int command) const { return m_actions.value(command); }
    // Gives a command its handler (replacing an earlier one) and enables it.
    void setCommandHandler(int command, std::function<void()> handler);

    // Undo and redo of the form's sheet.
    SheetHistory& history() const { return *m_history; }

    // Sizes the window so that the whole form fits, growing or shrinking.
    void fitToForm();
    // The year overview, made when it is first asked for.
    YearOverviewWindow& yearOverview();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createActions();
    void createMenus();
    void createToolBar();
    void createStatusBar();
    void createChangedOnDiskBar();
    void connectCommands();
    void connectBestChoice();
    void connectHistory();
    void paste();
    // The form's zoom in the status bar while it is not the platform's own scale.
    void showZoomLevel();
    void connectDocument();
    void updateTitle();
    void updateRecentFileMenu();
    void askReset();
    void askSetAllToFive();

    CZensioView* m_view;
    CZensioDoc* m_document;
    QList<QAction*> m_recentFileActions;
    QToolBar* m_toolBar = nullptr;
    QToolBar* m_changedOnDiskBar = nullptr;
    QHash<int, QAction*> m_actions;
    QHash<int, QMetaObject::Connection> m_handlers;
    std::unique_ptr<PrintCommands> m_printing;
    std::unique_ptr<SimplifiedEntryCommand> m_simplifiedEntry;
    SheetHistory* m_history;
    std::unique_ptr<ColumnPaste> m_paste;
    QLabel* m_zoomLevel = nullptr;
    YearOverviewWindow* m_yearOverview = nullptr;
};
