/*
 * Drives the real grade form through its controls and checks what it shows and what its sheet
 * holds. A typical test loads a sheet, sets lists and boxes, calls tick() for one evaluation and
 * compares fields, colours, messages or the sheet. Controls and sheet are two stores: exchange()
 * copies between them in the given direction, so a value put into one has to be carried over
 * before the other is checked. The window outlives the single test, and a test that changes zoom,
 * window size or a button's state puts it back itself. Answers to message boxes are queued before
 * the click that raises the question.
 */
#include "core/Evaluation.h"
#include "core/SheetEvaluation.h"
#include "core/SubjectCodes.h"
#include "tests/support/SheetFixtures.h"
#include "tests/support/qttest/QtTestProgram.h"
#include "tests/ui/support/GuiTestBase.h"
#include "ui/FormControls.h"
#include "uikit/DropDownList.h"
#include "uikit/ListBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

// The grade form: data exchange, the evaluation cycle with its fields, colours and frames, the
// reset, "set all points", the unlock question, the wheel filter and the grid's control states.
class ZensioViewTest : public GuiTestBase
{
    Q_OBJECT
private slots:
    // Qt Test runs these slots in the order of declaration. The base class gives each one default
    // settings and a new document, so none may count on a sheet loaded by an earlier one.
    void loadingFillsEveryListLabelAndResultWithinOneTick();
    void aChangedListChangesSumsAndVerdictAtTheNextTick();
    void aSheetShortOfOneSemesterFailsInRed();
    void gradeFourIsNotRed();
    // Qt Test finds a data slot by its name: the test's own name plus "_data". Renaming one
    // without the other leaves the test without its rows.
    void framesFollowTheColourTable_data();
    void framesFollowTheColourTable();
    void framesAreRenewedEveryTick();
    void messagesAreSortedWithDuplicatesAdjacent();
    void messageNineIsListedAboveFourteen();
    void everyTickWritesTheVerdictFromTheSheet();
    void exchangeSelectsTheFirstEntryThatBeginsWithTheText();
    void exchangeShowsExamSubjectsTwiceAndKeepsRemarkLineBreaks();
    void resetClearsTheWholeFormAndStopsTheTimer();
    void resetQuestionAnsweredNoChangesNothing();
    void resetButtonResetsAfterYes();
    void setAllPointsBeforeASelectionShowsOnlyItsError();
    void setAllPointsFillsOfferedCellsAndTheExams();
    void wheelChangesNoListAndScrollsTheFormElsewhere();
    void unlockQuestionAnsweredNoChangesNothing();
    void unlockShowsEveryListAndNoCheckBox();
    void selectionModeFollowsTheFifthExam_data();
    void selectionModeFollowsTheFifthExam();
    void selectionModeHidesCellsNotOfferedAndLocksMandatoryOnes();
    void onlyTheSportRowOffersAttestOnce();
    void logoShowsOnTheButton();

private:
    bool isRed(int id) const;
    QStringList messageList() const;
};

namespace
{

// The tests compare these for equality, both with palette colours and with single pixels of a
// grabbed image, so a slightly different shade fails.
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);
const QColor kBlack(0, 0, 0);

} // namespace

// A label draws its text with the WindowText role, an edit field with Text, so the role depends on
// the kind of control. The id must belong to an existing control, because the pointer is used
// without a check.
bool ZensioViewTest::isRed(int id) const
{
    QWidget* widget = view()->control(id);
    const QPalette::ColorRole role = qobject_cast<QLabel*>(widget) ? QPalette::WindowText : QPalette::Text;
    return widget->palette().color(role) == kRed;
}

QStringList ZensioViewTest::messageList() const
{
    return control<ListBox>(form::kMessageList)->entries();
}

