/*
 * Drives the main form with prepared grade sheets and checks one forecast in three places: the
 * line under the verdict, the exam targets dialog and the best-choice dialog. Each test loads a
 * sheet and then calls tick(), because loading by itself leaves the line hidden. The 22 open
 * semesters and the 5 points for a pass of the Q2 sheet return in all three places, so a change to
 * the forecast touches several tests at once. The modal dialog is handled by a callback that is
 * set up before the command opening it.
 */
#include "core/KurswahlUebernehmen.h"
#include "core/SheetEvaluation.h"
#include "core/SheetReset.h"
#include "tests/support/ExampleSheets.h"
#include "tests/support/KurswahlFixtures.h"
#include "tests/support/qttest/QtTestProgram.h"
#include "tests/ui/support/GuiTestBase.h"
#include "tests/ui/support/ModalDialogDriver.h"
#include "ui/BestChoiceDialog.h"
#include "ui/Commands.h"
#include "ui/ExamTargetsDialog.h"
#include "ui/FormControls.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

// A student in the middle of the course, Anna Berger at the end of Q2: the line under the
// verdict, "Was fehlt noch?" with the plan, and "Beste Wertung" starting with the plan's forecast.
class MiddleOfTheCourseTest : public GuiTestBase
{
    Q_OBJECT
private slots:
    // QtTest pairs this slot with the test of the same name through its _data suffix and runs that
    // test once per row.
    void lineUnderTheVerdictSaysWhatIsOpen_data();
    void lineUnderTheVerdictSaysWhatIsOpen();
    void lineFollowsEachTickAndGoesWithTheReset();
    void lineFitsUnderTheVerdict();
    void whatIsMissingShowsThePlanWhileSemestersAreOpen();
    void bestChoiceStartsWithTheForecastOfThePlan();

private:
    QLabel* line() const { return control<QLabel>(form::kOpenCellsLine); }
};

namespace
{

// Shared by the data row and the tick test, so both expect one wording. Its 22 open semesters are
// the starting value that drops to 21 once a single grade is entered.
const QString kQ2Line =
    QStringLiteral("Noch offen: 22 Halbjahre und 5 Prüfungen – bestehen mit je 5 Punkten, Note 2,2 mit je 10 Punkten");

// Right after the course choice: every semester and exam open.
CNotenblatt freshSheet()
{
    // The reset comes before the course choice, as it would otherwise act on the courses just
    // written.
    CNotenblatt sheet;
    resetSheet(sheet);
    KurswahlUebernehmen(exampleWahl(), sheet);
    return sheet;
}

} // namespace

// Lets a whole sheet travel through the QVariant columns of the test data. The macro has to stand
// at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(CNotenblatt)

void MiddleOfTheCourseTest::lineUnderTheVerdictSaysWhatIsOpen_data()
{
    QTest::addColumn<CNotenblatt>("sheet");
    QTest::addColumn<QString>("text");
    // Her semesters so far bring 10 points on average: with them she reaches 2,2.
    QTest::addRow("end of Q2") << annaBergerInQ2() << kQ2Line;
    // Without a grade yet her own level is the pass itself.
    QTest::addRow("right after the course choice")
        << freshSheet() << QStringLiteral("Noch offen: 43 Halbjahre und 5 Prüfungen – bestehen mit je 5 Punkten");
    // Two open exams with one point each for the pass bring out the singular "1 Punkt", while the
    // better grade keeps the plural.
    QTest::addRow("only exams") << annaBergerAwaiting({4, 5})
                                << QStringLiteral("Noch offen: 2 Prüfungen – bestehen mit je 1 Punkt, Note 2,1 "
                                                  "mit je 10 Punkten");
    // An empty text stands for a hidden line: the test derives the expected visibility from
    // text.isEmpty().
    QTest::addRow("nothing open") << annaBergerPassed() << QString();
}

