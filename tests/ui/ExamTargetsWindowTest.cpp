/*
 * Checks the window that lists how many points the open exams still need for each grade. A case
 * loads a sheet with some exams left open, calls tick() so that the form evaluates it, opens the
 * window by button or menu and reads its labels and table. Results entered on the form reach the
 * window only with the next tick, so the order of entry, tick and check matters. The view holds
 * one such window, which stays usable after closing and beside the form.
 */
#include "tests/support/ExampleSheets.h"
#include "tests/support/qttest/QtTestProgram.h"
#include "tests/ui/support/GuiTestBase.h"
#include "ui/Commands.h"
#include "ui/ExamTargetsDialog.h"
#include "ui/FormControls.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

// "Was fehlt noch?" through the button beside the total, the Extras menu and the form's ticks.
class ExamTargetsWindowTest : public GuiTestBase
{
    Q_OBJECT
private slots:
    void buttonBesideTheTotalShowsThePointsPerGrade();
    void everyTickTakesTheNewResults();
    void menuEntryShowsTheSameWindowBesideTheForm();
    void hopelessSheetNamesTheRule();
    void saysNothingBeforeASheetIsEvaluated();
    void buttonFitsBesideTheTotal();

private:
    ExamTargetsDialog& dialog() const { return view()->examTargets(); }
    // Labels, table and close button are found by object name. findChild() gives null for an
    // unknown name, so renaming one in the dialog breaks these helpers.
    QString lead() const { return dialog().findChild<QLabel*>(QStringLiteral("targetLead"))->text(); }
    QString notes() const { return dialog().findChild<QLabel*>(QStringLiteral("targetNotes"))->text(); }
    QTableWidget* table() const { return dialog().findChild<QTableWidget*>(QStringLiteral("targetTable")); }
    QPushButton* button() const { return control<QPushButton>(form::kExamTargetsButton); }
    // item() gives null for a cell that does not exist, so call this only when the table is
    // filled.
    QString cellText(int row, int column) const { return table()->item(row, column)->text(); }
};

namespace
{

// Anna Berger waits for exams 4 and 5: 540 points plus 8 for each point in them.
const int kOralFour = form::kOralExamLists[3];
// The list counts from 0, so index 4 is the fifth exam.
const int kOralFive = form::kOralExamLists[4];

} // namespace

void ExamTargetsWindowTest::buttonBesideTheTotalShowsThePointsPerGrade()
{
    loadSheet(annaBergerAwaiting({4, 5}));
    tick();
    button()->click();
    QVERIFY(dialog().isVisible());
    QCOMPARE(dialog().windowTitle(), QStringLiteral("Was fehlt noch?"));
    QVERIFY(lead().startsWith(
        QStringLiteral("Noch offen sind 2 Prüfungen: 4. Prüfungsfach (Ge) und 5. Prüfungsfach (Eng).\n")));

    QVERIFY(table()->isVisible());
    QCOMPARE(table()->horizontalHeaderItem(0)->text(), QStringLiteral("für die Note"));
    QCOMPARE(table()->horizontalHeaderItem(1)->text(), QStringLiteral("in jeder offenen Prüfung mindestens"));
    // 13 points give 644 and 2.0; 2.0 to 4.0 are 21 grades.
    QCOMPARE(table()->rowCount(), 21);
    QCOMPARE(cellText(0, 0), QStringLiteral("2,0"));
    // 540 + 8 · 13 = 644 reaches 2,0, while 12 points in each exam give 636 and do not.
    QCOMPARE(cellText(0, 1), QStringLiteral("13 Punkte"));
    // The best grade stands in row 0 and the weakest passing one last: from 2,0 to 4,0 in steps of
    // a tenth, that is row 20.
    QCOMPARE(cellText(20, 0), QStringLiteral("4,0 (bestanden)"));
    QCOMPARE(cellText(20, 1), QStringLiteral("1 Punkt"));
    // The scroll range is set only once the table is laid out, so the check is repeated while
    // events are processed.
    QTRY_VERIFY2(table()->verticalScrollBar()->maximum() > 0, "the rows beyond the visible ones scroll");
    QVERIFY(notes().contains(QStringLiteral("Zum Bestehen brauchen Sie in jeder offenen Prüfung mindestens 1 Punkt.")));
    QVERIFY(notes().contains(QStringLiteral("Eine bessere Note als 2,0 ist nicht mehr zu erreichen.")));
    dialog().close();
}