// Checks two stages. Names, labels and list choices are there as soon as the sheet is loaded; the
// results come only with an evaluation, which this test leaves to the running timer instead of
// calling tick().
void ZensioViewTest::loadingFillsEveryListLabelAndResultWithinOneTick()
{
    CNotenblatt sheet = passingSheet();
    sheet.studentName = "Anna Beispiel";
    sheet.className = "FOS 13a";
    sheet.fifthExamLabel = "(mdl)";
    loadSheet(sheet);
    QVERIFY(view()->isEvaluating());
    QCOMPARE(control<QLineEdit>(form::kStudentName)->text(), QStringLiteral("Anna Beispiel"));
    QCOMPARE(control<QLabel>(form::subjectLabelId(1))->text(), QStringLiteral("PI"));
    QCOMPARE(control<QLabel>(form::kFifthExamLabel)->text(), QStringLiteral("(mdl)"));
    QCOMPARE(control<DropDownList>(form::pointsListId(0, 0))->currentText(), QStringLiteral("10"));
    // A blank choice is a single space, not an empty text. The passing sheet leaves the first oral
    // exam blank and has 10 points in the fourth.
    QCOMPARE(control<DropDownList>(form::kOralExamLists[0])->currentText(), QStringLiteral(" "));
    QCOMPARE(control<DropDownList>(form::kOralExamLists[3])->currentText(), QStringLiteral("10"));

    // The real timer 8000 fills the form at its first tick.
    const auto* timer = view()->findChild<QTimer*>(QStringLiteral("timer8000"));
    QVERIFY(timer != nullptr);
    QCOMPARE(timer->interval(), 1000);
    // The macro runs the event loop until the text fits or three seconds are over, which leaves
    // room for a late first tick at an interval of one second. Once it returns, the other fields
    // can be compared directly, as one evaluation fills them all.
    QTRY_COMPARE_WITH_TIMEOUT(fieldText(form::kTotalField), QStringLiteral("600"), 3000);
    // Four partial sums of 40, two of 80 and the block's total of 160, in the order of the field
    // ids. The ids must stay consecutive, because the loop reaches them by adding i to the first.
    const QStringList lk{"40", "40", "40", "40", "80", "80", "160"};
    for (int i = 0; i < 7; ++i)
        QCOMPARE(fieldText(form::kFirstLkBlockField + i), lk[i]);
    // Exam fields are numbered from 1. Five times 40 gives the exam block's 200, and with 160 from
    // the LK block and 240 from the GKs the total is 600.
    for (int i = 1; i <= 5; ++i)
        QCOMPARE(fieldText(form::weightedExamFieldId(i)), QStringLiteral("40"));
    QCOMPARE(fieldText(form::kExamBlockField), QStringLiteral("200"));
    QCOMPARE(fieldText(form::kGkSumField), QStringLiteral("240"));
    // Twenty-four counted semesters with 10 points each make up the GK sum of 240.
    QCOMPARE(fieldText(form::kGkCountField), QStringLiteral("24"));
    QCOMPARE(fieldText(form::kGradeField), QStringLiteral("2.30"));
    QCOMPARE(fieldText(form::kResultText), QStringLiteral("Das Abitur ist bestanden!"));
    QVERIFY(!isRed(form::kResultText));
    QVERIFY(messageList().isEmpty());
}

void ZensioViewTest::aChangedListChangesSumsAndVerdictAtTheNextTick()
{
    loadSheet(passingSheet());
    tick();
    choosePoints(0, 0, QStringLiteral("4"));
    // Choosing an entry alone recalculates nothing: the field keeps its old sum until the tick.
    QCOMPARE(fieldText(1008), QStringLiteral("40"));
    tick();
    // An LK point counts twice. Going from 10 to 4 loses 6 points and so 12 in the sum: 40 becomes
    // 28, and the total goes from 600 to 588.
    QCOMPARE(fieldText(1008), QStringLiteral("28"));
    QCOMPARE(fieldText(form::kTotalField), QStringLiteral("588"));
    QCOMPARE(view()->sheet().row(0).cell(0).pointsText(), std::string("4"));

    // A counted course with 0 points is an error by itself, however high the sums are.
    choosePoints(passing::kPhy, 2, QStringLiteral("0"));
    tick();
    QCOMPARE(messageList(), QStringList{QStringLiteral("Kein Kurs darf 0 Punkte sein !")});
    QCOMPARE(fieldText(form::kResultText), QStringLiteral("Das Abitur ist nicht bestanden!"));
    QVERIFY(isRed(form::kResultText));
    // A failed sheet shows neither total nor grade, while the partial sums stay visible. Here the
    // GK sum is 240 less the 10 points replaced by 0.
    QCOMPARE(fieldText(form::kTotalField), QString());
    QCOMPARE(fieldText(form::kGradeField), QString());
    QCOMPARE(fieldText(form::kGkSumField), QStringLiteral("230"));
}

