/*
 * Drives the course selection through real widgets and then checks what it leaves in the sheet,
 * the form's labels, the message list and the evaluation. A modal dialog blocks the click or key
 * press that opens it, so the steps inside it run from a callback prepared beforehand: mostly
 * through runCommand, in the keyboard test through a polling timer. The fixtures tie the tests
 * together, since the sheet built by hand in the first one must equal the passing sheet that later
 * ones load. The version query is static and outlives a test, so a test that sets it also clears
 * it again.
 */
#include "core/KurswahlPruefen.h"
#include "core/RetiredCourses.h"
#include "core/RuleMessages.h"
#include "core/SubjectCodes.h"
#include "services/BackgroundVersionCheck.h"
#include "services/VersionCheck.h"
#include "tests/support/KurswahlFixtures.h"
#include "tests/support/SheetFixtures.h"
#include "tests/support/qttest/QtTestProgram.h"
#include "tests/ui/support/DropDownDriver.h"
#include "tests/ui/support/GuiTestBase.h"
#include "tests/ui/support/ModalDialogDriver.h"
#include "ui/Commands.h"
#include "ui/CourseSelectionCommand.h"
#include "ui/FormControls.h"
#include "ui/Pruefungsfachwaehlen.h"
#include "ui/SelectionControls.h"
#include "uikit/DropDownList.h"
#include "uikit/ListBox.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHostAddress>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTest>

#include <functional>

// The form's course-selection command: from the button through the dialog to the rebuilt sheet
// and the running evaluation.
class CourseSelectionTest : public GuiTestBase
{
    Q_OBJECT
private slots:
    // Qt Test runs each private slot as a test of its own, in the order declared here. The tests
    // that count message boxes rely on starting with none.
    void freshFormToPassedAbitur();
    void theWholeFlowByKeyboardAlone();
    void outdatedProgramOpensNoDialog();
    void pendingVersionCheckDoesNotHoldTheDialog();
    void migrationMessagesInRowOrderAndCancelKeepsTheMigration();
    void cancelChangesNothing();
    void bllInTheSecondLkLabelsTheFifthExam();
    void changingTheOralExamKeepsEnteredPoints();
    void refusedChoiceKeepsTheDialogOpen();
    void dialogKeepsItsChoiceUntilReset();
    void aCourseChoiceIsUndoneAndRedone();

private:
    using DialogSteps = std::function<void(Pruefungsfachwaehlen&)>;
    // Presses "Prüfungsfächer wählen" and, once the dialog is open, runs the steps on it. A
    // dialog the steps leave open is cancelled, so that a failed step cannot hang the test.
    // The result says whether the dialog opened.
    bool runCommand(const DialogSteps& steps);
    static void click(Pruefungsfachwaehlen& dialog, int id);
    static void chooseExample(Pruefungsfachwaehlen& dialog);
    QString shownRuleMessage(int number) const;
};

