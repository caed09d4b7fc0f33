/*
 * Works the real form and compares snapshots of the whole sheet before and after undo, redo and
 * paste. A change becomes a step of the history when a tick notices it, or at the latest when undo
 * is called with the change still pending. The tests therefore call tick() after an edit, unless
 * the pending case is the one they want. The paste tests go by the lists the form really offers,
 * since values skip cells that are hidden or disabled.
 */
#include "ui/SheetHistory.h"

#include "tests/support/SheetFixtures.h"
#include "tests/support/qttest/QtTestProgram.h"
#include "tests/ui/support/GuiTestBase.h"
#include "ui/Commands.h"
#include "ui/FormControls.h"
#include "uikit/DropDownList.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <vector>

namespace
{

// Q3, where the additional course is offered beside the others.
constexpr int kPastedSemester = 2;

} // namespace

// Undo and redo of the whole sheet, and a column pasted from a spreadsheet, through the real form.
class SheetHistoryTest : public GuiTestBase
{
    Q_OBJECT
private slots:
    void everyChangeIsUndoneBackToTheLoadedFileAndRedone();
    void aChangeNotYetTickedIsUndoneFirst();
    void aNewChangeAfterUndoDropsTheRedo();
    void loadingAndNewStartTheHistoryAfresh();
    void pasteFillsTheColumnDownwards_data();
    void pasteFillsTheColumnDownwards();
    void pasteBeyondTheLastCellIsReported();
    void pasteIntoANameIsText();

private:
    // Opens the sheet as a file, so that the document knows it as saved.
    void openFile(const CNotenblatt& sheet);
    CNotenblatt shownSheet();
    // The points lists of a semester from a row downwards that the form offers, in order.
    QList<DropDownList*> offeredLists(int fromRow, int q);
    // The first box of the grid that the user may tick or untick.
    QCheckBox* freeCountedBox();
};

// The file name is queued before the command, which takes it from the file dialog. The count of 0
// covers the whole test so far, so call this before any message box has come up and while there is
// nothing unsaved to ask about.
void SheetHistoryTest::openFile(const CNotenblatt& sheet)
{
    fileDialogs().setNextFileName(writeGradeFile(QStringLiteral("schueler.zsn"), sheet));
    QVERIFY(triggerCommand(command::kFileOpen));
    QCOMPARE(messageBoxes().count(), 0);
}

// Takes the form's entries into the sheet first, so edits no tick has seen are included. The
// result text is cleared in the copy, so that two snapshots are compared without it.
CNotenblatt SheetHistoryTest::shownSheet()
{
    view()->takeEntries();
    CNotenblatt sheet = view()->sheet();
    sheet.resultText.clear();
    return sheet;
}

// The result runs from top to bottom with gaps closed up: index 3 is the fourth offered list, not
// necessarily row 3. isVisibleTo() asks about visibility within the view, so it does not depend on
// the window being on screen.
QList<DropDownList*> SheetHistoryTest::offeredLists(int fromRow, int q)
{
    QList<DropDownList*> lists;
    for (int r = fromRow; r < kGridRows; ++r) {
        auto* list = control<DropDownList>(form::pointsListId(r, q));
        if (list->isEnabled() && list->isVisibleTo(view()))
            lists.append(list);
    }
    return lists;
}

// Searches row by row and within a row from Q1 to Q4. Some cells may have no box at all, hence the
// null check; the result is null when no box qualifies.
QCheckBox* SheetHistoryTest::freeCountedBox()
{
    for (int r = 0; r < kGridRows; ++r) {
        for (int q = 0; q < 4; ++q) {
            auto* box = control<QCheckBox>(form::countedBoxId(r, q));
            if (box != nullptr && box->isEnabled() && box->isVisibleTo(view()))
                return box;
        }
    }
    return nullptr;
}

