/*
 * Checks what a raised rule message points at in the sheet, and the sentence that explains it. The
 * table breaks a passing sheet, makes sure that evaluateSheet really raises the message, and then
 * compares the result of ruleMessageFocus. Further tests cover missing exam grades, two badly
 * broken sheets and the way back from a displayed text to its message. Cells use indices from 0,
 * whereas exams and exam entries are numbered from 1.
 */
#include "core/RuleMessageFocus.h"

#include "core/SheetEvaluation.h"
#include "tests/support/SheetFixtures.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace
{

using namespace passing;

// An empty cells list means that the cells are not checked in this case, but empty exams and
// fields are compared and must be empty. Each cell is a pair of sheet row and semester index.
struct FocusCase {
    const char* name;
    std::function<void(CNotenblatt&)> breakIt;
    RuleMessage message;
    std::vector<SemesterCell> cells;
    std::vector<int> exams;
    std::vector<ResultField> fields;
    std::string explanation;
};

TEST(RuleMessageFocusTest, NamesTheCellsAndNumbersOfEachRaisedMessage)
{
    const FocusCase cases[] = {
        {"four LK semesters under 5",
         [](CNotenblatt& s) {
             points(s, 0, {0, 1, 2, 3}, 3);
         },
         RuleMessage::SixLkOverFive,
         {{0, 0}, {0, 1}, {0, 2}, {0, 3}},
         {},
         {},
         "Nur 4 von 8 LK-Halbjahren haben 5 oder mehr Punkte; nötig sind 6."},
        {"both LK exams under 5",
         [](CNotenblatt& s) {
             s.writtenExam[0] = "4";
             s.writtenExam[1] = "2";
         },
         RuleMessage::LkExamOverFive,
         {},
         {1, 2},
         {},
         "Keine LK-Prüfung hat 5 oder mehr Punkte (1. LK: 4, 2. LK: 2); eine muss es haben."},
        {"an oral exam weighs into the average",
         [](CNotenblatt& s) {
             // Written points count twice: (2 * 4 + 5) / 3 = 4.33, shown as 4,3 with a decimal
             // comma. The second LK has no oral exam and shows its whole number 1 without
             // decimals.
             s.writtenExam[0] = "4";
             s.oralExam[0] = "5";
             s.writtenExam[1] = "1";
         },
         RuleMessage::LkExamOverFive,
         {},
         {1, 2},
         {},
         "Keine LK-Prüfung hat 5 oder mehr Punkte (1. LK: 4,3, 2. LK: 1); eine muss es haben."},
        {"a grade missing points at the first empty cell",
         [](CNotenblatt& s) {
             // Two grades are missing, but only one cell is expected. TL is named although its gap
             // is in Q3 and that of Sport in Q1, so the search does not go semester by semester.
             s.row(kTL).cell(2).setPointsText(" ");
             s.row(kSport).cell(0).setPointsText(" ");
         },
         RuleMessage::GradeMissing,
         {{kTL, 2}},
         {},
         {},
         "In TL Q3 fehlt die Note."},
        {"four Sport semesters",
         [](CNotenblatt& s) {
             // This brings the GK total to 28, so the message about too many GKs is raised as
             // well; the case looks only at the focus for Sport.
             for (int q : {0, 1, 2, 3})
                 s.row(kSport).cell(q).setCounted(1);
         },
         RuleMessage::TooMuchSport,
         {{kSport, 0}, {kSport, 1}, {kSport, 2}, {kSport, 3}},
         {},
         {},
         "4 Sport-Halbjahre sind eingebracht; höchstens 3 sind erlaubt."},
        {"zero points",
         [](CNotenblatt& s) { points(s, kReli, {2}, 0); },
         RuleMessage::ZeroPoints,
         {{kReli, 2}},
         {},
         {},
         "0 Punkte in Reli Q3; kein Kurs darf 0 Punkte haben."},
        {"one GK too many",
         [](CNotenblatt& s) { s.row(kSport).cell(0).setCounted(1); },
         RuleMessage::TooManyGk,
         {},
         {},
         {ResultField::GkCount},
         "25 GK-Halbjahre sind eingebracht; erlaubt sind genau 24."},
        {"exam block under 100",
         [](CNotenblatt& s) {
             // (5 + 5 + 5 + 5 + 4) * 4 = 96. The blank oral entries of the first three exams are
             // additional ones and do not lower the points.
             s.writtenExam = {"5", "5", "5"};
             s.oralExam = {" ", " ", " ", "5", "4"};
         },
         RuleMessage::ExamBlockUnder100,
         {},
         {1, 2, 3, 4, 5},
         {ResultField::ExamBlock},
         "In den Prüfungen sind 96 Punkte erreicht; nötig sind 100."},
        {"GK block under 120",
         [](CNotenblatt& s) {
             // The 24 counted semesters have 4 points each, 24 * 4 = 96. Rows without an earlier
             // grade get points too, but only counted semesters enter the sum.
             for (int r = 2; r < CNotenblatt::kRows; ++r)
                 points(s, r, {0, 1, 2, 3}, 4);
         },
         RuleMessage::GkBlockUnder120,
         {},
         {},
         {ResultField::GkBlockSum},
         "Im GK-Block sind 96 Punkte erreicht; nötig sind 120."},
    };
    for (const FocusCase& c : cases) {
        SCOPED_TRACE(c.name);
        CNotenblatt sheet = passingSheet();
        c.breakIt(sheet);
        const SheetEvaluation evaluation = evaluateSheet(sheet);
        // Guards the case itself: a focus for a message that the sheet does not raise would prove
        // little. As an ASSERT it ends the whole test, so later cases do not run after a failure
        // here.
        ASSERT_NE(std::find(evaluation.raised.begin(), evaluation.raised.end(), ruleMessageNumber(c.message)),
                  evaluation.raised.end());
        const RuleMessageFocus focus = ruleMessageFocus(sheet, c.message);
        // Cases that leave the cells open, such as the block sums, skip this comparison, so cells
        // returned there go unnoticed.
        if (!c.cells.empty()) {
            EXPECT_EQ(focus.cells, c.cells);
        }
        EXPECT_EQ(focus.exams, c.exams);
        EXPECT_EQ(focus.fields, c.fields);
        EXPECT_EQ(focus.explanation, c.explanation);
    }
}

TEST(RuleMessageFocusTest, AMissingExamPointsAtItsOneEntry)
{
    CNotenblatt sheet = passingSheet();
    sheet.writtenExam[2] = " ";
    RuleMessageFocus focus = ruleMessageFocus(sheet, RuleMessage::GradeMissing);
    // A missing grade names the single input field, written or oral, and not the exam as a whole.
    // Index 2 of the array is exam 3.
    EXPECT_EQ(focus.writtenEntries, std::vector<int>{3});
    EXPECT_TRUE(focus.oralEntries.empty());
    EXPECT_EQ(focus.explanation, "In der 3. Prüfung (Mat) fehlt die Note.");

    // Starts from a fresh sheet, because the written gap would otherwise still be there and could
    // be reported first.
    sheet = passingSheet();
    sheet.oralExam[4] = " ";
    focus = ruleMessageFocus(sheet, RuleMessage::GradeMissing);
    EXPECT_EQ(focus.oralEntries, std::vector<int>{5});
    EXPECT_EQ(focus.explanation, "In der 5. Prüfung (Eng) fehlt die Note.");
}

// Whatever breaks, every raised message explains itself and points at something.
TEST(RuleMessageFocusTest, EveryRaisedMessageOfAnEmptyishSheetHasAFocus)
{
    std::vector<CNotenblatt> sheets;
    // The first sheet has neither grades nor counted semesters but keeps its exams; the second has
    // 1 point throughout and exams of 0. Between them they raise messages about missing entries as
    // well as about low points.
    CNotenblatt empty = passingSheet();
    for (CFach& row : empty.rows) {
        for (int q : {0, 1, 2, 3}) {
            row.cell(q).setPointsText(" ");
            row.cell(q).setCounted(0);
        }
    }
    sheets.push_back(empty);
    CNotenblatt low = passingSheet();
    for (CFach& row : low.rows)
        row.writeAllPoints(1);
    low.writtenExam = {"0", "0", "0"};
    low.oralExam = {" ", " ", " ", "0", "0"};
    sheets.push_back(low);
    for (const CNotenblatt& sheet : sheets) {
        const SheetEvaluation evaluation = evaluateSheet(sheet);
        EXPECT_FALSE(evaluation.raised.empty());
        // The raised numbers are converted back to RuleMessage, so no list of messages has to be
        // kept here.
        for (int number : evaluation.raised) {
            SCOPED_TRACE(number);
            const RuleMessageFocus focus = ruleMessageFocus(sheet, static_cast<RuleMessage>(number));
            EXPECT_FALSE(focus.explanation.empty());
            // Which of the five lists is filled depends on the message; at least one must be, or
            // the message would have nothing to point at.
            EXPECT_FALSE(focus.cells.empty() && focus.exams.empty() && focus.fields.empty() &&
                         focus.writtenEntries.empty() && focus.oralEntries.empty());
        }
    }
}

TEST(RuleMessageFocusTest, EveryListTextLeadsBackToItsMessage)
{
    for (int number = 0; number < kRuleMessageCount; ++number) {
        RuleMessage message{};
        // The text is looked up in its displayed form, without underscores. The way back works
        // only while no two messages have the same text in that form.
        ASSERT_TRUE(ruleMessageFromText(withoutUnderscores(storedRuleMessage(number)), message));
        EXPECT_EQ(ruleMessageNumber(message), number);
    }
    RuleMessage message{};
    // A text that belongs to no message has to be refused with false.
    EXPECT_FALSE(ruleMessageFromText("Alles gut", message));
}

} // namespace