namespace
{

// Reads the text the form displays and not the sheet, so comparing both reveals a form that was
// not refreshed after a change.
QString label(const CZensioView* view, int id)
{
    return view->control<QLabel>(id)->text();
}

// Presses Tab until the target holds the focus, as someone walking the form with the keyboard;
// false when Tab never reaches it.
bool tabTo(QWidget* target)
{
    // The focus is compared before each press, so a target that already has it costs no key. Tab
    // goes round in a circle, and the limit of 400 presses ends the walk when the target is
    // disabled, hidden or outside the chain.
    for (int step = 0; step < 400 && QApplication::focusWidget() != target; ++step) {
        // A key press needs a receiver; without a focused widget the walk cannot go on.
        if (QApplication::focusWidget() == nullptr)
            return false;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return QApplication::focusWidget() == target;
}

// Walks to the list and types an entry's beginning into it.
void typeInto(QWidget* list, const QString& typed)
{
    // A failing check returns from this helper only. The test is marked as failed, but the caller
    // carries on with its next step.
    QVERIFY2(tabTo(list), qPrintable(list->objectName()));
    // The keys arrive one at a time, as from a typist: for "10" the list gets "1" and then "0" and
    // has to end on the entry 10.
    QTest::keyClicks(list, typed);
}

} // namespace

// The driver has to exist before the click, because the click returns only after the modal dialog
// has closed. By then the steps have run, and what they recorded through captured references can
// be checked.
bool CourseSelectionTest::runCommand(const DialogSteps& steps)
{
    ModalDialogDriver driver([&steps](QDialog& dialog) {
        auto* selection = qobject_cast<Pruefungsfachwaehlen*>(&dialog);
        // This leaves the callback, not the test: a dialog of another type fails the test without
        // running the steps.
        QVERIFY(selection != nullptr);
        steps(*selection);
    });
    auto* button = control<QPushButton>(form::kCourseSelectionButton);
    // A missing or disabled button gives the same false as a dialog that did not open. A test
    // expecting false therefore needs a second sign that the command ran.
    if (button == nullptr || !button->isEnabled())
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return driver.acted();
}

// Insists on a button that a user could really press. A click on a disabled one would have no
// effect, and the failure would show up later in an unrelated comparison; here the message carries
// the control's id.
void CourseSelectionTest::click(Pruefungsfachwaehlen& dialog, int id)
{
    auto* button = dialog.control<QAbstractButton>(id);
    QVERIFY2(button != nullptr && button->isVisible() && button->isEnabled(), qPrintable(QString::number(id)));
    QTest::mouseClick(button, Qt::LeftButton);
}

// The worked example, chosen in the dialog's widgets: LK "Deu" and "PI", exam subjects "Mat",
// "Ge" and an oral "Eng", religion.
void CourseSelectionTest::chooseExample(Pruefungsfachwaehlen& dialog)
{
    // The five exam picks become rows 0 to 4 of the sheet in this order: Deu, PI, Mat, Ge, Eng.
    pickEntry(dialog.control<DropDownList>(selection::kLk1List), QStringLiteral("Deu"));
    pickEntry(dialog.control<DropDownList>(selection::kLk2List), QStringLiteral("PI"));
    pickEntry(dialog.control<DropDownList>(selection::kPf3List), QStringLiteral("Mat"));
    pickEntry(dialog.control<DropDownList>(selection::kPf4List), QStringLiteral("Ge"));
    pickEntry(dialog.control<DropDownList>(selection::kPf5List), QStringLiteral("Eng"));
    // Without this the fifth exam has no form; it is what the label "(mdl)" on the form later
    // reflects.
    click(dialog, selection::kMuendlich);
    click(dialog, selection::kReligion);
}

// Derives the expected text from the stored rule message, which can hold underscores that the form
// does not show. Tests thus name a rule by its number and do not repeat its wording.
QString CourseSelectionTest::shownRuleMessage(int number) const
{
    return QString::fromStdString(withoutUnderscores(storedRuleMessage(number)));
}

void CourseSelectionTest::freshFormToPassedAbitur()
{
    QVERIFY(!view()->isEvaluating());
    // The default version host is a placeholder nobody is asked, so the command goes on at once.
    QVERIFY(runCommand([](Pruefungsfachwaehlen& dialog) {
        // "NB" is the code of a place without a subject, in the dialog as well as in the sheet's
        // rows.
        QCOMPARE(dialog.kurswahl().lk1, std::string("NB"));
        chooseExample(dialog);
        click(dialog, TemplateDialog::kOkButton);
        // OK has to close the dialog by itself. Checked after runCommand this would prove nothing,
        // as a dialog left open is cancelled there.
        QVERIFY(!dialog.isVisible());
    }));
    QCOMPARE(messageBoxes().count(), 0);

    // The expected row order: the five exams as picked, then the remaining courses. Twelve codes
    // fill rows 0 to 11, so row 12 is the first one still at "NB".
    const char* codes[] = {"Deu", "PI", "Mat", "Ge", "Eng", "Phy", "Reli", "PoWi", "TL", "TW-Er", "Sport", "D.Lit"};
    for (int r = 0; r < 12; ++r) {
        QCOMPARE(view()->sheet().row(r).code(), std::string(codes[r]));
        QCOMPARE(label(view(), form::subjectLabelId(r)), QString::fromLatin1(codes[r]));
        // A single blank, not an empty string, stands for points not entered yet.
        QCOMPARE(view()->sheet().row(r).cell(0).pointsText(), std::string(" "));
    }
    QCOMPARE(view()->sheet().row(12).code(), std::string("NB"));
    QCOMPARE(label(view(), form::kFifthExamLabel), QStringLiteral("(mdl)"));
    QVERIFY(view()->isEvaluating());
    QVERIFY(control<DropDownList>(form::pointsListId(passing::kSport, 0))->hasEntry(QStringLiteral("Attest")));
    // isVisibleTo asks whether the list would show if the form did, so the answer does not depend
    // on the window being on screen.
    QVERIFY(!control<QWidget>(form::pointsListId(passing::kDLit, 0))->isVisibleTo(view()));
    QVERIFY(!control<QWidget>(form::countedBoxId(passing::kPhy, 0))->isEnabled());
    // Fewer than 24 semesters are counted yet: the reminders stand before the first tick.
    QCOMPARE(control<ListBox>(form::kMessageList)->entries(), (QStringList{shownRuleMessage(7), shownRuleMessage(8)}));

    // The user enters the points and ticks of a passing student in the form.
    for (int r = 0; r < kGridRows; ++r) {
        for (int q = 0; q < 4; ++q) {
            // Cells that are not offered are skipped, such as the first semester of D.Lit, whose
            // list is hidden.
            if (view()->sheet().row(r).cell(q).offered() != 0)
                choosePoints(r, q, QStringLiteral("10"));
        }
    }
    for (int id : form::kWrittenExamLists)
        choose(id, QStringLiteral("10"));
    // The lists are indexed by exam from 0, so 3 and 4 belong to the fourth and fifth exam.
    for (int id : {form::kOralExamLists[3], form::kOralExamLists[4]})
        choose(id, QStringLiteral("10"));
    // Three courses with two semesters each make six ticks; with them the count field reads the 24
    // that the reminders were waiting for.
    for (int row : {passing::kTL, passing::kPoWi, passing::kReli}) {
        for (int q : {0, 1})
            QTest::mouseClick(control<QCheckBox>(form::countedBoxId(row, q)), Qt::LeftButton);
    }

    tick();
    QCOMPARE(fieldText(form::kResultText), QStringLiteral("Das Abitur ist bestanden!"));
    QCOMPARE(fieldText(form::kGkCountField), QStringLiteral("24"));
    QCOMPARE(fieldText(form::kTotalField), QStringLiteral("600"));
    QCOMPARE(fieldText(form::kGradeField), QStringLiteral("2.30"));
    QVERIFY(control<ListBox>(form::kMessageList)->entries().isEmpty());
    // Input through the widgets gives exactly the fixture's rows. This is what entitles the other
    // tests to start from passingSheet() and skip the typing.
    QVERIFY(view()->sheet().rows == passingSheet().rows);

    // Saved, a new student started, and the file opened again: the same verdict.
    const QString path = testFolder() + QStringLiteral("/abiturient.zsn");
    // The file name is scripted before each command that asks for one, because the command asks
    // while it runs.
    fileDialogs().setNextFileName(path);
    QVERIFY(triggerCommand(command::kFileSave));
    QVERIFY(triggerCommand(command::kFileNew));
    // The sheet must be empty in between, otherwise the values checked below could be leftovers
    // and not come from the file.
    QCOMPARE(view()->sheet().row(0).code(), std::string("NB"));
    fileDialogs().setNextFileName(path);
    QVERIFY(triggerCommand(command::kFileOpen));
    QCOMPARE(messageBoxes().count(), 0);
    tick();
    QCOMPARE(fieldText(form::kResultText), QStringLiteral("Das Abitur ist bestanden!"));
    QCOMPARE(fieldText(form::kTotalField), QStringLiteral("600"));
    QCOMPARE(fieldText(form::kGradeField), QStringLiteral("2.30"));
    QVERIFY(view()->sheet().rows == passingSheet().rows);
}

// Repeats the passing student's path with keys alone, so it also checks focus: where it starts,
// that Tab reaches each control used, and where it lands after the dialog. ModalDialogDriver is
// not used for the course dialog, since the keys must wait until the dialog really has the focus.
void CourseSelectionTest::theWholeFlowByKeyboardAlone()
{
    frame()->activateWindow();
    // Qt gives a focus widget only to an active window, so the test cannot type before this.
    QVERIFY(QTest::qWaitForWindowActive(frame()));
    auto* course = control<QPushButton>(form::kCourseSelectionButton);
    // A new sheet starts at its first step.
    QCOMPARE(QApplication::focusWidget(), course);
    bool chosen = false;
    // The Return press further down stays blocked while the dialog is open. The timer keeps firing
    // inside the dialog's own event loop and does the typing from there.
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* dialog = qobject_cast<Pruefungsfachwaehlen*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        // The keys go to the dialog once it has the keyboard; the offscreen platform hands it over late.
        if (QApplication::focusWidget() == nullptr || QApplication::focusWidget()->window() != dialog) {
            dialog->activateWindow();
            return;
        }
        // Stopped before the first key, so that a further timeout cannot start the steps again.
        poll.stop();
        // A failed step must not leave the dialog waiting.
        const auto closeAnyway = qScopeGuard([dialog] {
            if (dialog->isVisible())
                dialog->reject();
        });
        typeInto(dialog->control(selection::kLk1List), QStringLiteral("D"));
        typeInto(dialog->control(selection::kLk2List), QStringLiteral("P"));
        typeInto(dialog->control(selection::kPf3List), QStringLiteral("M"));
        typeInto(dialog->control(selection::kPf4List), QStringLiteral("G"));
        typeInto(dialog->control(selection::kPf5List), QStringLiteral("E"));
        for (int id : {selection::kMuendlich, selection::kReligion}) {
            QVERIFY2(tabTo(dialog->control(id)), qPrintable(QString::number(id)));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        }
        // Return is pressed while the religion control has the focus, so it has to reach the
        // dialog's OK button from there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Evaluated before the guard runs, so it is true only when Return itself closed the
        // dialog. A run that fails earlier leaves it false.
        chosen = !dialog->isVisible();
    });
    poll.start();
    QTest::keyClick(course, Qt::Key_Return);
    QVERIFY(chosen);
    QCOMPARE(view()->sheet().row(1).code(), std::string("PI"));
    // The window has the keyboard again once the dialog is gone; without a window manager the
    // test hands it back.
    frame()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame()));
    QTRY_VERIFY(QApplication::focusWidget() != nullptr);
    // Entering points comes next.
    QCOMPARE(QApplication::focusWidget(), control<QWidget>(form::pointsListId(0, 0)));

    for (int r = 0; r < kGridRows; ++r) {
        for (int q = 0; q < 4; ++q) {
            // Tab wraps round, so each list is found from wherever the last one left the focus;
            // offered cells alone are visited, as the others cannot take points.
            if (view()->sheet().row(r).cell(q).offered() != 0)
                typeInto(control<DropDownList>(form::pointsListId(r, q)), QStringLiteral("10"));
        }
    }
    for (int row : {passing::kTL, passing::kPoWi, passing::kReli}) {
        for (int q : {0, 1}) {
            QVERIFY(tabTo(control<QCheckBox>(form::countedBoxId(row, q))));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        }
    }
    for (int id : {form::kWrittenExamLists[0], form::kWrittenExamLists[1], form::kWrittenExamLists[2],
                   form::kOralExamLists[3], form::kOralExamLists[4]})
        typeInto(control<DropDownList>(id), QStringLiteral("10"));
    tick();
    QCOMPARE(fieldText(form::kResultText), QStringLiteral("Das Abitur ist bestanden!"));
    QCOMPARE(fieldText(form::kTotalField), QStringLiteral("600"));

    const QString path = testFolder() + QStringLiteral("/tastatur.zsn");
    fileDialogs().setNextFileName(path);
    // The shortcut goes to whichever widget has the focus, which shows that a list does not
    // swallow Ctrl+S.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(!frame()->isWindowModified());

    // Printing through the menu: Alt+D opens "Datei", D chooses "Drucken...".
    const QString pdf = testFolder() + QStringLiteral("/tastatur.pdf");
    // Printing into a PDF file needs no installed printer and leaves a file whose existence can be
    // checked.
    frame()->printer().setOutputFormat(QPrinter::PdfFormat);
    frame()->printer().setOutputFileName(pdf);
    // Prepared before the menu is opened, because choosing the entry blocks in the print dialog
    // until that is closed.
    ModalDialogDriver driver([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
    // The menu may open with a delay, and the next key must go to the popup and not to the form.
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_D);
    QVERIFY(driver.acted());
    // acted() tells only that the dialog appeared and got its key; this tells that the key closed
    // it, not the driver's clean-up.
    QVERIFY2(driver.closedByAction(), "Enter did not print");
    QVERIFY(QFileInfo::exists(pdf));
}