void MiddleOfTheCourseTest::lineUnderTheVerdictSaysWhatIsOpen()
{
    QFETCH(CNotenblatt, sheet);
    QFETCH(QString, text);
    loadSheet(sheet);
    tick();
    QCOMPARE(line()->text(), text);
    QCOMPARE(line()->isVisible(), !text.isEmpty());
    // The verdict stays as the rules decide it, in its colours.
    const bool passed = evaluateSheet(sheet).passed;
    // The expected verdict is worked out from the sheet itself, so the forecast line cannot change
    // the pass or fail text without this comparison noticing.
    QCOMPARE(fieldText(form::kResultText), QString::fromUtf8(passed ? kPassedText : kFailedText));
    QVERIFY(line()->palette().color(QPalette::WindowText) != QColor(255, 0, 0));
}

void MiddleOfTheCourseTest::lineFollowsEachTickAndGoesWithTheReset()
{
    // isHidden() reports the label's own hide flag, so this holds whether or not the window around
    // it is shown.
    QVERIFY(line()->isHidden());
    loadSheet(annaBergerInQ2());
    QVERIFY2(line()->isHidden(), "the line comes with the tick");
    tick();
    QCOMPARE(line()->text(), kQ2Line);

    // One semester more entered.
    choosePoints(5, 2, QStringLiteral("9"));
    tick();
    // Only the count is compared, 22 - 1 = 21, because the points needed after the dash may move
    // with the grade entered.
    QVERIFY(line()->text().startsWith(QStringLiteral("Noch offen: 21 Halbjahre und 5 Prüfungen – ")));

    view()->reset();
    QVERIFY(line()->isHidden());
}

void MiddleOfTheCourseTest::lineFitsUnderTheVerdict()
{
    loadSheet(annaBergerInQ2());
    tick();
    // The longest line a sheet can give: two-digit counts, the singular nowhere.
    line()->setText(QStringLiteral(
        "Noch offen: 55 Halbjahre und 5 Prüfungen – bestehen mit je 10 Punkten, Note 2,5 mit je 12 Punkten"));
    const QRect inside = line()->contentsRect();
    // The wrap flag breaks the text at the label's present width. If that takes more lines than
    // fit, the returned rectangle grows past the label's height and contains() fails.
    const QRect needed =
        line()->fontMetrics().boundingRect(inside, int(line()->alignment()) | Qt::TextWordWrap, line()->text());
    QVERIFY2(inside.contains(needed), qPrintable(QStringLiteral("needs %1 x %2, has %3 x %4")
                                                     .arg(needed.width())
                                                     .arg(needed.height())
                                                     .arg(inside.width())
                                                     .arg(inside.height())));
    QVERIFY(line()->font().pointSizeF() < view()->widget()->font().pointSizeF());
    // Under the verdict, within the result group and above the admission note.
    auto* verdict = control<QLabel>(form::kResultText);
    // geometry() is relative to the parent, so these comparisons rely on the three labels sharing
    // one. QRect::bottom() is top + height - 1: a verdict at 10 with height 20 ends at 29.
    QVERIFY(line()->geometry().top() >= verdict->geometry().bottom());
    QVERIFY(line()->geometry().bottom() < control<QLabel>(form::kAdmissionText)->geometry().top());
}

