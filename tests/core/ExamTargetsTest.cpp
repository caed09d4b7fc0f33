/*
 * Checks what a sheet still needs: which exams are open, the smallest equal points in them for
 * each grade, the distance to the next grade, and what an additional oral could bring. The cases
 * start mostly from one passing sheet of 600 points, changed by small functions, so each expected
 * number can be worked out from that total. The single functions are tested first, then
 * examTargets, which brings their answers together. Grades are whole tenths here, 23 for 2.3, and
 * an empty optional means that the aim cannot be reached or does not apply.
 */
#include "core/ExamTargets.h"

#include "core/Evaluation.h"
#include "core/SheetEvaluation.h"
#include "tests/support/ExampleSheets.h"
#include "tests/support/SheetFixtures.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <utility>
#include <vector>

namespace
{

// The passing sheet has 10 points everywhere: LK block 160, GK block 240, each exam 40 of the
// exam block's 200, a total of 600 and the grade 2.3.
using Change = std::function<void(CNotenblatt&)>;

CNotenblatt changed(const Change& change)
{
    CNotenblatt sheet = passingSheet();
    change(sheet);
    return sheet;
}

// Exam numbers count from 1. Exams 1 to 3 wait for their written result and the others for their
// oral, so blanking the oral of exam 1 would not open it.
void openExams(CNotenblatt& sheet, std::initializer_list<int> exams)
{
    for (int i : exams) {
        const auto at = static_cast<std::size_t>(i - 1);
        (i <= 3 ? sheet.writtenExam.at(at) : sheet.oralExam.at(at)) = " ";
    }
}

// Two points in every LK semester: the LK block stays under 80 whatever the exams bring.
void ruinLks(CNotenblatt& sheet)
{
    // Eight semesters of 2 points, doubled, make an LK block of 32.
    sheet.row(0).writeAllPoints(2);
    sheet.row(1).writeAllPoints(2);
}

// This must match the rule text of the evaluation character for character, because the blocking
// rule is compared as a whole.
constexpr const char* kSixLkRule = "Es müssen mindestens 6 LKs über 5 Punkten sein !";

TEST(ExamTargetsTest, OpenExamsAreTheAwaitedResults)
{
    const struct {
        const char* name;
        Change change;
        std::vector<int> open;
    } cases[] = {
        {"all entered, additional orals blank", [](CNotenblatt&) {}, {}},
        {"one written", [](CNotenblatt& s) { openExams(s, {2}); }, {2}},
        {"written open beside an entered additional oral",
         [](CNotenblatt& s) {
             openExams(s, {1});
             // An additional oral does not replace the missing written result, so exam 1 stays
             // open.
             s.oralExam[0] = "12";
         },
         {1}},
        {"both orals",
         [](CNotenblatt& s) {
             openExams(s, {4, 5});
         },
         {4, 5}},
        {"four",
         [](CNotenblatt& s) {
             openExams(s, {1, 2, 3, 4});
         },
         {1, 2, 3, 4}},
        {"all five",
         [](CNotenblatt& s) {
             openExams(s, {1, 2, 3, 4, 5});
         },
         {1, 2, 3, 4, 5}},
    };
    // The leading :: selects the tested function, not the helper of the same name above, which
    // blanks results.
    for (const auto& c : cases)
        EXPECT_EQ(::openExams(changed(c.change)), c.open) << c.name;
}

TEST(ExamTargetsTest, UniformTargetIsTheSmallestPointsForEachGrade)
{
    // Only the grades named are checked; a missing value means no points reach that grade.
    using Expected = std::vector<std::pair<int, std::optional<int>>>;
    const struct {
        const char* name;
        Change change;
        Expected expected;
    } cases[] = {
        // 560 + 4p; an exam of 0 points never passes.
        {"one open",
         [](CNotenblatt& s) { openExams(s, {5}); },
         {{21, std::nullopt}, {22, 12}, {23, 8}, {24, 3}, {25, 1}, {40, 1}}},
        // 520 + 8p
        {"two open",
         [](CNotenblatt& s) {
             // For 2.3 the total must reach 589: 8 points give 584 and 9 give 592. For 4.0 the
             // total would do even with 0 points, but an exam of 0 fails the sheet.
             openExams(s, {4, 5});
         },
         {{20, std::nullopt}, {21, 14}, {23, 9}, {30, 1}, {40, 1}}},
        // 480 + 12p; the LK exam rule needs 5 points.
        {"three open",
         [](CNotenblatt& s) {
             // For 2.5 the total must reach 553: 6 points give 552, one short, and 7 give 564. For
             // 4.0 the LK exam rule decides, not the total.
             openExams(s, {1, 2, 3});
         },
         {{19, std::nullopt}, {20, 14}, {25, 7}, {26, 5}, {40, 5}}},
        // 440 + 16p
        {"four open",
         [](CNotenblatt& s) {
             // With 15 points the total is 680, just past the 679 where 1.8 starts; 1.7 would need
             // 697.
             openExams(s, {1, 2, 3, 4});
         },
         {{17, std::nullopt}, {18, 15}, {40, 5}}},
        // 400 + 20p
        {"five open",
         [](CNotenblatt& s) {
             // At 5 points the total is 500, which already gives 2.8, so the poorer grades need
             // the same 5 points.
             openExams(s, {1, 2, 3, 4, 5});
         },
         {{10, std::nullopt}, {16, std::nullopt}, {17, 15}, {20, 13}, {28, 5}, {30, 5}, {40, 5}}},
        // The entered oral of 15 makes exam 1 (2p + 15) / 3: 0 points already pass.
        {"written open beside an entered oral",
         [](CNotenblatt& s) {
             openExams(s, {1});
             // With p = 10 the exam is worth 4 * 35 / 3 = 46 and the total is 606; with p = 11 it
             // is worth 49, and 609 reaches 2.2.
             s.oralExam[0] = "15";
         },
         {{21, std::nullopt}, {22, 11}, {24, 0}, {40, 0}}},
        {"cannot pass",
         [](CNotenblatt& s) {
             openExams(s, {3, 4});
             ruinLks(s);
         },
         {{10, std::nullopt}, {30, std::nullopt}, {40, std::nullopt}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<UniformTarget> targets = uniformTargets(changed(c.change));
        // The list has an entry for each tenth from 1.0 to 4.0, reachable or not. The lookup by
        // grade - 10 below relies on this size and order, so a wrong size ends the test here.
        ASSERT_EQ(targets.size(), 31u);
        for (std::size_t n = 0; n < targets.size(); ++n)
            EXPECT_EQ(targets[n].grade, 10 + static_cast<int>(n));
        for (const auto& [grade, points] : c.expected)
            EXPECT_EQ(targets[static_cast<std::size_t>(grade - 10)].points, points) << "grade " << grade;
    }
    EXPECT_TRUE(uniformTargets(passingSheet()).empty()) << "nothing open, nothing to aim for";
}

TEST(ExamTargetsTest, PointsToTheNextGrade)
{
    const struct {
        const char* name;
        CNotenblatt sheet;
        std::optional<int> expected;
    } cases[] = {
        {"600 give 2.3, 2.2 starts at 607", passingSheet(), 7},
        {"606, just below 2.2", changed([](CNotenblatt& s) {
             s.oralExam[4] = "11";
             s.row(2).cell(0).writePoints(12);
         }),
         1},
        {"607, just into 2.2; 2.1 starts at 625", changed([](CNotenblatt& s) {
             s.oralExam[4] = "11";
             // The 11 adds 4 points and the 13 adds 3, so the total is 607, the lowest of its
             // band. The next grade is then a full band of 18 points away.
             s.row(2).cell(0).writePoints(13);
         }),
         18},
        {"640 give 2.1, 2.0 starts at 643", annaBergerPassed(), 3},
        {"1.0 has nothing better", changed([](CNotenblatt& s) {
             for (CFach& row : s.rows)
                 row.writeAllPoints(15);
             // With 900 points the grade is already 1.0, so the answer is empty rather than 0.
             s.writtenExam = {"15", "15", "15"};
             s.oralExam = {" ", " ", " ", "15", "15"};
         }),
         std::nullopt},
        {"a failed sheet has no grade to improve", benSchmidtFailed(), std::nullopt},
        {"open exams fail the sheet", changed([](CNotenblatt& s) { openExams(s, {5}); }), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pointsToNextGrade(c.sheet), c.expected) << c.name;
}

TEST(ExamTargetsTest, AdditionalOralToPassOrToImprove)
{
    const struct {
        const char* name;
        CNotenblatt sheet;
        // After the exam number come the points needed to pass, then those needed for the next
        // grade. Only the first can be set for a failed sheet and only the second for a passed
        // one.
        std::vector<OralTarget> expected;
    } cases[] = {
        // 2.3 at 600; even an oral of 15 adds only 6 points, one short of 2.2.
        {"no oral improves",
         passingSheet(),
         {{1, std::nullopt, std::nullopt}, {2, std::nullopt, std::nullopt}, {3, std::nullopt, std::nullopt}}},
        // 620 give 2.2. Beside a written 15 an oral can only keep or lower the exam; beside a
        // written 10 an oral of 14 makes (20 + 14) / 3 and 625 points, 2.1.
        {"an oral that can only lower",
         changed([](CNotenblatt& s) { s.writtenExam[0] = "15"; }),
         {{1, std::nullopt, std::nullopt}, {2, std::nullopt, 14}, {3, std::nullopt, 14}}},
        // Both LK exams under 5: (2 * 4 + 7) / 3 is 5.
        {"the LK exam rule",
         changed([](CNotenblatt& s) {
             // An oral of 6 would leave the exam at 14 / 3, still below 5. Exam 3 is no LK exam,
             // so an oral there cannot satisfy the rule.
             s.writtenExam = {"4", "4", "10"};
         }),
         {{1, 7, std::nullopt}, {2, 7, std::nullopt}, {3, std::nullopt, std::nullopt}}},
        // Written 4 and 3: (2 * 3 + 9) / 3 is 5.
        {"the failed example",
         benSchmidtFailed(),
         {{1, 7, std::nullopt}, {2, 9, std::nullopt}, {3, std::nullopt, std::nullopt}}},
        {"entered orals and open written exams are left out",
         changed([](CNotenblatt& s) {
             // Exam 2 already has its oral and exam 3 has no written result, which leaves exam 1.
             // Its values stay empty because the open exam fails the sheet whatever that oral
             // brings.
             s.oralExam[1] = "9";
             openExams(s, {3});
         }),
         {{1, std::nullopt, std::nullopt}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(oralTargets(c.sheet), c.expected) << c.name;
}

TEST(ExamTargetsTest, BlockingRuleWhenPassingIsOutOfReach)
{
    const struct {
        const char* name;
        CNotenblatt sheet;
        bool possible;
        const char* rule;
    } cases[] = {
        {"passes", passingSheet(), true, ""},
        {"open exams can still pass", changed([](CNotenblatt& s) {
             openExams(s, {1, 2});
         }),
         true, ""},
        {"an oral can still pass", benSchmidtFailed(), true, ""},
        {"open exams cannot help", changed([](CNotenblatt& s) {
             openExams(s, {1, 2, 3, 4, 5});
             ruinLks(s);
         }),
         false, kSixLkRule},
        {"no oral can help", changed(ruinLks), false, kSixLkRule},
        {"no oral left", changed([](CNotenblatt& s) {
             ruinLks(s);
             // With all orals entered there is no additional oral left to try, and the rule must
             // still be named.
             s.oralExam = {"10", "10", "10", "10", "10"};
         }),
         false, kSixLkRule},
    };
    for (const auto& c : cases) {
        const ExamTargets targets = examTargets(c.sheet);
        EXPECT_EQ(targets.passingPossible, c.possible) << c.name;
        // The rule is compared in the passable cases too, where it has to be empty.
        EXPECT_EQ(targets.blockingRule, c.rule) << c.name;
    }
}

TEST(ExamTargetsTest, AllTogetherForOneSheet)
{
    const ExamTargets targets = examTargets(annaBergerPassed());
    EXPECT_TRUE(targets.open.empty());
    EXPECT_TRUE(targets.passed);
    EXPECT_EQ(targets.grade, 21);
    // The total is 640 and 2.0 starts at 643.
    EXPECT_EQ(targets.toNextGrade, 3);
    EXPECT_TRUE(targets.uniform.empty());
    // Exam 3 has its additional oral already.
    ASSERT_EQ(targets.oral.size(), 2u);
    EXPECT_EQ(targets.oral[0].exam, 1);
    EXPECT_EQ(targets.oral[1].exam, 2);
    EXPECT_TRUE(targets.passingPossible);
}

TEST(ExamTargetsTest, GradeTexts)
{
    EXPECT_EQ(gradeTenthsText(10, ','), "1,0");
    EXPECT_EQ(gradeTenthsText(23, ','), "2,3");
    EXPECT_EQ(gradeTenthsText(40, '.'), "4.0");
    // 2.1 has no exact float value, so this guards against the tenths coming out as 20.
    EXPECT_EQ(gradeTenths(averageGrade(640)), 21);
    // A total of 0 has no grade, and 0 tenths stands for that.
    EXPECT_EQ(gradeTenths(averageGrade(0)), 0);
}

} // namespace