void CourseSelectionTest::outdatedProgramOpensNoDialog()
{
    const ServiceMessage update = VersionCheck(QStringLiteral("www.zensio.example")).updateMessage();
    CourseSelectionCommand::setVersionQuery([update] { return std::optional<ServiceMessage>(update); });
    // An empty function takes the query away again, even when a check fails halfway. Otherwise the
    // tests that follow would still be told that the program is outdated.
    const auto restore = qScopeGuard([] { CourseSelectionCommand::setVersionQuery({}); });
    CNotenblatt sheet = passingSheet();
    // The migration test shows that this code is replaced by D.Lit when the command goes on.
    // Finding it unchanged below proves that the command stopped before that step.
    sheet.row(passing::kDLit).setCode(code::kSchZ);
    view()->sheet() = sheet;

    // False alone could also mean a disabled button; the one message box counted next shows that
    // the command did run.
    QVERIFY(!runCommand([](Pruefungsfachwaehlen&) {}));
    QCOMPARE(messageBoxes().count(), 1);
    const ScriptedMessageBoxService::Box& box = messageBoxes().last();
    QCOMPARE(box.request.caption, QStringLiteral("Fehler bei der Versionskontrolle"));
    QCOMPARE(box.request.icon, MessageIcon::Error);
    QVERIFY(box.request.text.startsWith(QStringLiteral(" Ihr Zensio ist nicht mehr aktuell! \n\n")));
    QCOMPARE(box.owner.data(), view());
    // Nothing else happens: no migration, no evaluation.
    QVERIFY(view()->sheet().rows == sheet.rows);
    QVERIFY(!view()->isEvaluating());
}