void MiddleOfTheCourseTest::whatIsMissingShowsThePlanWhileSemestersAreOpen()
{
    ExamTargetsDialog& dialog = view()->examTargets();
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("targetTable"));
    // Both lambdas look the label up at each call, so they read the present text after every tick
    // instead of a copy from the first.
    const auto lead = [&dialog] { return dialog.findChild<QLabel*>(QStringLiteral("targetLead"))->text(); };
    const auto notes = [&dialog] { return dialog.findChild<QLabel*>(QStringLiteral("targetNotes"))->text(); };
    loadSheet(annaBergerInQ2());
    tick();
    control<QPushButton>(form::kExamTargetsButton)->click();
    QVERIFY(dialog.isVisible());
    QCOMPARE(lead(), QStringLiteral("Noch offen: 22 Halbjahre und 5 Prüfungen.\nSo viele Punkte brauchen Sie "
                                    "mindestens, wenn Sie in jedem offenen Halbjahr und jeder offenen Prüfung gleich "
                                    "viele Punkte erreichen:"));
    QVERIFY(table->isVisible());
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("je offenes Halbjahr und Prüfung mindestens"));
    // 1.0 is out of reach, 1.1 needs 15 points everywhere, 3.3 to 4.0 need 5.
    QCOMPARE(table->rowCount(), 30);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("1,1"));
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("15 Punkte"));
    QCOMPARE(table->item(29, 0)->text(), QStringLiteral("4,0 (bestanden)"));
    QCOMPARE(table->item(29, 1)->text(), QStringLiteral("5 Punkte"));
    QVERIFY(notes().startsWith(QStringLiteral(
        "Zum Bestehen brauchen Sie in jedem offenen Halbjahr und jeder offenen Prüfung mindestens 5 Punkte.\n"
        "Eine bessere Note als 1,1 ist nicht mehr zu erreichen.")));
    QVERIFY(!notes().contains(QStringLiteral("Jede Note muss eingetragen sein")));
    // The header fits its column.
    const int header =
        table->horizontalHeader()->fontMetrics().horizontalAdvance(table->horizontalHeaderItem(1)->text());
    QVERIFY(header <= table->horizontalHeader()->sectionSize(1));

    // All semesters entered, two exams open: the exam targets again.
    loadSheet(annaBergerAwaiting({4, 5}));
    tick();
    QVERIFY(lead().startsWith(QStringLiteral("Noch offen sind 2 Prüfungen")));
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("in jeder offenen Prüfung mindestens"));
    dialog.close();
}

void MiddleOfTheCourseTest::bestChoiceStartsWithTheForecastOfThePlan()
{
    loadSheet(annaBergerInQ2());
    tick();
    // A failed QVERIFY inside the callback leaves only the callback, not the test. The flag is set
    // after the last check, so an early exit is caught by the final QVERIFY(acted).
    bool acted = false;
    ModalDialogDriver driver([&acted](QDialog& shown) {
        auto* dialog = qobject_cast<BestChoiceDialog*>(&shown);
        QVERIFY(dialog != nullptr);
        const auto text = [dialog](const char* name) {
            return dialog->findChild<QLabel*>(QString::fromLatin1(name))->text();
        };
        auto* forecast = dialog->findChild<QCheckBox*>(QStringLiteral("bestChoiceForecast"));
        auto* points = dialog->findChild<QSpinBox*>(QStringLiteral("bestChoiceAssumedPoints"));
        QVERIFY(forecast->isChecked());
        // The assumed points equal the 5 points that the line under the verdict names for the
        // pass.
        QCOMPARE(points->value(), 5);
        QVERIFY(dialog->showsForecast());
        QCOMPARE(text("bestChoiceHeading"), QStringLiteral("Prognose mit 5 Punkten in den offenen Halbjahren"));
        QVERIFY(dialog->outcome().choice.possible);
        QCOMPARE(text("bestChoicePlanNote"),
                 QStringLiteral("Noch fehlen die Noten von 22 Halbjahren, so ist keine zulässige Wertung möglich. "
                                "Die Prognose nimmt darum in jedem offenen Halbjahr 5 Punkte an: so viele brauchen "
                                "Sie mindestens zum Bestehen (siehe „Was fehlt noch?“). Gesamt und Note der "
                                "Prognose zählen die offenen Prüfungen noch mit 0 Punkten."));
        QVERIFY(dialog->findChild<QLabel*>(QStringLiteral("bestChoicePlanNote"))->isVisible());
        // Without the forecast the ticks as they are allow nothing.
        forecast->click();
        QVERIFY(text("bestChoiceResult").startsWith(QStringLiteral("Keine zulässige Wertung möglich:")));
        QVERIFY(!dialog->findChild<QPushButton*>(QStringLiteral("bestChoiceApply"))->isEnabled());
        acted = true;
        dialog->reject();
    });
    QVERIFY(triggerCommand(command::kBestChoice));
    QVERIFY(driver.acted());
    QVERIFY(acted);
}

// Q_OBJECT in a .cpp file needs the generated .moc included at the end of that same file.
ZENSIO_QT_TEST(MiddleOfTheCourseTest)
#include "MiddleOfTheCourseTest.moc"
