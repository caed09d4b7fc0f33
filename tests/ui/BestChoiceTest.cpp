/*
 * Tests the search for the best GK semesters through the real form. A test loads a sheet, opens
 * the modal dialog while a ModalDialogDriver stands ready to work in it, and then compares boxes,
 * colours, sums and the undo command. The sheets come from the shared fixtures with a few points
 * changed, so the expected sums can be worked out by hand. tick() is called before computed fields
 * or the hint are read after a change.
 */
#include "core/BestChoiceOutcome.h"
#include "tests/support/SheetFixtures.h"
#include "tests/support/qttest/QtTestProgram.h"
#include "tests/ui/support/GuiTestBase.h"
#include "tests/ui/support/ModalDialogDriver.h"
#include "ui/BestChoiceCommand.h"
#include "ui/BestChoiceDialog.h"
#include "ui/Commands.h"
#include "ui/FormControls.h"
#include "uikit/DropDownList.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <functional>

// "Beste Wertung" through the form's button, the Extras menu and the undo of the Bearbeiten menu.
class BestChoiceTest : public GuiTestBase
{
    Q_OBJECT
private slots:
    void enabledOnceCoursesAreChosen();
    void showsTheGainAndMarksTheCellsWhileOpen();
    void applyTicksTheBoxesAndUndoGivesThemBack();
    void undoIsForgottenWithANewSheet();
    void saysWhenTheTicksAreAlreadyBest();
    void forecastAssumesPointsForOpenSemesters();
    void hintBesideTheGkCountFollowsEachTick();
    void neverDropsAMandatorySemesterOfTheFifthExam();
    void buttonAndHintFitBesideTheGkResults();

private:
    using Action = std::function<void(BestChoiceDialog&)>;
    // Opens the dialog through the menu and lets the action work in it.
    void runBestChoice(const Action& action);
};

namespace
{

using namespace passing;

// Sport Q1 and Q2 bring 15 and 12 points, unticked; Reli Q1 and Q2 bring 10, ticked. PoWi's
// 11 points keep its ticks. The best choice swaps the two pairs: +7 points.
CNotenblatt sheetWithGain()
{
    // The 24 counted GK semesters give 22 * 10 + 2 * 11 = 242 points. Swapping Reli (20) for Sport
    // (27) makes 249. Giving up TL instead would yield the same sum, since it also has 10 points;
    // the tests expect Reli to go.
    CNotenblatt sheet = passingSheet();
    sheet.row(kSport).cell(0).writePoints(15);
    sheet.row(kSport).cell(1).writePoints(12);
    sheet.row(kPoWi).cell(0).writePoints(11);
    sheet.row(kPoWi).cell(1).writePoints(11);
    return sheet;
}

// The student in the middle of the course: Q3 and Q4 still blank everywhere.
CNotenblatt withoutSecondYear(CNotenblatt sheet)
{
    // Only the points are cleared, the ticks stay, so the sheet counts semesters that have no
    // grade yet.
    for (CFach& row : sheet.rows) {
        row.cell(2).writePoints(CHalbjahr::kNoGrade);
        row.cell(3).writePoints(CHalbjahr::kNoGrade);
    }
    return sheet;
}

template <class T> T* child(BestChoiceDialog& dialog, const char* name)
{
    // Searches by object name through all levels below the dialog and gives nullptr when name or
    // type does not match.
    return dialog.findChild<T*>(QString::fromLatin1(name));
}

QString text(BestChoiceDialog& dialog, const char* name)
{
    auto* label = child<QLabel>(dialog, name);
    // A missing label yields a text with its name, so a comparison fails with a readable message
    // instead of a crash.
    return label == nullptr ? QStringLiteral("<no label %1>").arg(QLatin1String(name)) : label->text();
}

bool shown(BestChoiceDialog& dialog, const char* name)
{
    auto* widget = child<QWidget>(dialog, name);
    // isVisible() is true only while the dialog itself is on screen, so this makes sense only
    // inside a driver's action. A missing widget counts as not shown.
    return widget != nullptr && widget->isVisible();
}

void press(BestChoiceDialog& dialog, const char* name)
{
    // The button must exist. Clicking a disabled one does nothing, so the dialog would stay open
    // and runBestChoice would report that.
    child<QPushButton>(dialog, name)->click();
}

} // namespace