// A server that takes the connection and never answers, as a network that swallows every packet:
// the dialog opens at once and the check goes on behind it.
void CourseSelectionTest::pendingVersionCheckDoesNotHoldTheDialog()
{
    // Listening is enough for the connection to be made. Nothing here reads the request or writes
    // a reply, so the check stays open.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    VersionCheck check(QStringLiteral("127.0.0.1:%1").arg(silent.serverPort()));
    // Far longer than the test takes, so the check cannot end by timing out while the dialog is
    // being opened.
    check.setTimeout(std::chrono::minutes(10));
    BackgroundVersionCheck background(check);
    background.start();
    CourseSelectionCommand::setVersionQuery([&background] { return background.updateMessageIfOutdated(); });
    // Declared last and therefore run first: the query holds a reference to the local background
    // check and has to go before that is destroyed.
    const auto restore = qScopeGuard([] { CourseSelectionCommand::setVersionQuery({}); });

    // Starts as true, so the test also fails if the steps never get to set it.
    bool answeredWhenShown = true;
    QVERIFY(runCommand([&](Pruefungsfachwaehlen& dialog) {
        answeredWhenShown = background.isAnswered();
        dialog.reject();
    }));
    QVERIFY(!answeredWhenShown);
    QCOMPARE(messageBoxes().count(), 0);
}

