#include "core/Evaluation.h"
#include "core/ExamTargets.h"
#include "core/SheetEvaluation.h"
#include "tests/support/ExampleSheets.h"
#include "tests/support/SheetFixtures.h"

#include <gtest/gtest.h>
#include <random>

namespace
{

// Sheets near a pass: the fixtures' courses with fresh points, some exams open, some additional
// orals taken.
class RandomExamSheets
{
public:
    explicit RandomExamSheets(unsigned seed) : m_random(seed) {}

    CNotenblatt next()
    {
        const CNotenblatt fixtures[] = {passingSheet(), annaBergerPassed(), benSchmidtFailed()};
        CNotenblatt sheet = fixtures[pick(3)];
        for (CFach& row : sheet.rows) {
            for (CHalbjahr& cell : row.cells()) {
                if (cell.offered() != 0)
                    cell.writePoints(points());
            }
        }
        // About half the sheets wait for no exam, so that the grade and the additional orals count.
        const bool examsOpen = pick(2) == 0;
        for (int i = 1; i <= CNotenblatt::kExamSubjects; ++i) {
            const auto at = static_cast<std::size_t>(i - 1);
            const std::string result = examsOpen && pick(2) == 0 ? " " : std::to_string(points());
            (i <= 3 ? sheet.writtenExam.at(at) : sheet.oralExam.at(at)) = result;
            if (i <= 3)
                sheet.oralExam.at(at) = pick(4) == 0 ? std::to_string(points()) : " ";
        }
        return sheet;
    }

private:
    // Mostly enough to pass, now and then anything.
    int points() { return pick(20) == 0 ? pick(16) : 3 + pick(13); }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    std::mt19937 m_random;
};

bool passesWithin(const CNotenblatt& sheet, int grade)
{
    const SheetEvaluation evaluation = evaluateSheet(sheet);
    return evaluation.passed && gradeTenths(evaluation.figures.grade) <= grade;
}

CNotenblatt withOral(CNotenblatt sheet, int exam, int points)
{
    sheet.oralExam.at(static_cast<std::size_t>(exam - 1)) = std::to_string(points);
    return sheet;
}

// Every answer holds, and one point less does not: the answers are the smallest.
TEST(ExamTargetsPropertyTest, OnePointLessIsNotEnough)
{
    RandomExamSheets random(20250301u);
    int uniformAnswers = 0, nextGradeAnswers = 0, oralAnswers = 0;
    for (int n = 0; n < 150 && !testing::Test::HasFailure(); ++n) {
        const CNotenblatt sheet = random.next();
        const ExamTargets targets = examTargets(sheet);
        SCOPED_TRACE("sheet " + std::to_string(n));

        for (const UniformTarget& target : targets.uniform) {
            if (!target.points) {
                EXPECT_FALSE(passesWithin(withOpenExams(sheet, 15), target.grade)) << "grade " << target.grade;
                continue;
            }
            ++uniformAnswers;
            const int p = *target.points;
            EXPECT_TRUE(passesWithin(withOpenExams(sheet, p), target.grade)) << "grade " << target.grade;
            if (p > 0) {
                EXPECT_FALSE(passesWithin(withOpenExams(sheet, p - 1), target.grade)) << "grade " << target.grade;
            }
        }

        if (targets.toNextGrade) {
            ++nextGradeAnswers;
            const int total = evaluateSheet(sheet).figures.total;
            EXPECT_EQ(gradeTenths(averageGrade(total + *targets.toNextGrade)), targets.grade - 1);
            EXPECT_EQ(gradeTenths(averageGrade(total + *targets.toNextGrade - 1)), targets.grade);
        }

        // Passing at all is passing with 4.0 or better.
        const int aim = targets.passed ? targets.grade - 1 : kWorstPassingGrade;
        for (const OralTarget& oral : targets.oral) {
            const std::optional<int> found = targets.passed ? oral.nextGrade : oral.pass;
            EXPECT_FALSE(targets.passed ? oral.pass.has_value() : oral.nextGrade.has_value());
            if (!found)
                continue;
            ++oralAnswers;
            EXPECT_TRUE(passesWithin(withOral(sheet, oral.exam, *found), aim)) << "exam " << oral.exam;
            if (*found > 0) {
                EXPECT_FALSE(passesWithin(withOral(sheet, oral.exam, *found - 1), aim)) << "exam " << oral.exam;
            }
        }
    }
    // The sheets must often have something to aim for, of every kind.
    EXPECT_GT(uniformAnswers, 400);
    EXPECT_GT(nextGradeAnswers, 20);
    EXPECT_GT(oralAnswers, 20);
}

} // namespace