void ZensioViewTest::aSheetShortOfOneSemesterFailsInRed()
{
    // The passing sheet has exactly the 24 counted semesters it needs, so unticking a single one
    // is enough to fail it.
    loadSheet(passingSheet());
    setCounted(passing::kReli, 1, false);
    tick();
    QCOMPARE(fieldText(form::kGkCountField), QStringLiteral("23"));
    QVERIFY(isRed(form::kGkCountField));
    QCOMPARE(fieldText(form::kResultText), QStringLiteral("Das Abitur ist nicht bestanden!"));
    QVERIFY(isRed(form::kResultText));
    // Leaving out one semester of 10 points lowers only the GK sum, from 240 to 230. The LK and
    // exam blocks keep their values, and the total and grade go blank.
    QCOMPARE(fieldText(form::kGkSumField), QStringLiteral("230"));
    QCOMPARE(fieldText(form::kLkBlockTotalField), QStringLiteral("160"));
    QCOMPARE(fieldText(form::kExamBlockField), QStringLiteral("200"));
    QCOMPARE(fieldText(form::kTotalField), QString());
    QCOMPARE(fieldText(form::kGradeField), QString());

    // Ticking the box again must take the red away, so the colours are set anew by each evaluation
    // and do not stick.
    setCounted(passing::kReli, 1, true);
    tick();
    QVERIFY(!isRed(form::kGkCountField));
    QVERIFY(!isRed(form::kResultText));
}

// Tests the lower limit from both sides: 5 points everywhere just pass, and one LK point less
// fails.
void ZensioViewTest::gradeFourIsNotRed()
{
    loadSheet(passingSheet());
    QVERIFY(view()->setAllPoints(5));
    // The new points are in the sheet; this puts them into the lists too. Without it the tick
    // would work from lists that still show the old 10s.
    view()->exchange(CZensioView::Direction::ToControls);
    tick();
    // Half of the points of the passing sheet give half of its total: 80 from the LKs, 100 from
    // the exams and 120 from the GKs.
    QCOMPARE(fieldText(form::kTotalField), QStringLiteral("300"));
    QCOMPARE(fieldText(form::kGradeField), QStringLiteral("4.00"));
    for (int id : {form::kExamBlockField, form::kLkBlockTotalField, form::kGkSumField, form::kGkCountField,
                   form::kTotalField, form::kGradeField, form::kResultText})
        QVERIFY2(!isRed(id), qPrintable(QString::number(id)));

    // One LK semester at 4 instead of 5 costs 2 points, so the block has 78 where 80 was still
    // enough.
    choosePoints(0, 0, QStringLiteral("4"));
    tick();
    QVERIFY(isRed(form::kLkBlockTotalField));
    QVERIFY(isRed(form::kResultText));
}

// Rows 0 and 1 are the LKs. They turn red below 5 points or when blank, whether counted or not. A
// GK with 3 points turns yellow, but only while it is counted; otherwise the frame is black.
void ZensioViewTest::framesFollowTheColourTable_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("points");
    QTest::addColumn<bool>("counted");
    QTest::addColumn<QColor>("frame");
    QTest::addRow("LK 4 counted") << 0 << "4" << true << kRed;
    QTest::addRow("LK 4 not counted") << 1 << "4" << false << kRed;
    QTest::addRow("LK empty") << 0 << " " << false << kRed;
    QTest::addRow("LK 5") << 1 << "5" << false << kBlack;
    QTest::addRow("GK 3 counted") << passing::kReli << "3" << true << kYellow;
    QTest::addRow("GK 3 unticked") << passing::kReli << "3" << false << kBlack;
    QTest::addRow("GK 5 counted") << passing::kReli << "5" << true << kBlack;
}

void ZensioViewTest::framesFollowTheColourTable()
{
    QFETCH(int, row);
    QFETCH(QString, points);
    QFETCH(bool, counted);
    QFETCH(QColor, frame);
    CNotenblatt sheet = passingSheet();
    // The flag goes into the sheet before loading, because the LK rows have no box through which
    // it could be set later.
    sheet.row(row).cell(0).setCounted(counted ? 1 : 0);
    loadSheet(sheet);
    choosePoints(row, 0, points);
    // Rows below this limit have no check box, and setCounted() would fail on the missing control.
    if (row >= kFirstCountedBoxRow)
        setCounted(row, 0, counted);
    tick();
    auto* list = control<DropDownList>(form::pointsListId(row, 0));
    QCOMPARE(list->frameColour(), frame);
    // The frame is drawn: the list's edge shows the colour, a warning colour inside its dark edge.
    const QImage image = list->grab().toImage();
    // The pixel is read at the very border for black and one pixel further in for a warning
    // colour. Both samples lie in the middle of a side, away from the corners.
    const int edge = frame == kBlack ? 0 : 1;
    QCOMPARE(image.pixelColor(edge, image.height() / 2), frame);
    QCOMPARE(image.pixelColor(image.width() / 2, image.height() - 1 - edge), frame);
}