void CourseSelectionTest::migrationMessagesInRowOrderAndCancelKeepsTheMigration()
{
    CNotenblatt sheet = passingSheet();
    sheet.row(passing::kDLit).setCode(code::kBewT);
    // Two neighbouring rows get different old codes, so the order of the messages can be told from
    // their texts. The 12 points in the second, against 10 in the first, show later that each row
    // kept its own.
    sheet.row(passing::kDLit + 1).setCode(code::kSchZ);
    sheet.row(passing::kDLit + 1).writeAllPoints(12);
    loadSheet(sheet);

    QVERIFY(runCommand([this](Pruefungsfachwaehlen& dialog) {
        // The messages come before the dialog opens.
        QCOMPARE(messageBoxes().count(), 2);
        // The dialog reads its choice back from the loaded sheet, and the two migrated rows do not
        // disturb it.
        QCOMPARE(dialog.kurswahl(), exampleWahl());
        click(dialog, TemplateDialog::kCancelButton);
    }));
    // Still two: cancelling brings no further message.
    QCOMPARE(messageBoxes().count(), 2);
    QCOMPARE(messageBoxes().boxes()[0].request.text, QString::fromUtf8(kBewTMigratedText));
    QCOMPARE(messageBoxes().boxes()[1].request.text, QString::fromUtf8(kSchZMigratedText));
    for (const ScriptedMessageBoxService::Box& box : messageBoxes().boxes()) {
        QCOMPARE(box.request.caption, applicationTitle());
        QCOMPARE(box.owner.data(), view());
    }

    // Both rows end up with the same code and stay separate; the migration does not merge them.
    for (int row : {passing::kDLit, passing::kDLit + 1}) {
        QCOMPARE(view()->sheet().row(row).code(), std::string(code::kDLit));
        QCOMPARE(label(view(), form::subjectLabelId(row)), QStringLiteral("D.Lit"));
    }
    QCOMPARE(view()->sheet().row(passing::kDLit + 1).cell(3).pointsText(), std::string("12"));
    QCOMPARE(view()->sheet().row(passing::kDLit).cell(3).pointsText(), std::string("10"));
}