void BestChoiceTest::runBestChoice(const Action& action)
{
    // The driver has to exist before the command is triggered, because the modal dialog keeps
    // control until it is closed. The action must therefore close the dialog itself, with Apply or
    // Cancel.
    ModalDialogDriver driver([&action](QDialog& dialog) {
        auto* best = qobject_cast<BestChoiceDialog*>(&dialog);
        // A failed QVERIFY returns from the lambda only, so the action is skipped and the checks
        // after the command still run.
        QVERIFY(best != nullptr);
        action(*best);
    });
    QVERIFY(triggerCommand(command::kBestChoice));
    QVERIFY(driver.acted());
    QVERIFY2(driver.closedByAction(), "the dialog was left open");
    // The dialog must be destroyed after use, not just hidden under the frame.
    QVERIFY(frame()->findChildren<BestChoiceDialog*>().isEmpty());
}

void BestChoiceTest::enabledOnceCoursesAreChosen()
{
    auto* button = control<QPushButton>(form::kBestChoiceButton);
    QVERIFY(button != nullptr);
    // Before a sheet is loaded, button and menu entry are both disabled, and triggering the
    // command by its id has to be refused as well.
    QVERIFY(!button->isEnabled());
    QVERIFY(!action(command::kBestChoice)->isEnabled());
    QVERIFY(!triggerCommand(command::kBestChoice));

    loadSheet(passingSheet());
    QVERIFY(button->isEnabled());
    QVERIFY(action(command::kBestChoice)->isEnabled());
    QCOMPARE(action(command::kBestChoice)->text(), QStringLiteral("&Beste Wertung..."));

    // A reset takes the courses away again, so both ways into the dialog must close.
    view()->reset();
    QVERIFY(!button->isEnabled());
    QVERIFY(!action(command::kBestChoice)->isEnabled());
}

void BestChoiceTest::showsTheGainAndMarksTheCellsWhileOpen()
{
    loadSheet(sheetWithGain());
    auto* sportQ1 = control<DropDownList>(form::pointsListId(kSport, 0));
    auto* reliQ1 = control<DropDownList>(form::pointsListId(kReli, 0));
    auto* tlQ1 = control<DropDownList>(form::pointsListId(kTL, 0));
    // Taken before the dialog opens, as the marks change this very palette colour.
    const QColor plain = sportQ1->palette().color(QPalette::Button);
    runBestChoice([&](BestChoiceDialog& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Beste Wertung"));
        QCOMPARE(text(dialog, "bestChoiceHeading"), QStringLiteral("Beste Wahl der eingebrachten Grundkurs-Halbjahre"));
        // The total rises by the gain of the GK part alone: 602 - 242 + 249 = 609.
        QCOMPARE(text(dialog, "bestChoiceResult"), QStringLiteral("+7 Punkte: Gesamt 602 → 609, Note 2,3 → 2,2"));
        QCOMPARE(text(dialog, "bestChoiceTicked"), QStringLiteral("Sport Q1, Sport Q2"));
        QCOMPARE(text(dialog, "bestChoiceUnticked"), QStringLiteral("Reli Q1, Reli Q2"));
        // All semesters have points here, so there is nothing to forecast and the box is not even
        // created.
        QVERIFY(child<QCheckBox>(dialog, "bestChoiceForecast") == nullptr);
        QVERIFY(child<QPushButton>(dialog, "bestChoiceApply")->isEnabled());

        const QColor ticked = sportQ1->palette().color(QPalette::Button);
        const QColor unticked = reliQ1->palette().color(QPalette::Button);
        QVERIFY(ticked != plain);
        QVERIFY(unticked != plain);
        QVERIFY(ticked != unticked);
        QCOMPARE(control<DropDownList>(form::pointsListId(kSport, 1))->palette().color(QPalette::Button), ticked);
        // TL keeps its ticks in the best choice, so its cells must stay unmarked.
        QCOMPARE(tlQ1->palette().color(QPalette::Button), plain);
        // A tick while the dialog is open leaves the marks alone.
        tick();
        QCOMPARE(sportQ1->palette().color(QPalette::Button), ticked);
        press(dialog, "bestChoiceCancel");
    });
    // Cancelling removes the marks, leaves the ticks as loaded and records nothing to undo.
    QCOMPARE(sportQ1->palette().color(QPalette::Button), plain);
    QCOMPARE(reliQ1->palette().color(QPalette::Button), plain);
    QVERIFY(!control<QCheckBox>(form::countedBoxId(kSport, 0))->isChecked());
    QVERIFY(control<QCheckBox>(form::countedBoxId(kReli, 0))->isChecked());
    QVERIFY(!action(command::kEditUndo)->isEnabled());
}