// Nothing changes between the two ticks, so a repaint seen after the second one comes from the
// tick itself and not from new data.
void ZensioViewTest::framesAreRenewedEveryTick()
{
    loadSheet(passingSheet());
    tick();
    int repaints = 0;
    auto* list = control<DropDownList>(form::pointsListId(0, 0));
    struct PaintCounter : QObject {
        int& count;
        explicit PaintCounter(int& c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::Paint ? 1 : 0;
            // Returning false passes the event on, so the list is still painted while it is being
            // counted.
            return false;
        }
    } counter(repaints);
    list->installEventFilter(&counter);
    // Paints left over from loading and from the first tick are delivered here and then dropped
    // from the count; otherwise they could be taken for the second tick's.
    QCoreApplication::processEvents();
    repaints = 0;
    tick();
    // A widget's repaint is normally delivered by the event loop and not within tick(), so the
    // check has to wait for it.
    QTRY_VERIFY(repaints > 0);
    list->removeEventFilter(&counter);
}

void ZensioViewTest::messagesAreSortedWithDuplicatesAdjacent()
{
    CNotenblatt sheet = passingSheet();
    loadSheet(sheet);
    // Two counted "Attest" semesters raise message 2 twice; a 0 raises message 4 after them.
    choosePoints(passing::kSport, 0, QStringLiteral("Attest"));
    choosePoints(passing::kSport, 1, QStringLiteral("Attest"));
    setCounted(passing::kSport, 0, true);
    setCounted(passing::kSport, 1, true);
    choosePoints(passing::kPhy, 3, QStringLiteral("0"));
    tick();
    const QString attest = QStringLiteral("Sport Kurse mit Attest können nicht eingebracht werden!");
    // The list is in alphabetical order, not in the order of the messages' numbers: "Kein" comes
    // before "Sport". The repeated message is kept twice, not merged.
    QCOMPARE(messageList(), (QStringList{QStringLiteral("Kein Kurs darf 0 Punkte sein !"), attest, attest}));
    // A second evaluation must replace the entries. If it appended to them, there would be six.
    tick();
    QCOMPARE(messageList().size(), 3);
}

// The texts decide the order: "Es" sorts before "In", so message nine stands above fourteen.
// Sorting by number as text would put "14" before "9".
void ZensioViewTest::messageNineIsListedAboveFourteen()
{
    CNotenblatt sheet = passingSheet();
    for (int r = 0; r < 2; ++r)
        sheet.row(r).writeAllPoints(4);
    for (int r = 2; r < CNotenblatt::kRows; ++r)
        sheet.row(r).writeAllPoints(4);
    loadSheet(sheet);
    tick();
    const QStringList shown = messageList();
    QStringList expected;
    // Evaluates the form's own sheet, as it stands after the tick, so both lists rest on the same
    // data.
    for (const std::string& text : evaluateSheet(view()->sheet()).messages)
        expected.append(QString::fromStdString(text));
    QCOMPARE(shown, expected);
    const auto nine = shown.indexOf(QStringLiteral("Es müssen mindestens 6 LKs über 5 Punkten sein !"));
    const auto fourteen = shown.indexOf(QStringLiteral("In den GKs müssen 120 Punkte erreicht werden!"));
    // indexOf() gives -1 for a missing text, and -1 would pass the comparison below. Both messages
    // must therefore be found first.
    QVERIFY(nine >= 0 && fourteen >= 0);
    QVERIFY(nine < fourteen);
}

void ZensioViewTest::everyTickWritesTheVerdictFromTheSheet()
{
    loadSheet(passingSheet());
    int ticks = 0;
    // The signal tells that an evaluation has finished; the counter shows that each call sends it
    // once.
    connect(view(), &CZensioView::evaluated, this, [&ticks] { ++ticks; });
    tick();
    tick();
    // Exactly two, as the event loop does not run between the calls and the real timer cannot add
    // a tick of its own.
    QCOMPARE(ticks, 2);
    QCOMPARE(view()->sheet().resultText, std::string(kPassedText));
    // The view outlives this function and goes on evaluating. The lambda refers to a local
    // variable, so a later signal would write to memory that is gone.
    disconnect(view(), &CZensioView::evaluated, this, nullptr);
}