// Picks another fourth exam before cancelling, so that there is a change in the dialog that could
// wrongly reach the sheet.
void CourseSelectionTest::cancelChangesNothing()
{
    loadSheet(passingSheet());
    tick();
    QVERIFY(runCommand([](Pruefungsfachwaehlen& dialog) {
        pickEntry(dialog.control<DropDownList>(selection::kPf4List), QStringLiteral("PoWi"));
        click(dialog, TemplateDialog::kCancelButton);
    }));
    QCOMPARE(messageBoxes().count(), 0);
    QVERIFY(view()->sheet().rows == passingSheet().rows);
    QCOMPARE(fieldText(form::kResultText), QStringLiteral("Das Abitur ist bestanden!"));
}

void CourseSelectionTest::bllInTheSecondLkLabelsTheFifthExam()
{
    loadSheet(passingSheet());
    QVERIFY(runCommand([](Pruefungsfachwaehlen& dialog) {
        pickEntry(dialog.control<DropDownList>(selection::kLk1List), QStringLiteral("Mat"));
        pickEntry(dialog.control<DropDownList>(selection::kLk2List), QStringLiteral("PI"));
        pickEntry(dialog.control<DropDownList>(selection::kPf3List), QStringLiteral("Ge"));
        pickEntry(dialog.control<DropDownList>(selection::kPf4List), QStringLiteral("Deu"));
        click(dialog, selection::kBesondereLernleistung);
        pickEntry(dialog.control<DropDownList>(selection::kPf5List), QStringLiteral("PI"));
        click(dialog, TemplateDialog::kOkButton);
    }));
    QCOMPARE(messageBoxes().count(), 0);
    // Taken by index, because "PI" now stands in two rows: row 1 as the second LK and row 4 as the
    // fifth exam. A search by code could not tell them apart.
    const CFach& fifth = view()->sheet().row(4);
    QCOMPARE(view()->sheet().row(1).code(), std::string("PI"));
    QCOMPARE(fifth.code(), std::string("PI"));
    QCOMPARE(fifth.lkFlag(), 0);
    QCOMPARE(fifth.examForm(), std::string("BLL"));
    for (const CHalbjahr& cell : fifth.cells()) {
        // The four semesters of this row are mandatory yet not counted, and its lists and boxes
        // are locked further down, so it takes no semester points of its own.
        QCOMPARE(cell.mandatory(), 1);
        QCOMPARE(cell.counted(), 0);
    }
    QCOMPARE(label(view(), form::kFifthExamLabel), QStringLiteral("(BLL)"));
    // One more course below the exams: "Sport" moves down a row and takes "Attest" along.
    QCOMPARE(view()->sheet().rowOf(code::kSport), passing::kSport + 1);
    for (int q = 0; q < 4; ++q) {
        // The old row has to lose the entry as well, since the point lists belong to fixed rows
        // and get refilled when a course moves.
        QVERIFY(!control<DropDownList>(form::pointsListId(passing::kSport, q))->hasEntry(QStringLiteral("Attest")));
        QVERIFY(control<DropDownList>(form::pointsListId(passing::kSport + 1, q))->hasEntry(QStringLiteral("Attest")));
    }
    for (int q = 0; q < 4; ++q) {
        QVERIFY(!control<QWidget>(form::pointsListId(4, q))->isEnabled());
        QVERIFY(!control<QWidget>(form::countedBoxId(4, q))->isEnabled());
    }
}

