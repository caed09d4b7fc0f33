/*
 * Checks the main window from the outside: the texts, order and state of its menus, tool bar and
 * status bar, and what its commands do to the form and the sheet. Commands are looked up by their
 * id through action() and run through triggerCommand() or real key clicks. Message boxes are
 * recorded instead of being clicked, so a test queues an answer with answerNext() before it runs a
 * command that asks, then looks at the recorded request. Tests that need grades load
 * passingSheet() first; the others work on the frame as the base class provides it.
 */
#include "tests/support/SheetFixtures.h"
#include "tests/support/qttest/QtTestProgram.h"
#include "tests/ui/support/GuiTestBase.h"
#include "tests/ui/support/ModalDialogDriver.h"
#include "ui/Commands.h"
#include "ui/FormControls.h"
#include "uikit/DialogBuilder.h"
#include "uikit/DialogTemplateParser.h"
#include "uikit/DropDownList.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

// The frame: menu 128 with its texts, prompts and greyed entries, the accelerators, the tool bar,
// the status bar, the "Ansicht" toggles and the "Extras" commands.
class MainFrameTest : public GuiTestBase
{
    Q_OBJECT
private slots:
    void menuHoldsEveryEntryInOrder();
    // A slot ending in _data is not a test itself: Qt Test calls it first to fill the table, then
    // runs the slot of the same name once for each row.
    void promptsGoToStatusBarAndToolTip_data();
    void promptsGoToStatusBarAndToolTip();
    void commandsWithoutHandlerAreGreyed_data();
    void commandsWithoutHandlerAreGreyed();
    void acceleratorsBelongToTheirCommands();
    void altZAndAlt5RunTheExtrasCommands();
    void ctrlPOpensThePrintDialog();
    void toolBarHoldsItsImagesInOrder();
    void statusBarShowsReadyAndThreeIndicators();
    void viewMenuTogglesToolBarAndStatusBar();
    void resetCommandAsksFirst();
    void setAllToFiveAnsweredNoStillRefreshesTheForm();
    void setAllToFiveBeforeASelectionShowsOnlyItsError();
    void setAllToFiveFillsTheForm();
    void windowStandsAtFiveFiveAndFitsTheForm();

private:
    QStringList menuTexts(const QString& title) const;
};

// Lists a menu as the user sees it, with "-" for a separator and hidden entries left out. The
// title has to match including its "&"; without a match the list is empty, so a comparison with
// the expected entries fails.
QStringList MainFrameTest::menuTexts(const QString& title) const
{
    for (QAction* entry : frame()->menuBar()->actions()) {
        if (entry->text() != title)
            continue;
        QStringList texts;
        for (QAction* item : entry->menu()->actions()) {
            if (item->isVisible())
                texts.append(item->isSeparator() ? QStringLiteral("-") : item->text());
        }
        return texts;
    }
    return {};
}

void MainFrameTest::menuHoldsEveryEntryInOrder()
{
    QStringList titles;
    for (QAction* entry : frame()->menuBar()->actions())
        titles.append(entry->text());
    // Comparing whole lists checks the order and also catches a missing or additional entry.
    QCOMPARE(titles, (QStringList{"&Datei", "&Bearbeiten", "&Ansicht", "&Hilfe", "Extras"}));
    // The part after the tab is only the label of the key, here in German. The key sequences that
    // really work are checked in acceleratorsBelongToTheirCommands().
    QCOMPARE(menuTexts(QStringLiteral("&Datei")),
             (QStringList{"&Neu\tStrg+N", "Ö&ffnen...\tStrg+O", "&Jahrgang öffnen...", "&Speichern\tStrg+S",
                          "Speichern &unter...", "-", "&Drucken...\tStrg+P", "Sei&tenansicht", "Drucker&einrichtung...",
                          "-", "Letzte Datei", "-", "&Beenden"}));
    QCOMPARE(menuTexts(QStringLiteral("&Bearbeiten")),
             (QStringList{"&Rückgängig\tStrg+Z", "&Wiederherstellen\tStrg+Y", "-", "&Ausschneiden\tStrg+X",
                          "&Kopieren\tStrg+C", "&Einfügen\tStrg+V"}));
    QCOMPARE(menuTexts(QStringLiteral("&Ansicht")),
             (QStringList{"&Symbolleiste", "Status&leiste", "-", "&Vergrößern\tStrg++", "Ver&kleinern\tStrg+-",
                          "An &Fenster anpassen\tStrg+0"}));
    QCOMPARE(menuTexts(QStringLiteral("&Hilfe")),
             (QStringList{"&Info über Zensio...", "Bedienungsanleitung", "Einbringpflicht", "Belegpflicht",
                          "Leistungsnachweise", "Abiturprüfung", "Berechnen der Gesamtqualifikation"}));
    QCOMPARE(menuTexts(QStringLiteral("Extras")),
             (QStringList{"&Zurücksetzen\tAlt+Z", "Auf &5 Punkte setzen\tAlt+5", "Vereinfachte &Noteneingabe\tAlt+N",
                          "&Was fehlt noch?...", "&Beste Wertung..."}));
}

