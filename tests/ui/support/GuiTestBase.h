#pragma once

#include "app/ZensioApp.h"
#include "core/Notenblatt.h"
#include "tests/ui/support/ScriptedFileDialogService.h"
#include "tests/ui/support/ScriptedMessageBoxService.h"
#include "ui/MainFrame.h"
#include "ui/ZensioDoc.h"
#include "ui/ZensioView.h"

#include <QObject>
#include <QTemporaryDir>

#include <memory>

class QAction;

// The base of the window tests: builds the main window once as the application does, answers
// message boxes and file dialogs through the scripted services, starts every test from a new
// document with fresh settings, and finds controls by number and menu actions by command number. A test class derives
// from it and adds its test slots; it must not declare initTestCase, init, cleanup or cleanupTestCase of its own.
class GuiTestBase : public QObject
{
    Q_OBJECT
protected:
    CMainFrame* frame() const { return m_app->mainFrame(); }
    CZensioView* view() const { return frame()->view(); }
    CZensioDoc* document() const { return frame()->document(); }
    ScriptedMessageBoxService& messageBoxes() { return m_messageBoxes; }
    ScriptedFileDialogService& fileDialogs() { return m_fileDialogs; }

    template <class T> T* control(int id) const { return view()->control<T>(id); }
    QAction* action(int command) const { return frame()->action(command); }
    // Triggers a command as the menu would; false when the command is greyed.
    [[nodiscard]] bool triggerCommand(int command);

    // Puts a sheet into the form as loading a file does, without a file and without a tick.
    void loadSheet(const CNotenblatt& sheet);
    // Writes a grade file of the sheet into the test's folder; returns its path.
    QString writeGradeFile(const QString& name, const CNotenblatt& sheet);
    QString writeBytes(const QString& name, const QByteArray& bytes);
    QString testFolder() const { return m_folder.path(); }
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
    ScriptedFileDialogService m_fileDialogs;
    QTemporaryDir m_folder;
    std::unique_ptr<CZensioApp> m_app;
};