void ExamTargetsWindowTest::everyTickTakesTheNewResults()
{
    loadSheet(annaBergerAwaiting({4, 5}));
    tick();
    button()->click();

    choose(kOralFour, QStringLiteral("12"));
    // No tick has run since the choice, so the window must still count both exams as open.
    QVERIFY2(lead().startsWith(QStringLiteral("Noch offen sind 2")), "an entry counts from the next tick");
    tick();
    // Only the first line is compared; section() cuts the text at the line break.
    QCOMPARE(lead().section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("Noch offen ist die Prüfung im 5. Prüfungsfach (Eng)."));
    // 588 points and 4 for each point in exam 5: 14 give 644 and 2.0.
    QCOMPARE(cellText(0, 0), QStringLiteral("2,0"));
    QCOMPARE(cellText(0, 1), QStringLiteral("14 Punkte"));

    choose(kOralFive, QStringLiteral("13"));
    tick();
    // 588 + 4 · 13 = 640. With 3 points missing, 2,0 begins at 643, which is why 644 was enough
    // above.
    QCOMPARE(lead(), QStringLiteral("Alle Prüfungen sind eingetragen, die Durchschnittsnote ist 2,1.\n"
                                    "Noch 3 Punkte bis zur Note 2,0."));
    // With no exam open there is nothing to list per grade, so the table disappears and the notes
    // name the extra oral exam as a way to a better grade.
    QVERIFY(!table()->isVisible());
    QVERIFY(notes().contains(
        QStringLiteral("Mündliche Zusatzprüfung im 2. Prüfungsfach (PI): ab 12 Punkten wird die Note besser.")));
    dialog().close();
}

void ExamTargetsWindowTest::menuEntryShowsTheSameWindowBesideTheForm()
{
    loadSheet(annaBergerAwaiting({5}));
    tick();
    QVERIFY(triggerCommand(command::kExamTargets));
    QVERIFY(dialog().isVisible());
    QVERIFY2(!dialog().isModal(), "results are entered on the form while the window stays open");
    QCOMPARE(lead().section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("Noch offen ist die Prüfung im 5. Prüfungsfach (Eng)."));
    button()->click();
    // The window is already open from the menu; the button must show that one again and not create
    // a second.
    QCOMPARE(view()->findChildren<ExamTargetsDialog*>().size(), 1);
    dialog().findChild<QPushButton*>(QStringLiteral("targetClose"))->click();
    // Closing only hides the window: the object can still be asked afterwards.
    QVERIFY(!dialog().isVisible());
}

void ExamTargetsWindowTest::hopelessSheetNamesTheRule()
{
    // Picks one example by its file name. If none matched, no sheet would be loaded and the check
    // of the lead below would fail.
    for (const ExampleFile& file : openExamFiles()) {
        if (file.fileName == "nicht-mehr-zu-bestehen.zsn")
            loadSheet(file.sheet);
    }
    tick();
    button()->click();
    QVERIFY(lead().endsWith(QStringLiteral(
        "Bestehen ist mit den offenen Prüfungen nicht mehr möglich, auch nicht mit 15 Punkten in jeder.")));
    QCOMPARE(notes(), QStringLiteral("Grund: Es müssen mindestens 6 LKs über 5 Punkten sein !"));
    QVERIFY(!table()->isVisible());
    dialog().close();
}

void ExamTargetsWindowTest::saysNothingBeforeASheetIsEvaluated()
{
    const QString nothingYet =
        QStringLiteral("Sobald die Prüfungsfächer gewählt sind oder eine Notendatei geladen ist, steht hier, was noch "
                       "fehlt.");
    // Opened before any sheet is loaded and left open to the end, so the later checks show that
    // the window follows the form without another click.
    button()->click();
    QCOMPARE(lead(), nothingYet);
    QVERIFY(!table()->isVisible());
    QVERIFY(!dialog().findChild<QLabel*>(QStringLiteral("targetNotes"))->isVisible());

    loadSheet(annaBergerAwaiting({4, 5}));
    tick();
    QVERIFY(table()->isVisible());
    // No tick follows: the reset itself has to bring the first text back and hide the table.
    view()->reset();
    QCOMPARE(lead(), nothingYet);
    QVERIFY(!table()->isVisible());
    dialog().close();
}

void ExamTargetsWindowTest::buttonFitsBesideTheTotal()
{
    QPushButton* targets = button();
    QCOMPARE(targets->text(), QStringLiteral("Was fehlt noch?"));
    // Leaves at least 6 pixels beside the text: a text 100 wide needs a button of 106 or more.
    QVERIFY(targets->fontMetrics().horizontalAdvance(targets->text()) + 6 <= targets->width());
    const QRect total = control<QWidget>(form::kTotalField)->geometry();
    QVERIFY(targets->x() > total.right());
    // The strip is one pixel wide, starts at the button's own left edge and has the height of the
    // total, so it meets the button only if the two share some height.
    QVERIFY(targets->geometry().intersects(QRect(targets->x(), total.top(), 1, total.height())));
    // Siblings share one coordinate system, so their geometries compare directly. Group boxes are
    // left out because the button is meant to lie inside one, and hidden widgets cover nothing.
    for (QWidget* other : targets->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == targets || qobject_cast<QGroupBox*>(other) != nullptr || !other->isVisible())
            continue;
        QVERIFY2(!other->geometry().intersects(targets->geometry()), qPrintable(other->objectName()));
    }
    bool inResultGroup = false;
    // The group boxes are siblings of the button and not its parents, so only the geometry tells
    // whether it stands inside one.
    for (QGroupBox* group : targets->parentWidget()->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly))
        inResultGroup = inResultGroup || group->geometry().contains(targets->geometry());
    QVERIFY2(inResultGroup, "the button stands inside the box of the total and the grade");
}

ZENSIO_QT_TEST(ExamTargetsWindowTest)
#include "ExamTargetsWindowTest.moc"