void MainFrameTest::promptsGoToStatusBarAndToolTip_data()
{
    // Column names and types must agree with the QFETCH lines of the test. The rows give plain
    // literals, which Qt Test stores as QString.
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("statusTip");
    QTest::addColumn<QString>("toolTip");
    QTest::addRow("new") << command::kFileNew << "Erstellt ein neues Dokument."
                         << "Neu";
    QTest::addRow("open") << command::kFileOpen << "Öffnet ein vorhandenes Dokument."
                          << "Öffnen";
    QTest::addRow("save") << command::kFileSave << "Speichert das aktive Dokument."
                          << "Speichern";
    QTest::addRow("save as") << command::kFileSaveAs << "Speichert das aktive Dokument unter einem neuem Namen."
                             << "Speichern unter";
    QTest::addRow("print") << command::kFilePrint << "Druckt das aktive Dokument."
                           << "Drucken";
    QTest::addRow("preview") << command::kFilePrintPreview << "Zeigt ganze Seiten an."
                             << "Seitenansicht";
    QTest::addRow("printer setup") << command::kFilePrintSetup << "Ändert den Drucker und die Druckoptionen."
                                   << "Druckereinrichtung";
    QTest::addRow("exit") << command::kAppExit << "Beendet die Anwendung und fordert zum Speichern der Dokumente auf."
                          << "Beenden";
    QTest::addRow("undo") << command::kEditUndo << "Macht den letzten Vorgang rückgängig."
                          << "Rückgängig";
    QTest::addRow("redo") << command::kEditRedo << "Stellt den zuletzt rückgängig gemachten Vorgang wieder her."
                          << "Wiederherstellen";
    QTest::addRow("cut") << command::kEditCut << "Überträgt die Auswahl in die Zwischenablage."
                         << "Ausschneiden";
    QTest::addRow("copy") << command::kEditCopy << "Kopiert die Auswahl in die Zwischenablage."
                          << "Kopieren";
    QTest::addRow("paste") << command::kEditPaste << "Fügt den Inhalt der Zwischenablage ein."
                           << "Einfügen";
    QTest::addRow("tool bar") << command::kViewToolBar << "Blendet die Symbolleiste ein oder aus."
                              << "Symbolleiste";
    QTest::addRow("status bar") << command::kViewStatusBar << "Blendet die Statusleiste ein oder aus."
                                << "Statusleiste ein- oder ausblenden";
    // The manual has no prompt for the status bar, so an empty status tip is expected, while the
    // tool tip is still set.
    QTest::addRow("manual") << command::kManual << ""
                            << "Bedienungsanleitung";
}

void MainFrameTest::promptsGoToStatusBarAndToolTip()
{
    QFETCH(int, command);
    QFETCH(QString, statusTip);
    QFETCH(QString, toolTip);
    QAction* entry = action(command);
    QVERIFY(entry != nullptr);
    QCOMPARE(entry->statusTip(), statusTip);
    QCOMPARE(entry->toolTip(), toolTip);
}

void MainFrameTest::commandsWithoutHandlerAreGreyed_data()
{
    QTest::addColumn<int>("command");
    // Undo and redo are greyed while there is nothing to undo or redo.
    for (int id : {command::kEditUndo, command::kEditRedo, command::kEditCut, command::kEditCopy,
                   command::kEinbringpflicht, command::kBelegpflicht, command::kLeistungsnachweise,
                   command::kAbiturpruefung, command::kGesamtqualifikation, command::kFileMruFirst})
        QTest::addRow("%d", id) << id;
}