void BestChoiceTest::applyTicksTheBoxesAndUndoGivesThemBack()
{
    loadSheet(sheetWithGain());
    tick();
    QCOMPARE(fieldText(form::kGkSumField), QStringLiteral("242"));
    QVERIFY(!action(command::kEditUndo)->isEnabled());

    // This test opens the dialog with the form's button, whereas runBestChoice uses the menu
    // command.
    ModalDialogDriver driver([](QDialog& dialog) { press(static_cast<BestChoiceDialog&>(dialog), "bestChoiceApply"); });
    control<QPushButton>(form::kBestChoiceButton)->click();
    QVERIFY(driver.closedByAction());

    const auto box = [this](int row, int q) { return control<QCheckBox>(form::countedBoxId(row, q))->isChecked(); };
    QVERIFY(box(kSport, 0) && box(kSport, 1));
    QVERIFY(!box(kReli, 0) && !box(kReli, 1));
    QVERIFY(box(kPoWi, 0) && box(kPoWi, 1) && box(kTL, 0) && box(kTL, 1));
    QVERIFY(action(command::kEditUndo)->isEnabled());
    tick();
    // Two semesters leave and two enter, so the count stays 24 while the sum changes by -20 + 27.
    QCOMPARE(fieldText(form::kGkSumField), QStringLiteral("249"));
    QCOMPARE(fieldText(form::kGkCountField), QStringLiteral("24"));
    QCOMPARE(fieldText(form::kTotalField), QStringLiteral("609"));

    // One undo takes back all four boxes together, and afterwards nothing is left to undo.
    QVERIFY(triggerCommand(command::kEditUndo));
    QVERIFY(!box(kSport, 0) && !box(kSport, 1));
    QVERIFY(box(kReli, 0) && box(kReli, 1));
    QVERIFY(!action(command::kEditUndo)->isEnabled());
    tick();
    QCOMPARE(fieldText(form::kGkSumField), QStringLiteral("242"));
    // Compares all cells with a freshly built sheet, so a tick changed elsewhere by applying or
    // undoing is noticed too.
    const CNotenblatt loaded = sheetWithGain();
    for (int row = 0; row < CNotenblatt::kRows; ++row) {
        for (int q = 0; q < 4; ++q)
            QCOMPARE(view()->sheet().row(row).cell(q).counted(), loaded.row(row).cell(q).counted());
    }
}

void BestChoiceTest::undoIsForgottenWithANewSheet()
{
    // Leaves the form with an applied choice and an undo step. Its checks return only from the
    // lambda, not from the test.
    const auto applyBest = [this] {
        ModalDialogDriver driver(
            [](QDialog& dialog) { press(static_cast<BestChoiceDialog&>(dialog), "bestChoiceApply"); });
        QVERIFY(triggerCommand(command::kBestChoice));
        QVERIFY(driver.closedByAction());
        QVERIFY(action(command::kEditUndo)->isEnabled());
    };
    loadSheet(sheetWithGain());
    applyBest();
    // The step belongs to the old sheet's ticks; on another sheet it would set boxes that have
    // nothing to do with it.
    loadSheet(passingSheet());
    QVERIFY(!action(command::kEditUndo)->isEnabled());
    QVERIFY(!triggerCommand(command::kEditUndo));

    loadSheet(sheetWithGain());
    applyBest();
    // The answer is set before the command is triggered, because the question comes up while the
    // command runs.
    messageBoxes().answerNext(MessageAnswer::No);
    QVERIFY(triggerCommand(command::kFileNew));
    QVERIFY(!action(command::kEditUndo)->isEnabled());
}

