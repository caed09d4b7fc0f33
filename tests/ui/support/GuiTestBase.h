#pragma once

#include "ScriptedMessageBoxService.h"

#include "MainFrame.h"
#include "Notenblatt.h"
#include "ZensioView.h"

#include <QObject>

#include <memory>

class QAction;

// The base of the window tests: builds the main window once, answers message boxes through the
// scripted service, starts every test from a fresh form, and finds controls by number and menu
// actions by command number. A test class derives from it and adds its test slots; it must not
// declare initTestCase, init, cleanup or cleanupTestCase of its own.
class GuiTestBase : public QObject
{
    Q_OBJECT
protected:
    CMainFrame* frame() const { return m_frame.get(); }
    CZensioView* view() const { return m_frame->view(); }
    ScriptedMessageBoxService& messageBoxes() { return m_messageBoxes; }

    template <class T> T* control(int id) const { return view()->control<T>(id); }
    QAction* action(int command) const { return m_frame->action(command); }
    // Triggers a command as the menu would; false when the command is greyed.
    [[nodiscard]] bool triggerCommand(int command);

    // Puts a sheet into the form as loading a file does, without a tick.
    void loadSheet(const CNotenblatt& sheet);
    // One tick of the evaluation timer.
    void tick();
    // Chooses an entry of a drop-down list as the user does.
    void choose(int listId, const QString& entry);
    void choosePoints(int row, int q, const QString& entry);
    void setCounted(int row, int q, bool counted);
    QString fieldText(int id) const;

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

private:
    ScriptedMessageBoxService m_messageBoxes;
    std::unique_ptr<CMainFrame> m_frame;
};