void CourseSelectionTest::changingTheOralExamKeepsEnteredPoints()
{
    loadSheet(passingSheet());
    // Row 3 is "Ge", the fourth exam. A 7 among tens makes it possible to follow this one cell to
    // its new row.
    choosePoints(3, 0, QStringLiteral("7"));
    // The answer is set in advance because the notice appears while OK is being clicked inside the
    // dialog.
    messageBoxes().answerNext(MessageAnswer::Ok);
    QVERIFY(runCommand([](Pruefungsfachwaehlen& dialog) {
        pickEntry(dialog.control<DropDownList>(selection::kPf4List), QStringLiteral("Reli"));
        click(dialog, TemplateDialog::kOkButton);
    }));
    QCOMPARE(messageBoxes().count(), 1);
    QCOMPARE(messageBoxes().last().request.caption, QStringLiteral("ACHTUNG!!"));
    QCOMPARE(messageBoxes().last().request.text, QString::fromUtf8(kReliNotice));

    QCOMPARE(view()->sheet().row(3).code(), std::string("Reli"));
    const int ge = view()->sheet().rowOf("Ge");
    // Reli moves up into row 3, and Ge, no longer an exam, drops to row 6, below the five exam
    // rows.
    QCOMPARE(ge, 6);
    const CFach& row = view()->sheet().row(ge);
    QCOMPARE(row.cell(0).pointsText(), std::string("7"));
    QCOMPARE(row.cell(1).pointsText(), std::string("10"));
    // The first two semesters arrive counted and can still be unticked by the user, while the box
    // of the third is locked.
    QCOMPARE(row.cell(0).counted(), 1);
    QCOMPARE(row.cell(1).counted(), 1);
    QVERIFY(control<QCheckBox>(form::countedBoxId(ge, 0))->isChecked());
    QVERIFY(control<QCheckBox>(form::countedBoxId(ge, 0))->isEnabled());
    QVERIFY(!control<QCheckBox>(form::countedBoxId(ge, 2))->isEnabled());
    QCOMPARE(control<DropDownList>(form::pointsListId(ge, 0))->currentText(), QStringLiteral("7"));
}

void CourseSelectionTest::refusedChoiceKeepsTheDialogOpen()
{
    QVERIFY(runCommand([this](Pruefungsfachwaehlen& dialog) {
        chooseExample(dialog);
        // chooseExample has already ticked religion, so this second click takes it off again and
        // leaves no denomination chosen.
        click(dialog, selection::kReligion);
        click(dialog, TemplateDialog::kOkButton);
        // The refused OK gives its message and leaves the dialog as it was, so the missing choice
        // can be added without starting over.
        QVERIFY(dialog.isVisible());
        QCOMPARE(messageBoxes().count(), 1);
        QCOMPARE(messageBoxes().last().request.text, QStringLiteral("Eine Konfesion muss belegt werden!"));
        click(dialog, selection::kEthik);
        click(dialog, TemplateDialog::kOkButton);
    }));
    QCOMPARE(messageBoxes().count(), 1);
    // Ethik takes row 6, the place that Reli has in the worked example.
    QCOMPARE(view()->sheet().row(6).code(), std::string("Ethik"));
    QVERIFY(view()->isEvaluating());
}

