/*
 * Tests the rule checks of a grade sheet, and the list that collects their messages, by breaking a
 * sheet that passes. A helper runs runRuleChecks on the sheet and returns the raised message
 * numbers, which are compared with the expected ones, often together with their order and
 * repetitions. Fewer than 24 counted GK semesters hold back the later checks, so many cases take
 * one semester out and bring another in. The last tests cover the sorting and the texts of the
 * message list.
 */
#include "core/RuleChecks.h"

#include "core/Evaluation.h"
#include "core/SheetEvaluation.h"
#include "tests/support/SheetFixtures.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace
{

using namespace passing;

// The numbers come in the order in which the checks raised them, neither sorted nor freed of
// repeats; {2, 1} and {1, 6, 6} are expected further down.
std::vector<int> raised(const CNotenblatt& sheet)
{
    RuleMessageList messages;
    runRuleChecks(sheet, messages);
    return messages.numbers();
}

// Semesters are indices from 0 (Q1) to 3 (Q4). A value of 0 takes them out again, which the cases
// use to keep the GK total steady.
void count(CNotenblatt& sheet, int row, std::initializer_list<int> semesters, int value = 1)
{
    for (int q : semesters)
        sheet.row(row).cell(q).setCounted(value);
}

TEST(RuleChecksTest, PassingSheetRaisesNothing)
{
    const CNotenblatt sheet = passingSheet();
    EXPECT_EQ(countCountedGk(sheet), 24);
    EXPECT_TRUE(raised(sheet).empty());
    const SheetEvaluation verdict = evaluateSheet(sheet);
    EXPECT_TRUE(verdict.passed);
    EXPECT_EQ(totalPoints(sheet), 600);
}

// expected is the complete list, so a case also fails when its change sets off a message it does
// not name.
struct BrokenRule {
    const char* name;
    std::function<void(CNotenblatt&)> breakIt;
    std::vector<int> expected;
};

TEST(RuleChecksTest, BreakingEachRuleRaisesItsMessage)
{
    const BrokenRule cases[] = {
        {"25 GK semesters", [](CNotenblatt& s) { count(s, kSport, {0}); }, {0}},
        {"23 GK semesters", [](CNotenblatt& s) { count(s, kReli, {0}, 0); }, {1}},
        {"Attest brought in, counted by the gate only",
         [](CNotenblatt& s) {
             // Reli Q1 goes out and Sport Q1 comes in, so the gate still sees 24. The Attest
             // semester brings message 2 and is then missing from the count behind message 1.
             count(s, kReli, {0}, 0);
             count(s, kSport, {0});
             points(s, kSport, {0}, 16);
         },
         {2, 1}},
        {"four Sport semesters",
         [](CNotenblatt& s) {
             // 24 - 2 - 1 + 4 = 25, hence message 0 beside the one for Sport.
             count(s, kReli, {0, 1}, 0);
             count(s, kPoWi, {1}, 0);
             count(s, kSport, {0, 1, 2, 3});
         },
         {0, 3}},
        {"0 points in a semester not brought in", [](CNotenblatt& s) { points(s, kReli, {2}, 0); }, {4}},
        {"half an additional-course block",
         [](CNotenblatt& s) {
             // One D.Lit and one Reli semester go out and two PoWi semesters come in, which keeps
             // the total at 24 and leaves the half block as the only broken rule.
             count(s, kDLit, {3}, 0);
             count(s, kPoWi, {2, 3});
             count(s, kReli, {1}, 0);
         },
         {5}},
        {"no additional courses",
         [](CNotenblatt& s) {
             count(s, kDLit, {2, 3}, 0);
             count(s, kReli, {2, 3});
         },
         {6}},
        {"no PoWi",
         [](CNotenblatt& s) {
             count(s, kPoWi, {0, 1}, 0);
             count(s, kReli, {2, 3});
         },
         {7}},
        {"one TL",
         [](CNotenblatt& s) {
             count(s, kTL, {1}, 0);
             count(s, kReli, {2});
         },
         {8}},
        {"three LK semesters under 5",
         [](CNotenblatt& s) {
             points(s, 0, {0, 1, 2}, 4);
         },
         {9}},
        {"seven GK semesters under 5",
         [](CNotenblatt& s) {
             points(s, 2, {0, 1, 2, 3}, 4);
             points(s, 3, {0, 1, 2}, 4);
         },
         {10}},
        {"two exams of 5 or more",
         [](CNotenblatt& s) {
             s.writtenExam[2] = "4";
             s.oralExam[3] = "4";
             s.oralExam[4] = "4";
         },
         {11}},
        {"no LK exam of 5 or more",
         [](CNotenblatt& s) {
             s.writtenExam[0] = "4";
             s.writtenExam[1] = "4";
         },
         {12}},
        {"LK block of 76",
         [](CNotenblatt& s) {
             // (4 * 5 + 2 * 5 + 2 * 4) * 2 = 76. Only two semesters are under 5, which leaves six
             // good ones and keeps message 9 away.
             points(s, 0, {0, 1, 2, 3}, 5);
             points(s, 1, {0, 1}, 5);
             points(s, 1, {2, 3}, 4);
         },
         {13}},
        {"GK block of 114",
         [](CNotenblatt& s) {
             // 18 counted semesters of 5 and 6 of 4 give 90 + 24 = 114. Six under 5 are still
             // accepted; the seven of the earlier case raise message 10.
             for (int r = 2; r < 20; ++r)
                 s.row(r).writeAllPoints(5);
             points(s, 2, {0, 1, 2, 3}, 4);
             points(s, 3, {0, 1}, 4);
         },
         {14}},
        {"exam block of 68",
         [](CNotenblatt& s) {
             // (5 + 5 + 5 + 1 + 1) * 4 = 68. Three exams, two of them in the LKs, still reach 5,
             // so messages 11 and 12 stay silent.
             s.writtenExam = {"5", "5", "5"};
             s.oralExam[3] = "1";
             s.oralExam[4] = "1";
         },
         {15}},
        {"a missing grade in a semester not brought in", [](CNotenblatt& s) { points(s, kTWEr, {0}, -1); }, {16}},
        {"a missing fifth exam, which also has 0 points", [](CNotenblatt& s) { s.oralExam[4] = " "; }, {16, 17}},
        {"an exam of 0 points", [](CNotenblatt& s) { s.oralExam[4] = "0"; }, {17}},
        {"PoWi replacing the additional courses",
         [](CNotenblatt& s) {
             // Four semesters go out and four come in. PoWi now counts only in Q3 and Q4, in place
             // of the D.Lit block.
             count(s, kDLit, {2, 3}, 0);
             count(s, kPoWi, {0, 1}, 0);
             count(s, kPoWi, {2, 3});
             count(s, kReli, {2, 3});
         },
         {18}},
    };
    for (const BrokenRule& c : cases) {
        SCOPED_TRACE(c.name);
        CNotenblatt sheet = passingSheet();
        c.breakIt(sheet);
        EXPECT_EQ(raised(sheet), c.expected);
        EXPECT_FALSE(evaluateSheet(sheet).passed);
    }
}

TEST(RuleChecksTest, GateAtTwentyFourSkipsTheLaterChecks)
{
    CNotenblatt sheet = passingSheet();
    points(sheet, 0, {0, 1, 2, 3}, 1);
    sheet.oralExam[4] = "0";
    // Leaves 23 counted semesters, so the low LK points and the exam of 0 points set above go
    // unreported until Reli Q1 is back.
    count(sheet, kReli, {0}, 0);
    EXPECT_EQ(raised(sheet), (std::vector<int>{1}));

    count(sheet, kReli, {0});
    const std::vector<int> withGate = raised(sheet);
    // Searched for singly, because the low LK points may raise further messages as well.
    EXPECT_NE(std::find(withGate.begin(), withGate.end(), 9), withGate.end());
    EXPECT_NE(std::find(withGate.begin(), withGate.end(), 17), withGate.end());
}

TEST(RuleChecksTest, TwoAttestSemestersRaiseMessageTwoTwiceAndStillPassTheGate)
{
    CNotenblatt sheet = passingSheet();
    count(sheet, kReli, {0, 1}, 0);
    count(sheet, kSport, {0, 1});
    points(sheet, kSport, {0, 1}, 16);
    // The exam of 0 points is a probe: message 17 at the end of the list shows that the later
    // checks ran, although message 1 was raised too.
    sheet.writtenExam[0] = "0";
    EXPECT_EQ(countCountedGk(sheet), 24);
    EXPECT_EQ(raised(sheet), (std::vector<int>{2, 2, 1, 17}));
}

TEST(RuleChecksTest, PoWiAsExamSubjectWithoutBlockRaisesSixTwice)
{
    CNotenblatt sheet = passingSheet();
    // Brings PoWi into row 3, the fourth exam subject. The exam forms are then set by hand so that
    // the oral form stands in row 3 and not in PoWi's old row.
    CFach::swap(sheet.row(3), sheet.row(kPoWi));
    sheet.row(3).setExamForm("Mündlich");
    sheet.row(kPoWi).setExamForm("false");
    count(sheet, kDLit, {2, 3}, 0);
    count(sheet, 3, {2, 3}, 0);
    EXPECT_EQ(raised(sheet), (std::vector<int>{1, 6, 6}));
}

TEST(RuleChecksTest, AdditionalCourseConditions)
{
    // Each case gives the additional course, a possible TW-Pr project and the PoWi semesters that
    // count. The GK total is not balanced: 24 less two D.Lit and two PoWi semesters is 20, and a
    // case adds at most three. Messages 6 and 18 thus appear below 24 too, and only the numbers of
    // interest are looked at.
    const struct {
        const char* name;
        const char* additional; // nullptr: no additional-course row
        std::vector<int> additionalCounted;
        bool twProject;
        std::vector<int> powiCounted;
        bool raisesSix;
        bool raisesEighteen;
    } cases[] = {
        {"no block, PoWi Q3 Q4 and Q1", nullptr, {}, false, {0, 2, 3}, false, false},
        {"no block, PoWi Q3 Q4 only", nullptr, {}, false, {2, 3}, true, false},
        {"no block, project and PoWi Q2 Q4", nullptr, {}, true, {1, 3}, false, false},
        {"no block, project and PoWi Q4 only", nullptr, {}, true, {3}, true, false},
        {"scenic block Q2 Q3", "Sze.In", {1, 2}, false, {0}, false, false},
        {"scenic course not brought in", "Sze.In", {}, false, {0}, true, false},
        {"project replaces one PoWi", "D.Lit", {}, true, {0, 3}, false, false},
        {"project and late PoWi only", "D.Lit", {}, true, {3}, false, true},
        {"old newspaper course block", "SchZ", {2, 3}, false, {0}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CNotenblatt sheet = passingSheet();
        // An empty row removes D.Lit altogether, so the cases with nullptr have no additional
        // course that could be found.
        sheet.row(kDLit) = CFach();
        if (c.additional != nullptr) {
            sheet.row(kDLit).setCode(c.additional);
            for (int q : c.additionalCounted)
                sheet.row(kDLit).cell(q).setCounted(1);
        }
        if (c.twProject) {
            sheet.row(12).setCode("TW-Pr");
            sheet.row(12).cell(1).setCounted(1);
        }
        sheet.row(kPoWi).setAllCounted(0);
        for (int q : c.powiCounted)
            sheet.row(kPoWi).cell(q).setCounted(1);
        const std::vector<int> numbers = raised(sheet);
        EXPECT_EQ(std::count(numbers.begin(), numbers.end(), 6) > 0, c.raisesSix);
        EXPECT_EQ(std::count(numbers.begin(), numbers.end(), 18) > 0, c.raisesEighteen);
        EXPECT_EQ(std::count(numbers.begin(), numbers.end(), 5), 0);
    }
}

TEST(RuleChecksTest, BllRowMayStayBlankAndAdditionalOralExamsMayStayEmpty)
{
    CNotenblatt sheet = passingSheet();
    sheet.row(4).setExamForm("BLL");
    // Blank grades raise message 16 elsewhere, but not in the row of a BLL exam. The blank second
    // oral exam is an additional one and may be missing too.
    points(sheet, 4, {0, 1, 2, 3}, -1);
    sheet.oralExam[1] = " ";
    EXPECT_TRUE(raised(sheet).empty());
}

TEST(RuleChecksTest, ThirdExamOfWrittenFourAndOralSevenHasFivePoints)
{
    CNotenblatt sheet = passingSheet();
    sheet.writtenExam[2] = "4";
    sheet.oralExam[2] = "7";
    sheet.oralExam[3] = "4";
    sheet.oralExam[4] = "4";
    // Written points count twice: (2 * 4 + 7) / 3 = 5. This makes the third exam the third one to
    // reach 5 beside the two LKs, so message 11 is not raised. examPoints takes the exam number
    // from 1, while the arrays start at 0.
    EXPECT_FLOAT_EQ(examPoints(sheet, 3), 5.0f);
    EXPECT_TRUE(raised(sheet).empty());
}

TEST(RuleMessageListTest, SortsAfterRemovingUnderscoresAndKeepsDuplicates)
{
    RuleMessageList list;
    list.addRuleMessage(RuleMessage::GkBlockUnder120);
    list.addRuleMessage(RuleMessage::SixLkOverFive);
    list.addRuleMessage(RuleMessage::TwoAdditionalCourses);
    list.addRuleMessage(RuleMessage::TwoAdditionalCourses);
    list.addRuleMessage(RuleMessage::TooMuchSport);
    EXPECT_TRUE(list.messageAdded());
    // The order is that of the texts and not of the message numbers or of adding; "Es dürfen"
    // comes before "Es müssen". The message added twice is listed twice.
    EXPECT_EQ(list.sortedTexts(), (std::vector<std::string>{
                                      "Es dürfen  maximal 3 GKs Sport eingebracht werden!",
                                      "Es müssen mindestens 6 LKs über 5 Punkten sein !",
                                      "In den GKs müssen 120 Punkte erreicht werden!",
                                      "Sie müssen zwei Zusatzkurse einbringen !",
                                      "Sie müssen zwei Zusatzkurse einbringen !",
                                  }));
    list.clear();
    EXPECT_TRUE(list.sortedTexts().empty());
}

TEST(RuleMessageListTest, NoStoredTextShowsAnUnderscore)
{
    for (int number = 0; number < kRuleMessageCount; ++number)
        EXPECT_EQ(withoutUnderscores(storedRuleMessage(number)).find('_'), std::string::npos);
    EXPECT_EQ(withoutUnderscores(storedRuleMessage(0)), "Sie haben zu viele GKs eingebracht, bitte wählen sie 24!");
}

} // namespace