void BestChoiceTest::saysWhenTheTicksAreAlreadyBest()
{
    // With 10 points everywhere no swap can gain anything. The dialog then hides both lists and
    // disables Apply, so Cancel is the way out.
    loadSheet(passingSheet());
    runBestChoice([](BestChoiceDialog& dialog) {
        QCOMPARE(text(dialog, "bestChoiceResult"),
                 QStringLiteral("Die eingebrachten Halbjahre sind bereits die beste Wahl."));
        QVERIFY(!shown(dialog, "bestChoiceTicked"));
        QVERIFY(!shown(dialog, "bestChoiceUnticked"));
        QVERIFY(!child<QPushButton>(dialog, "bestChoiceApply")->isEnabled());
        press(dialog, "bestChoiceCancel");
    });
}

void BestChoiceTest::forecastAssumesPointsForOpenSemesters()
{
    loadSheet(withoutSecondYear(sheetWithGain()));
    runBestChoice([](BestChoiceDialog& dialog) {
        auto* forecast = child<QCheckBox>(dialog, "bestChoiceForecast");
        auto* points = child<QSpinBox>(dialog, "bestChoiceAssumedPoints");
        QVERIFY(forecast != nullptr && points != nullptr);
        QCOMPARE(forecast->text(), QStringLiteral("Prognose: offene Halbjahre mit"));
        QCOMPARE(points->minimum(), 0);
        QCOMPARE(points->maximum(), 15);
        // The ticks as they are allow nothing, so the dialog starts with the plan's forecast: 5
        // points, the least that pass, bring six LK semesters to 5 points.
        QVERIFY(forecast->isChecked());
        QCOMPARE(points->value(), 5);
        QVERIFY(shown(dialog, "bestChoicePlanNote"));
        QVERIFY(child<QPushButton>(dialog, "bestChoiceApply")->isEnabled());

        // Switches the forecast off. Four LK semesters are then blank, more than the two LK that
        // the message allows under 5 points.
        forecast->click();
        QCOMPARE(text(dialog, "bestChoiceResult"),
                 QStringLiteral("Keine zulässige Wertung möglich:\n– Nur 6 Kurse (davon max. 2 LKs) dürfen unter 5 "
                                "Punkte sein!"));
        QVERIFY(!child<QPushButton>(dialog, "bestChoiceApply")->isEnabled());
        // The value is changed while the forecast is off, and switching it on must use the new
        // one. With 10 points in the open semesters the figures equal those of the complete sheet,
        // 602 and 609.
        points->setValue(10);
        forecast->click();
        QCOMPARE(text(dialog, "bestChoiceHeading"),
                 QStringLiteral("Prognose mit 10 Punkten in den offenen Halbjahren"));
        QCOMPARE(text(dialog, "bestChoiceResult"), QStringLiteral("+7 Punkte: Gesamt 602 → 609, Note 2,3 → 2,2"));
        // At 3 points the four open LK semesters fall under 5 again, so no choice is allowed;
        // going back to 10 must bring the former result back.
        points->setValue(3);
        QVERIFY(text(dialog, "bestChoiceResult").startsWith(QStringLiteral("Keine zulässige Wertung möglich:")));
        points->setValue(10);
        QCOMPARE(text(dialog, "bestChoiceTicked"), QStringLiteral("Sport Q1, Sport Q2"));
        press(dialog, "bestChoiceApply");
    });
    // The choice found under the forecast is applied to the real boxes.
    QVERIFY(control<QCheckBox>(form::countedBoxId(kSport, 0))->isChecked());
    QVERIFY(!control<QCheckBox>(form::countedBoxId(kReli, 0))->isChecked());
    tick();
    // Only ticks: the open semesters stay blank.
    QCOMPARE(control<DropDownList>(form::pointsListId(kSport, 2))->selectedText(), QStringLiteral(" "));
    QCOMPARE(view()->sheet().row(0).cell(3).pointsText(), " ");
}