void SheetHistoryTest::everyChangeIsUndoneBackToTheLoadedFileAndRedone()
{
    openFile(franzBllSheet());
    // A tick right after loading must not count as a change, so undo, redo and the modified state
    // are checked after it.
    tick();
    QVERIFY(!action(command::kEditUndo)->isEnabled());
    QVERIFY(!action(command::kEditRedo)->isEnabled());
    QVERIFY(!document()->isModified());

    // A points list, a tick, a typed name and "Auf 5 Punkte setzen", each seen by a tick.
    std::vector<CNotenblatt> states{shownSheet()};
    // Kept as functions so that the loop can put a tick between them; run together, they could end
    // up as one step.
    const std::vector<std::function<void()>> changes{
        [this] { choosePoints(0, 0, QStringLiteral("3")); },
        [this] { QTest::mouseClick(freeCountedBox(), Qt::LeftButton); },
        [this] { QTest::keyClicks(control<QLineEdit>(form::kStudentName), QStringLiteral(" X")); },
        [this] {
            // Alt+5 asks before it changes the points, so the Yes has to be waiting before the key
            // is sent.
            messageBoxes().answerNext(MessageAnswer::Yes);
            QTest::keyClick(frame(), Qt::Key_5, Qt::AltModifier);
        },
    };
    for (const auto& change : changes) {
        change();
        tick();
        // A change without effect would give no step of its own, and the indexes of the snapshots
        // would no longer match the undo steps.
        QVERIFY(shownSheet() != states.back());
        states.push_back(shownSheet());
        QVERIFY(action(command::kEditUndo)->isEnabled());
    }
    QVERIFY(document()->isModified());

    // With four changes there are five states, and states[0] is the loaded file. The loop starts
    // at i = 4, where undo leads to states[3], and ends at i = 1 with states[0].
    for (std::size_t i = states.size() - 1; i > 0; --i) {
        QVERIFY(triggerCommand(command::kEditUndo));
        QVERIFY(shownSheet() == states[i - 1]);
        tick();
        // Compared again after a tick, because the tick sees a form that has just changed and must
        // not take the undone state for a new edit. That would add a step and drop the redo.
        QVERIFY(shownSheet() == states[i - 1]);
    }
    QVERIFY(!action(command::kEditUndo)->isEnabled());
    // Back where the file was loaded: nothing to save.
    QVERIFY(!document()->isModified());

    for (std::size_t i = 1; i < states.size(); ++i) {
        QVERIFY(triggerCommand(command::kEditRedo));
        QVERIFY(shownSheet() == states[i]);
    }
    QVERIFY(!action(command::kEditRedo)->isEnabled());
    QVERIFY(document()->isModified());
    // The keys of the menu.
    frame()->activateWindow();
    // Starts from the last state, so Ctrl+Z leads to states[3] and Ctrl+Y back to states[4].
    // Shortcuts need an active window, hence the activation just before.
    QTest::keyClick(frame(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(shownSheet() == states[states.size() - 2]);
    QTest::keyClick(frame(), Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(shownSheet() == states.back());
}

void SheetHistoryTest::aChangeNotYetTickedIsUndoneFirst()
{
    openFile(franzBllSheet());
    const CNotenblatt loaded = shownSheet();
    choosePoints(0, 0, QStringLiteral("3"));
    tick();
    const CNotenblatt ticked = shownSheet();
    // Set without a signal and before the next tick: still its own step.
    choosePoints(0, 1, QStringLiteral("4"));
    QVERIFY(triggerCommand(command::kEditUndo));
    // The first undo stops at the ticked state. Had the pending edit been merged into the step
    // before it, the sheet would already be back at the loaded one.
    QVERIFY(shownSheet() == ticked);
    QVERIFY(triggerCommand(command::kEditUndo));
    QVERIFY(shownSheet() == loaded);
    // Two redos bring back both steps, the one recorded by undo itself included, so the "4" in Q2
    // shows again.
    QVERIFY(triggerCommand(command::kEditRedo));
    QVERIFY(triggerCommand(command::kEditRedo));
    QCOMPARE(control<DropDownList>(form::pointsListId(0, 1))->currentText(), QStringLiteral("4"));
}

void SheetHistoryTest::aNewChangeAfterUndoDropsTheRedo()
{
    openFile(franzBllSheet());
    choosePoints(0, 0, QStringLiteral("3"));
    tick();
    QVERIFY(triggerCommand(command::kEditUndo));
    QVERIFY(action(command::kEditRedo)->isEnabled());
    choosePoints(0, 0, QStringLiteral("7"));
    tick();
    QVERIFY(!action(command::kEditRedo)->isEnabled());
    QVERIFY(triggerCommand(command::kEditUndo));
    // "10" is the loaded value. The undone "3" must not turn up between "7" and "10", since the
    // new edit took its place.
    QCOMPARE(control<DropDownList>(form::pointsListId(0, 0))->currentText(), QStringLiteral("10"));
}

void SheetHistoryTest::loadingAndNewStartTheHistoryAfresh()
{
    openFile(franzBllSheet());
    choosePoints(0, 0, QStringLiteral("3"));
    tick();
    QVERIFY(action(command::kEditUndo)->isEnabled());
    // Answers the question about the unsaved change, so that the command goes on without saving.
    messageBoxes().answerNext(MessageAnswer::No);
    QVERIFY(triggerCommand(command::kFileNew));
    QVERIFY(!action(command::kEditUndo)->isEnabled());

    loadSheet(passingSheet());
    choosePoints(0, 0, QStringLiteral("3"));
    tick();
    QVERIFY(action(command::kEditUndo)->isEnabled());
    messageBoxes().answerNext(MessageAnswer::No);
    // Open needs two things prepared here, the answer for the unsaved change and the file name for
    // the dialog.
    fileDialogs().setNextFileName(writeGradeFile(QStringLiteral("schueler.zsn"), franzBllSheet()));
    QVERIFY(triggerCommand(command::kFileOpen));
    QVERIFY(!action(command::kEditUndo)->isEnabled());
    QVERIFY(!action(command::kEditRedo)->isEnabled());
}

void SheetHistoryTest::pasteFillsTheColumnDownwards_data()
{
    QTest::addColumn<QString>("clipboard");
    // What each offered list from the focused one downwards shows afterwards; "" is unchanged.
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("message");
    // The line end after the last value does not count as a further line: three cells are filled
    // and the fourth keeps its points.
    QTest::addRow("a column with CR LF") << "7\r\n8\r\n9\r\n" << QStringList{"7", "8", "9"} << "";
    QTest::addRow("the first of several columns") << "7\tx\n8\ty\n" << QStringList{"7", "8"} << "";
    QTest::addRow("an empty line leaves its cell") << "7\n\n9" << QStringList{"7", "", "9"} << "";
    // A refused value still uses up its line: "abc", "16" and "-1" leave cells two to four alone,
    // and "9" lands in the fifth. This row is why the test asks for at least five offered lists.
    QTest::addRow("values that are no points") << "7\nabc\n16\n-1\n9" << QStringList{"7", "", "", "", "9"}
                                               << "Keine Punkte (0 bis 15) und nicht eingefügt: „abc“, „16“, „-1“";
}

void SheetHistoryTest::pasteFillsTheColumnDownwards()
{
    QFETCH(QString, clipboard);
    QFETCH(QStringList, shown);
    QFETCH(QString, message);
    openFile(franzBllSheet());
    const QList<DropDownList*> lists = offeredLists(0, kPastedSemester);
    QVERIFY(lists.size() >= 5);
    QStringList before;
    for (DropDownList* list : lists)
        before.append(list->currentText());

    // The focused list is where the paste begins, so the focus has to be set before the command
    // runs.
    lists.first()->setFocus(Qt::OtherFocusReason);
    QApplication::clipboard()->setText(clipboard);
    if (!message.isEmpty())
        messageBoxes().answerNext(MessageAnswer::Ok);
    QVERIFY(triggerCommand(command::kEditPaste));
    for (qsizetype i = 0; i < lists.size(); ++i) {
        // Lists beyond the expected ones, and those with "", must keep their earlier text. For
        // {"7", "", "9"} the second list shows before[1] and the fourth before[3].
        const QString expected = i < shown.size() && !shown[i].isEmpty() ? shown[i] : before[i];
        QCOMPARE(lists[i]->currentText(), expected);
    }
    if (message.isEmpty()) {
        QCOMPARE(messageBoxes().count(), 0);
    } else {
        QCOMPARE(messageBoxes().count(), 1);
        QCOMPARE(messageBoxes().last().request.text, message);
    }
    // One step: one undo gives the whole column back.
    QVERIFY(document()->isModified() || shown.isEmpty());
    QVERIFY(triggerCommand(command::kEditUndo));
    for (qsizetype i = 0; i < lists.size(); ++i)
        QCOMPARE(lists[i]->currentText(), before[i]);
}

void SheetHistoryTest::pasteBeyondTheLastCellIsReported()
{
    openFile(franzBllSheet());
    const QList<DropDownList*> lists = offeredLists(0, kPastedSemester);
    // Finds the lowest row the form offers in this semester, to compare it with the number of
    // offered lists.
    int lastRow = 0;
    for (int r = 0; r < kGridRows; ++r) {
        if (lists.contains(control<DropDownList>(form::pointsListId(r, kPastedSemester))))
            lastRow = r;
    }
    // Between the first and the last offered cell stands one the form does not offer.
    QVERIFY(lastRow + 1 > lists.size());
    lists.first()->setFocus(Qt::OtherFocusReason);
    // One "2" for each offered list and two lines too many. Both are reported as having no cell,
    // even the "x", which would be no points anyway.
    QApplication::clipboard()->setText(QStringLiteral("2\n").repeated(lists.size()) + QStringLiteral("3\nx\n"));
    messageBoxes().answerNext(MessageAnswer::Ok);
    QVERIFY(triggerCommand(command::kEditPaste));
    for (DropDownList* list : lists)
        QCOMPARE(list->currentText(), QStringLiteral("2"));
    QCOMPARE(messageBoxes().last().request.text,
             QStringLiteral("Ohne freies Feld darunter und nicht eingefügt: „3“, „x“"));
}

// The same paste command has to follow the focus: in a line edit the clipboard goes in as plain
// text and is not split into points.
void SheetHistoryTest::pasteIntoANameIsText()
{
    auto* name = control<QLineEdit>(form::kStudentName);
    name->setFocus(Qt::OtherFocusReason);
    QApplication::clipboard()->setText(QStringLiteral("Anna Berger"));
    QVERIFY(triggerCommand(command::kEditPaste));
    QCOMPARE(name->text(), QStringLiteral("Anna Berger"));
    QVERIFY(document()->isModified());
    QVERIFY(triggerCommand(command::kEditUndo));
    // Undone without a tick in between, so the pasted name is recorded as a step by the undo
    // itself.
    QCOMPARE(name->text(), QString());
}

ZENSIO_QT_TEST(SheetHistoryTest)
#include "SheetHistoryTest.moc"