void ZensioViewTest::exchangeSelectsTheFirstEntryThatBeginsWithTheText()
{
    CNotenblatt sheet = passingSheet();
    // "10" begins with "1" as well, so this shows that the search stops at the shorter entry.
    sheet.row(0).cell(0).setPointsText("1");
    sheet.row(0).cell(1).setPointsText("");
    // The written exam lists have no such entry, unlike the points lists of the Sport row.
    sheet.writtenExam[0] = "Attest";
    loadSheet(sheet);
    QCOMPARE(control<DropDownList>(form::pointsListId(0, 0))->currentText(), QStringLiteral("1"));
    // An empty text begins every entry: the first, the blank, is chosen.
    QCOMPARE(control<DropDownList>(form::pointsListId(0, 1))->currentText(), QStringLiteral(" "));
    // Without a matching entry the list keeps its choice.
    QCOMPARE(control<DropDownList>(form::kWrittenExamLists[0])->currentText(), QStringLiteral(" "));
}

void ZensioViewTest::exchangeShowsExamSubjectsTwiceAndKeepsRemarkLineBreaks()
{
    CNotenblatt sheet = passingSheet();
    sheet.remarks = "erste Zeile\r\nzweite Zeile";
    loadSheet(sheet);
    // Exam labels count from 1 and grid rows from 0, so exam i belongs to row i - 1. The fourth
    // exam is row 3, "Ge".
    for (int i = 1; i <= 5; ++i)
        QCOMPARE(control<QLabel>(form::examSubjectLabelId(i))->text(),
                 control<QLabel>(form::subjectLabelId(i - 1))->text());
    QCOMPARE(control<QLabel>(form::examSubjectLabelId(4))->text(), QStringLiteral("Ge"));
    auto* remarks = control<QPlainTextEdit>(form::kRemarks);
    // The sheet separates lines with CR LF, the edit field with LF alone. Both directions are
    // checked, since a one-sided conversion would lose or double characters with each exchange.
    QCOMPARE(remarks->toPlainText(), QStringLiteral("erste Zeile\nzweite Zeile"));
    remarks->setPlainText(QStringLiteral("eins\nzwei\ndrei"));
    control<QLineEdit>(form::kClassName)->setText(QStringLiteral("13b"));
    view()->exchange(CZensioView::Direction::FromControls);
    QCOMPARE(view()->sheet().remarks, std::string("eins\r\nzwei\r\ndrei"));
    QCOMPARE(view()->sheet().className, std::string("13b"));
    // The subject stands on a label, which the user cannot edit, and reading the form leaves the
    // code in the sheet as it was.
    QCOMPARE(view()->sheet().row(4).code(), std::string("Eng"));
}

void ZensioViewTest::resetClearsTheWholeFormAndStopsTheTimer()
{
    CNotenblatt sheet = passingSheet();
    sheet.studentName = "Anna";
    sheet.remarks = "vertraulich";
    sheet.admissionText = "zugelassen";
    loadSheet(sheet);
    tick();
    QVERIFY(!messageList().isEmpty() || fieldText(form::kTotalField) == QStringLiteral("600"));
    // The passing sheet raises no message, so a 0 is needed to have something in the list that the
    // reset can clear.
    choosePoints(passing::kPhy, 0, QStringLiteral("0"));
    tick();
    QVERIFY(!messageList().isEmpty());

    view()->reset();
    QVERIFY(!view()->isEvaluating());
    // A reference to the form's live sheet, not a copy. It is checked first, then the controls,
    // since clearing only one of the two would leave old data behind.
    const CNotenblatt& reset = view()->sheet();
    for (const CFach& row : reset.rows)
        QCOMPARE(row.code(), std::string(code::kNB));
    for (const std::string& exam : reset.writtenExam)
        QCOMPARE(exam, std::string(" "));
    for (const std::string& exam : reset.oralExam)
        QCOMPARE(exam, std::string(" "));
    QVERIFY(reset.remarks.empty());
    QVERIFY(reset.admissionText.empty());
    QVERIFY(reset.resultText.empty());
    QVERIFY(fieldText(form::kResultText).isEmpty());
    QVERIFY(control<QLineEdit>(form::kStudentName)->text().isEmpty());
    QVERIFY(control<QPlainTextEdit>(form::kRemarks)->toPlainText().isEmpty());
    // Relies on the result fields having consecutive ids, from the first to the last.
    for (int id = form::kFirstResultField; id <= form::kLastResultField; ++id)
        QVERIFY2(fieldText(id).isEmpty(), qPrintable(QString::number(id)));
    QVERIFY(messageList().isEmpty());
    for (int r = 0; r < kGridRows; ++r) {
        QCOMPARE(control<QLabel>(form::subjectLabelId(r))->text(), QStringLiteral("NB"));
        for (int q = 0; q < 4; ++q) {
            auto* list = control<DropDownList>(form::pointsListId(r, q));
            // The Sport row had this extra entry; after the reset no row is Sport, so it must be
            // gone from every list.
            QVERIFY(!list->hasEntry(QStringLiteral("Attest")));
            QCOMPARE(list->currentText(), QStringLiteral(" "));
            QVERIFY(!list->isHidden());
            if (r >= kFirstCountedBoxRow)
                QVERIFY(control<QCheckBox>(form::countedBoxId(r, q))->isHidden());
        }
    }
}