void MainFrameTest::commandsWithoutHandlerAreGreyed()
{
    QFETCH(int, command);
    QVERIFY(action(command) != nullptr);
    QVERIFY(!action(command)->isEnabled());
    // triggerCommand() has to report false for a greyed command. The other tests rely on this
    // result when they wrap it in QVERIFY.
    QVERIFY(!triggerCommand(command));
}

void MainFrameTest::acceleratorsBelongToTheirCommands()
{
    // shortcuts() returns an ordered list, and the comparison respects that order. The first
    // sequence is the action's primary one: Shift+Del comes before Ctrl+X for cutting, but Ctrl+C
    // before Ctrl+Ins for copying.
    auto keys = [this](int command) { return action(command)->shortcuts(); };
    QCOMPARE(keys(command::kEditCopy), (QList<QKeySequence>{QKeySequence("Ctrl+C"), QKeySequence("Ctrl+Ins")}));
    QCOMPARE(keys(command::kEditCut), (QList<QKeySequence>{QKeySequence("Shift+Del"), QKeySequence("Ctrl+X")}));
    QCOMPARE(keys(command::kEditPaste), (QList<QKeySequence>{QKeySequence("Ctrl+V"), QKeySequence("Shift+Ins")}));
    QCOMPARE(keys(command::kEditUndo), (QList<QKeySequence>{QKeySequence("Alt+Backspace"), QKeySequence("Ctrl+Z")}));
    QCOMPARE(keys(command::kFileNew), QList<QKeySequence>{QKeySequence("Ctrl+N")});
    QCOMPARE(keys(command::kFileOpen), QList<QKeySequence>{QKeySequence("Ctrl+O")});
    QCOMPARE(keys(command::kFileSave), QList<QKeySequence>{QKeySequence("Ctrl+S")});
    QCOMPARE(keys(command::kNextPane), QList<QKeySequence>{QKeySequence("F6")});
    QCOMPARE(keys(command::kPreviousPane), QList<QKeySequence>{QKeySequence("Shift+F6")});
    QCOMPARE(keys(command::kReset), QList<QKeySequence>{QKeySequence("Alt+Z")});
    QCOMPARE(keys(command::kSetAllToFive), QList<QKeySequence>{QKeySequence("Alt+5")});
    QCOMPARE(keys(command::kSimplifiedEntry), QList<QKeySequence>{QKeySequence("Alt+N")});
    QCOMPARE(keys(command::kEditRedo), QList<QKeySequence>{QKeySequence("Ctrl+Y")});
    QCOMPARE(keys(command::kFilePrint), QList<QKeySequence>{QKeySequence("Ctrl+P")});
}

void MainFrameTest::altZAndAlt5RunTheExtrasCommands()
{
    // Shortcuts reach their action only in the active window, so the frame is activated before the
    // keys are sent.
    frame()->activateWindow();
    QTest::keyClick(frame(), Qt::Key_Z, Qt::AltModifier);
    QCOMPARE(messageBoxes().count(), 1);
    QCOMPARE(messageBoxes().last().request.text, QStringLiteral("Wollen Sie wirklich alle Daten löschen?"));
    QTest::keyClick(frame(), Qt::Key_5, Qt::AltModifier);
    // The count goes from 1 to 2 because boxes add up within a test; last() is therefore the
    // question belonging to Alt+5.
    QCOMPARE(messageBoxes().count(), 2);
    QCOMPARE(messageBoxes().last().request.text, QStringLiteral("Wollen Sie wirklich alle Noten auf 5 Punkte setzen?"));
}