void CourseSelectionTest::dialogKeepsItsChoiceUntilReset()
{
    QVERIFY(runCommand([](Pruefungsfachwaehlen& dialog) {
        chooseExample(dialog);
        click(dialog, selection::kFranzBelegt);
        click(dialog, selection::kFranzFreiwillig);
        click(dialog, TemplateDialog::kOkButton);
    }));
    const int franz = view()->sheet().rowOf("Franz");
    // Rows 0 to 4 are the exams, so a course that is merely taken has to lie below them.
    QVERIFY(franz > 4);
    // French was marked as voluntary, so it is entered without being mandatory.
    QCOMPARE(view()->sheet().row(franz).cell(3).mandatory(), 0);

    QVERIFY(runCommand([](Pruefungsfachwaehlen& dialog) {
        // The sheet does not say whether French is voluntary; the dialog remembers it.
        QVERIFY(dialog.control<QCheckBox>(selection::kFranzFreiwillig)->isChecked());
        QVERIFY(dialog.control<QCheckBox>(selection::kFranzFreiwillig)->isEnabled());
        QCOMPARE(dialog.control<DropDownList>(selection::kPf5List)->selectedText(), QStringLiteral("Eng"));
        QCOMPARE(dialog.letzterLk1(), std::string("Deu"));
        click(dialog, TemplateDialog::kCancelButton);
    }));

    view()->reset();
    // Fetched after the reset, so that what is examined is the dialog belonging to the new
    // student. Its choice, its last first LK and its computed mandatory semesters must all be back
    // at their defaults.
    const Pruefungsfachwaehlen& renewed = view()->courseSelection().dialog();
    QCOMPARE(renewed.kurswahl(), Kurswahl{});
    QCOMPARE(renewed.letzterLk1(), std::string());
    QCOMPARE(renewed.pflichtHalbjahre().pflichtAnzahl, 0);
}

void CourseSelectionTest::aCourseChoiceIsUndoneAndRedone()
{
    QVERIFY(!action(command::kEditUndo)->isEnabled());
    QVERIFY(runCommand([](Pruefungsfachwaehlen& dialog) {
        chooseExample(dialog);
        click(dialog, TemplateDialog::kOkButton);
    }));
    // A copy, not a reference: the undo below changes the view's sheet, and the redo is compared
    // with the state before it.
    const CNotenblatt chosen = view()->sheet();
    QVERIFY(triggerCommand(command::kEditUndo));
    // The form of a new student again: no courses, no evaluation, the course button first.
    QCOMPARE(view()->sheet().row(0).code(), std::string("NB"));
    QVERIFY(!view()->isEvaluating());
    QVERIFY(control<QWidget>(form::kCourseHint)->isVisibleTo(view()));
    // Undoing the only change brings the document back to its unmodified state, and the redo makes
    // it modified again.
    QVERIFY(!document()->isModified());
    QVERIFY(triggerCommand(command::kEditRedo));
    QVERIFY(view()->sheet().rows == chosen.rows);
    QCOMPARE(label(view(), form::subjectLabelId(0)), QStringLiteral("Deu"));
    QVERIFY(view()->isEvaluating());
    // The redo has to restore the form's lists along with the sheet, down to the extra entry in
    // the Sport row.
    QVERIFY(control<DropDownList>(form::pointsListId(passing::kSport, 0))->hasEntry(QStringLiteral("Attest")));
    QVERIFY(document()->isModified());
}

// The class with Q_OBJECT is defined in a source file and not in a header, so its generated moc
// code has to be included here, after the class.
ZENSIO_QT_TEST(CourseSelectionTest)
#include "CourseSelectionTest.moc"