void BestChoiceTest::hintBesideTheGkCountFollowsEachTick()
{
    auto* hint = control<QLabel>(form::kBetterChoiceHint);
    QVERIFY(hint != nullptr);
    // isHidden() tells whether the label itself is hidden, independent of whether its parents are
    // on screen.
    QVERIFY(hint->isHidden());

    loadSheet(sheetWithGain());
    tick();
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->text(), QStringLiteral("Bessere Wertung möglich: +7 Punkte"));

    // Makes by hand the swap the dialog would propose; once the ticks are the best choice, the
    // hint has to go.
    setCounted(kSport, 0, true);
    setCounted(kSport, 1, true);
    setCounted(kReli, 0, false);
    setCounted(kReli, 1, false);
    tick();
    QVERIFY(hint->isHidden());

    loadSheet(withoutSecondYear(sheetWithGain()));
    tick();
    QVERIFY2(hint->isHidden(), "nothing is possible before the forecast");

    // Brings the hint back first, so that the reset really has something to hide.
    loadSheet(sheetWithGain());
    tick();
    QVERIFY(hint->isVisible());
    view()->reset();
    QVERIFY(hint->isHidden());
}

// The form leaves the boxes of a French "BLL" enabled, its mandatory Q3 and Q4 included; their
// few points must not show as a gain.
void BestChoiceTest::neverDropsAMandatorySemesterOfTheFifthExam()
{
    loadSheet(franzBllSheet());
    // The enabled box shows that the form does not protect this semester; the search itself has
    // to. Swapping one of the 3-point semesters for an unticked one with 10 would look like a gain
    // of 7.
    QVERIFY(control<QCheckBox>(form::countedBoxId(4, 2))->isEnabled());
    tick();
    QVERIFY(control<QLabel>(form::kBetterChoiceHint)->isHidden());
    runBestChoice([](BestChoiceDialog& dialog) {
        QCOMPARE(text(dialog, "bestChoiceResult"),
                 QStringLiteral("Die eingebrachten Halbjahre sind bereits die beste Wahl."));
        press(dialog, "bestChoiceCancel");
    });
    // Row 4 is the fifth exam subject, and indices 2 and 3 are its Q3 and Q4.
    QVERIFY(control<QCheckBox>(form::countedBoxId(4, 2))->isChecked());
    QVERIFY(control<QCheckBox>(form::countedBoxId(4, 3))->isChecked());
}

void BestChoiceTest::buttonAndHintFitBesideTheGkResults()
{
    auto* button = control<QPushButton>(form::kBestChoiceButton);
    auto* hint = control<QLabel>(form::kBetterChoiceHint);
    QCOMPARE(button->text(), QStringLiteral("Beste Wertung"));
    // The 8 pixels leave room for the button's frame around the text.
    QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) + 8 <= button->width());
    // One line for the longest hint, also of a gain with three digits.
    hint->setText(QStringLiteral("Bessere Wertung möglich: +123 Punkte"));
    QVERIFY2(hint->fontMetrics().horizontalAdvance(hint->text()) <= hint->width(),
             qPrintable(QStringLiteral("text %1 px, label %2 px")
                            .arg(hint->fontMetrics().horizontalAdvance(hint->text()))
                            .arg(hint->width())));
    // If the label wraps its text, the height needed at this width must fit as well.
    QVERIFY(hint->heightForWidth(hint->width()) <= hint->height());
    hint->clear();

    for (QWidget* added : {static_cast<QWidget*>(button), static_cast<QWidget*>(hint)}) {
        // geometry() is relative to the parent, so only siblings can be compared directly.
        for (QWidget* other : added->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Group boxes are left out because they surround other controls and overlap them on
            // purpose.
            if (other == added || qobject_cast<QGroupBox*>(other) != nullptr)
                continue;
            QVERIFY2(!added->geometry().intersects(other->geometry()),
                     qPrintable(added->objectName() + QStringLiteral(" overlaps ") + other->objectName()));
        }
    }
}

// Registers the class under its own name, the argument that selects it. The .moc include after it
// is needed because a class with Q_OBJECT is defined in a source file.
ZENSIO_QT_TEST(BestChoiceTest)
#include "BestChoiceTest.moc"