void ZensioViewTest::resetQuestionAnsweredNoChangesNothing()
{
    loadSheet(passingSheet());
    // The click below returns only after the question has been answered, so the answer must be
    // waiting beforehand.
    messageBoxes().answerNext(MessageAnswer::No);
    control<QPushButton>(form::kResetButton)->click();
    QCOMPARE(messageBoxes().count(), 1);
    const auto& box = messageBoxes().last().request;
    QCOMPARE(box.text, QStringLiteral("Wollen Sie wirklich alle Daten löschen?"));
    QCOMPARE(box.caption, QStringLiteral("Frage!"));
    QCOMPARE(box.icon, MessageIcon::Question);
    QCOMPARE(box.buttons, MessageButtons::YesNo);
    // After "No" the evaluation still runs and the sheet keeps its subjects.
    QVERIFY(view()->isEvaluating());
    QCOMPARE(view()->sheet().row(0).code(), std::string("Deu"));
}

void ZensioViewTest::resetButtonResetsAfterYes()
{
    loadSheet(passingSheet());
    messageBoxes().answerNext(MessageAnswer::Yes);
    control<QPushButton>(form::kResetButton)->click();
    QVERIFY(!view()->isEvaluating());
    QCOMPARE(view()->sheet().row(0).code(), std::string(code::kNB));
    QCOMPARE(control<QLabel>(form::subjectLabelId(0))->text(), QStringLiteral("NB"));
}

void ZensioViewTest::setAllPointsBeforeASelectionShowsOnlyItsError()
{
    // A copy, for comparing afterwards. No sheet is loaded here: the new document made before each
    // test has no exam subjects yet, which is the case to be refused.
    const CNotenblatt before = view()->sheet();
    QVERIFY(!view()->setAllPoints(5));
    QCOMPARE(messageBoxes().count(), 1);
    const auto& box = messageBoxes().last().request;
    QCOMPARE(box.text, QStringLiteral("Bitte erst Prüfungsfächer wählen."));
    QCOMPARE(box.caption, QStringLiteral("Error"));
    QCOMPARE(box.icon, MessageIcon::Error);
    QCOMPARE(box.buttons, MessageButtons::Ok);
    QVERIFY(view()->sheet() == before);
}

void ZensioViewTest::setAllPointsFillsOfferedCellsAndTheExams()
{
    CNotenblatt sheet = passingSheet();
    // The first three entries must survive, blank or not; only the last two, for the fourth and
    // fifth exam, take the new points.
    sheet.oralExam = {"7", " ", "3", "10", "10"};
    // Offers a semester the passing sheet does not need, to show that being offered alone decides
    // whether a cell is filled.
    sheet.row(15).cell(0).setOffered(1);
    loadSheet(sheet);
    QVERIFY(view()->setAllPoints(5));
    const CNotenblatt& done = view()->sheet();
    QCOMPARE(done.writtenExam, (std::array<std::string, 3>{"5", "5", "5"}));
    QCOMPARE(done.oralExam, (std::array<std::string, 5>{"7", " ", "3", "5", "5"}));
    for (const CFach& row : done.rows) {
        for (const CHalbjahr& cell : row.cells())
            QCOMPARE(cell.pointsText(), cell.offered() != 0 ? std::string("5") : std::string(" "));
    }
    QCOMPARE(done.row(15).cell(0).pointsText(), std::string("5"));
    QCOMPARE(done.row(passing::kDLit).cell(0).pointsText(), std::string(" "));
    // Filling in points does not tick anything: a semester that was not counted stays that way.
    QCOMPARE(done.row(passing::kReli).cell(2).counted(), 0);
    QCOMPARE(messageBoxes().count(), 0);
}