void MainFrameTest::ctrlPOpensThePrintDialog()
{
    frame()->activateWindow();
    bool printDialog = false;
    // The key click doesn't return while the print dialog is open, so the driver must be in place
    // beforehand. It only notes the dialog's type and rejects it, so nothing is printed; the
    // checks follow outside, where a failure ends the test itself.
    ModalDialogDriver driver([&printDialog](QDialog& dialog) {
        printDialog = qobject_cast<QPrintDialog*>(&dialog) != nullptr;
        dialog.reject();
    });
    QTest::keyClick(frame(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(driver.acted());
    QVERIFY(printDialog);
}

void MainFrameTest::toolBarHoldsItsImagesInOrder()
{
    QToolBar* bar = frame()->toolBar();
    QCOMPARE(bar->objectName(), QStringLiteral("control59392"));
    QList<int> commands;
    for (QAction* entry : bar->actions()) {
        if (entry->isSeparator()) {
            // A separator is noted as 0, so that the groups of buttons are compared along with
            // their order. It has no image, hence the jump past the icon checks.
            commands.append(0);
            continue;
        }
        // Object names are "control" followed by the command id. That prefix has 7 characters, so
        // mid(7) leaves the digits; the bar's own name "control59392" would give 59392.
        commands.append(entry->objectName().mid(7).toInt());
        QVERIFY(!entry->icon().isNull());
        // actualSize() may return less than the size asked for but not more, so an image that is
        // too small shows up here.
        QCOMPARE(entry->icon().actualSize(QSize(21, 22)), QSize(21, 22));
    }
    QCOMPARE(commands, (QList<int>{command::kFileNew, command::kFileOpen, command::kYearOverview, command::kFileSave, 0,
                                   command::kFilePrint, command::kFilePrintPreview, 0, command::kAppAbout}));
    QVERIFY(bar->isMovable());
    QCOMPARE(frame()->toolBarArea(bar), Qt::TopToolBarArea);
}

void MainFrameTest::statusBarShowsReadyAndThreeIndicators()
{
    QStatusBar* bar = frame()->statusBar();
    QCOMPARE(bar->currentMessage(), QStringLiteral("Bereit"));
    QStringList indicators;
    // Looks at the labels' texts only, not at whether a lock key is currently on.
    for (int id : {command::kIndicatorCaps, command::kIndicatorNum, command::kIndicatorScroll})
        indicators.append(bar->findChild<QLabel*>(QStringLiteral("control%1").arg(id))->text());
    QCOMPARE(indicators, (QStringList{"CAP", "NUM", "SCRL"}));
    bar->showMessage(action(command::kFileNew)->statusTip());
    QCOMPARE(bar->currentMessage(), QStringLiteral("Erstellt ein neues Dokument."));
    bar->clearMessage();
    // A plain QStatusBar is empty after clearMessage(), so the frame itself has to bring "Bereit"
    // back.
    QCOMPARE(bar->currentMessage(), QStringLiteral("Bereit"));
}

void MainFrameTest::viewMenuTogglesToolBarAndStatusBar()
{
    QAction* toolBar = action(command::kViewToolBar);
    QAction* statusBar = action(command::kViewStatusBar);
    QVERIFY(toolBar->isCheckable() && toolBar->isChecked());
    QVERIFY(statusBar->isCheckable() && statusBar->isChecked());
    QVERIFY(triggerCommand(command::kViewToolBar));
    // isHidden() tells whether the bar itself was hidden, while isVisible() would also depend on
    // the window being shown. The check mark has to follow in both directions.
    QVERIFY(frame()->toolBar()->isHidden());
    QVERIFY(!toolBar->isChecked());
    QVERIFY(triggerCommand(command::kViewStatusBar));
    QVERIFY(frame()->statusBar()->isHidden());
    QVERIFY(!statusBar->isChecked());
    // The second run of each command undoes the first, which proves the toggle and leaves both
    // bars shown.
    QVERIFY(triggerCommand(command::kViewToolBar));
    QVERIFY(triggerCommand(command::kViewStatusBar));
    QVERIFY(!frame()->toolBar()->isHidden() && toolBar->isChecked());
    QVERIFY(!frame()->statusBar()->isHidden() && statusBar->isChecked());
}

void MainFrameTest::resetCommandAsksFirst()
{
    loadSheet(passingSheet());
    // The answer must be queued before the command runs, since the question is asked inside it.
    // With "No" the loaded sheet has to stay, seen by its first subject "Deu".
    messageBoxes().answerNext(MessageAnswer::No);
    QVERIFY(triggerCommand(command::kReset));
    QCOMPARE(messageBoxes().last().request.caption, QStringLiteral("Frage!"));
    QCOMPARE(messageBoxes().last().request.icon, MessageIcon::Question);
    QCOMPARE(view()->sheet().row(0).code(), std::string("Deu"));
    messageBoxes().answerNext(MessageAnswer::Yes);
    QVERIFY(triggerCommand(command::kReset));
    // After "Yes" the first row no longer holds "Deu" but "NB", and the evaluation has stopped as
    // well.
    QCOMPARE(view()->sheet().row(0).code(), std::string("NB"));
    QVERIFY(!view()->isEvaluating());
}

void MainFrameTest::setAllToFiveAnsweredNoStillRefreshesTheForm()
{
    loadSheet(passingSheet());
    // Changes only the list in the form. Without a tick() the sheet keeps its 10, so form and
    // sheet now differ: 3 against 10.
    choosePoints(0, 0, QStringLiteral("3"));
    messageBoxes().answerNext(MessageAnswer::No);
    QVERIFY(triggerCommand(command::kSetAllToFive));
    QCOMPARE(messageBoxes().count(), 1);
    QCOMPARE(messageBoxes().last().request.caption, QStringLiteral("Frage!"));
    QCOMPARE(view()->sheet().row(0).cell(0).pointsText(), std::string("10"));
    // The entry not yet taken by a tick gives way to the sheet's value.
    QCOMPARE(control<DropDownList>(form::pointsListId(0, 0))->currentText(), QStringLiteral("10"));
}

void MainFrameTest::setAllToFiveBeforeASelectionShowsOnlyItsError()
{
    messageBoxes().answerNext(MessageAnswer::Yes);
    QVERIFY(triggerCommand(command::kSetAllToFive));
    // No sheet was loaded, so no exam subjects are chosen. The question still comes first and is
    // answered with "Yes"; the second box is the error.
    QCOMPARE(messageBoxes().count(), 2);
    const MessageBoxRequest& error = messageBoxes().last().request;
    QCOMPARE(error.text, QStringLiteral("Bitte erst Prüfungsfächer wählen."));
    QCOMPARE(error.caption, QStringLiteral("Error"));
    QCOMPARE(error.icon, MessageIcon::Error);
    QCOMPARE(messageBoxes().last().owner.data(), static_cast<QWidget*>(view()));
    // The blank entry shows that the command stopped without writing points into the sheet.
    QCOMPARE(view()->sheet().writtenExam[0], std::string(" "));
}

void MainFrameTest::setAllToFiveFillsTheForm()
{
    loadSheet(passingSheet());
    messageBoxes().answerNext(MessageAnswer::Yes);
    QVERIFY(triggerCommand(command::kSetAllToFive));
    // One box means that only the question appeared and the error about missing exam subjects did
    // not.
    QCOMPARE(messageBoxes().count(), 1);
    QCOMPARE(control<DropDownList>(form::pointsListId(passing::kPhy, 2))->currentText(), QStringLiteral("5"));
    QCOMPARE(control<DropDownList>(form::kWrittenExamLists[2])->currentText(), QStringLiteral("5"));
    QCOMPARE(control<DropDownList>(form::kOralExamLists[4])->currentText(), QStringLiteral("5"));
    // Not every list is filled: the oral list at index 0 stays blank although the one at index 4
    // gets its 5 points.
    QCOMPARE(control<DropDownList>(form::kOralExamLists[0])->currentText(), QStringLiteral(" "));
}

void MainFrameTest::windowStandsAtFiveFiveAndFitsTheForm()
{
    QCOMPARE(frame()->pos(), QPoint(5, 5));
    frame()->fitToForm();
    // The whole form, unless the screen is smaller (the offscreen screen is 800 x 600).
    const QRect available = frame()->screen()->availableGeometry();
    // The window's frame counts too.
    const QSize decoration = frame()->frameGeometry().size() - frame()->geometry().size();
    // The space left for the window's content, after its decoration and its distance from the edge
    // of the usable area. On a screen of 800 x 600 starting at 0, 0 and without decoration this is
    // 795 x 595.
    const QSize room = available.size() - decoration - QSize(5 - available.x(), 5 - available.y());
    // boundedTo() takes the smaller value for width and height separately, so a form that is only
    // too tall keeps its full width.
    QCOMPARE(frame()->size(), frame()->sizeHint().boundedTo(room));
    // The view asks for the whole form at its natural size; the form then fits what it gets.
    QCOMPARE(view()->sizeHint(), DialogBuilder::pageSize(DialogTemplateParser::load(CZensioView::kTemplateId), 1.0));
}

ZENSIO_QT_TEST(MainFrameTest)
#include "MainFrameTest.moc"