void ZensioViewTest::wheelChangesNoListAndScrollsTheFormElsewhere()
{
    loadSheet(passingSheet());
    auto* list = control<DropDownList>(form::pointsListId(0, 0));
    const int before = list->currentIndex();
    frame()->resize(500, 400);
    // Larger than the window, as a teacher may choose it.
    for (int i = 0; i < 3; ++i)
        view()->zoom().zoomIn();
    QCoreApplication::processEvents();
    QScrollBar* scroll = view()->verticalScrollBar();
    // The form must be higher than the window. With nothing to scroll, the later check that the
    // position stays the same would prove nothing.
    QVERIFY(scroll->maximum() > 0);
    const auto turnWheel = [](QWidget* target) {
        const QPointF at(target->width() / 2.0, target->height() / 2.0);
        // An angle of -120 is one notch of a usual mouse wheel, turned towards the user. The event
        // goes straight to the target, at its centre.
        QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(target, &wheel);
    };
    const int scrolled = scroll->value();
    turnWheel(list);
    QCOMPARE(list->currentIndex(), before);
    // Over a list the wheel has no effect at all: it changes neither the choice nor the form's
    // position.
    QCOMPARE(scroll->value(), scrolled);
    // Over the form and over the scroll bar itself the wheel scrolls.
    for (QWidget* target : {view()->viewport(), static_cast<QWidget*>(scroll)}) {
        // Starts from the top each time, so that a turn downwards has room to move the bar.
        scroll->setValue(scroll->minimum());
        turnWheel(target);
        QVERIFY(scroll->value() > scroll->minimum());
    }
    tick();
    QCOMPARE(view()->sheet().row(0).cell(0).pointsText(), std::string("10"));
    // Window and zoom are shared with the following tests, so both are put back.
    view()->zoom().zoomToFit();
    frame()->fitToForm();
}

void ZensioViewTest::unlockQuestionAnsweredNoChangesNothing()
{
    loadSheet(passingSheet());
    auto* unlock = control<QPushButton>(form::kUnlockButton);
    QVERIFY(unlock->isHidden());
    QVERIFY(!unlock->isEnabled());
    // Nothing in the program shows the button; the test does, to reach its handler.
    unlock->setEnabled(true);
    messageBoxes().answerNext(MessageAnswer::No);
    // click() does nothing on a disabled button but works on a hidden one, so enabling it is
    // enough.
    unlock->click();
    unlock->setEnabled(false);
    QCOMPARE(messageBoxes().count(), 1);
    QCOMPARE(messageBoxes().last().request.caption, QStringLiteral("Freischalten von Kursen"));
    QCOMPARE(messageBoxes().last().request.text,
             QStringLiteral("Um Kurse abzuwä \bhlen, muss erst eine Genehmigung vom Schulleiter eingeholt werden!\n"
                            "Weiterhin ist eine Kontrolle bezü \bglich der abgewä \bhlten Kurse durch den Tutor "
                            "notwendig!\n\nSollen die Kurse wirklich freigeschaltet werden?"));
    QCOMPARE(view()->sheet().coursesUnlocked, 0);
    // This semester is not offered, and without the unlocking its list stays hidden.
    QVERIFY(control<DropDownList>(form::pointsListId(passing::kDLit, 0))->isHidden());
}

void ZensioViewTest::unlockShowsEveryListAndNoCheckBox()
{
    loadSheet(passingSheet());
    auto* unlock = control<QPushButton>(form::kUnlockButton);
    unlock->setEnabled(true);
    messageBoxes().answerNext(MessageAnswer::Yes);
    unlock->click();
    unlock->setEnabled(false);
    QCOMPARE(view()->sheet().coursesUnlocked, 1);
    // The first four rows are left out. From row 4 on even lists for semesters that are not
    // offered appear, and the boxes disappear because counting is no longer chosen by hand.
    for (int r = 4; r < kGridRows; ++r) {
        for (int q = 0; q < 4; ++q) {
            auto* list = control<DropDownList>(form::pointsListId(r, q));
            QVERIFY(!list->isHidden());
            QVERIFY(list->isEnabled());
            QVERIFY(control<QCheckBox>(form::countedBoxId(r, q))->isHidden());
        }
    }
}

// Row 4 holds the fifth exam's subject. With an oral exam its boxes are locked; with a BLL the
// subject decides which semesters may be chosen.
void ZensioViewTest::selectionModeFollowsTheFifthExam_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("examForm");
    QTest::addColumn<bool>("listsEnabled");
    QTest::addColumn<QList<bool>>("boxesEnabled");
    const QList<bool> none{false, false, false, false};
    const QList<bool> all{true, true, true, true};
    QTest::addRow("oral") << "Eng" << examform::kOral << true << none;
    // "PI" is also the subject of row 1, an LK. Only in this case are the points lists locked as
    // well.
    QTest::addRow("BLL in an LK") << "PI" << examform::kBLL << false << none;
    QTest::addRow("BLL in Mat") << "Mat" << examform::kBLL << true << none;
    QTest::addRow("BLL in Bio") << "Bio" << examform::kBLL << true << none;
    // The one mixed case: the first two semesters may be chosen, the last two are fixed.
    QTest::addRow("BLL in Ge") << "Ge" << examform::kBLL << true << QList<bool>{true, true, false, false};
    QTest::addRow("BLL in PoWi") << "PoWi" << examform::kBLL << true << all;
}

void ZensioViewTest::selectionModeFollowsTheFifthExam()
{
    QFETCH(QString, code);
    QFETCH(QString, examForm);
    QFETCH(bool, listsEnabled);
    QFETCH(QList<bool>, boxesEnabled);
    CNotenblatt sheet = passingSheet();
    // Set before loading, because the control states are worked out when the sheet is shown.
    sheet.row(4).set(code.toStdString(), 0, examForm.toStdString());
    loadSheet(sheet);
    for (int q = 0; q < 4; ++q) {
        QCOMPARE(control<DropDownList>(form::pointsListId(4, q))->isEnabled(), listsEnabled);
        auto* box = control<QCheckBox>(form::countedBoxId(4, q));
        // A locked box stays visible, so the user can still see whether the semester counts.
        QVERIFY(!box->isHidden());
        QCOMPARE(box->isEnabled(), boxesEnabled[q]);
    }
}

void ZensioViewTest::selectionModeHidesCellsNotOfferedAndLocksMandatoryOnes()
{
    loadSheet(passingSheet());
    for (int q : {0, 1}) {
        QVERIFY(control<DropDownList>(form::pointsListId(passing::kDLit, q))->isHidden());
        QVERIFY(control<QCheckBox>(form::countedBoxId(passing::kDLit, q))->isHidden());
    }
    // These two semesters are offered but mandatory: the points can be entered, the box cannot be
    // changed.
    for (int q : {2, 3}) {
        QVERIFY(!control<DropDownList>(form::pointsListId(passing::kDLit, q))->isHidden());
        QVERIFY(!control<QCheckBox>(form::countedBoxId(passing::kDLit, q))->isEnabled());
    }
    QVERIFY(!control<QCheckBox>(form::countedBoxId(passing::kPhy, 0))->isEnabled());
    QVERIFY(control<QCheckBox>(form::countedBoxId(passing::kReli, 0))->isEnabled());
    QVERIFY(control<DropDownList>(form::pointsListId(passing::kTWEr, 1))->isHidden());
    QVERIFY(!control<DropDownList>(form::pointsListId(passing::kTWEr, 0))->isHidden());
}

void ZensioViewTest::onlyTheSportRowOffersAttestOnce()
{
    auto attestLists = [this] {
        QList<int> lists;
        for (int r = 0; r < kGridRows; ++r) {
            for (int q = 0; q < 4; ++q) {
                auto* list = control<DropDownList>(form::pointsListId(r, q));
                // A points list has 17 entries without "Attest", so the difference is the number
                // of extra ones.
                const int count = list->count() - 17;
                if (count > 0)
                    lists.append(r * 10 + count);
            }
        }
        return lists;
    };
    loadSheet(passingSheet());
    QCOMPARE(attestLists(), (QList<int>{101, 101, 101, 101}));
    CNotenblatt moved = passingSheet();
    // The entry must follow the subject and not the row: it leaves the lists of row 10 and appears
    // in those of row 13.
    CFach::swap(moved.row(passing::kSport), moved.row(13));
    loadSheet(moved);
    QCOMPARE(attestLists(), (QList<int>{131, 131, 131, 131}));
    // Loading has already added the entry, so adding it again must change nothing.
    view()->setAttestItems(CZensioView::AttestChange::Add);
    QCOMPARE(attestLists(), (QList<int>{131, 131, 131, 131}));
    CNotenblatt beyond = passingSheet();
    // With Sport in row 16, no list of the grid may keep the entry from the sheet loaded before.
    CFach::swap(beyond.row(passing::kSport), beyond.row(16));
    loadSheet(beyond);
    QVERIFY(attestLists().isEmpty());
}

void ZensioViewTest::logoShowsOnTheButton()
{
    auto* logo = control<QPushButton>(form::kLogoButton);
    QVERIFY(!logo->icon().isNull());
    // The icon grows with the form, so the expected size is taken from the current zoom factor and
    // not from a fixed value.
    QCOMPARE(logo->iconSize(), QSize(150, 70) * view()->zoom().factor());
    QVERIFY(logo->isEnabled());
}

// A class with Q_OBJECT declared in a source file needs its moc output included there, as done
// below; otherwise its meta-object code is missing when linking.
ZENSIO_QT_TEST(ZensioViewTest)
#include "ZensioViewTest.moc"
