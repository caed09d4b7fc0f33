#include "core/BestCountedChoice.h"
#include "core/ExamTargets.h"
#include "core/KurswahlPruefen.h"
#include "core/KurswahlUebernehmen.h"
#include "core/PflichtHalbjahre.h"
#include "core/SheetEvaluation.h"
#include "core/SheetReset.h"
#include "core/SubjectCodes.h"
#include "core/UniformPlan.h"
#include "tests/support/RandomChoices.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace
{

// A place that waits for points: a semester cell, or an exam subject (row -1, q the subject).
struct Place {
    int row = -1;
    int q = 0;
};

// Sheets of random accepted choices, entered near a pass, with 1 to 60 places blanked again.
class RandomOpenSheets
{
public:
    explicit RandomOpenSheets(unsigned seed) : m_choices(seed), m_random(seed + 1) {}

    struct Sheet {
        CNotenblatt sheet;
        std::vector<Place> open;
    };

    Sheet next()
    {
        Kurswahl wahl = m_choices.next();
        while (!KurswahlPruefen(wahl, PflichtHalbjahreZaehlen(wahl).pflichtAnzahl).accepted())
            wahl = m_choices.next();
        Sheet made;
        CNotenblatt& sheet = made.sheet;
        resetSheet(sheet);
        KurswahlUebernehmen(wahl, sheet);
        m_choices.fillIn(sheet);
        extraCourses(sheet);
        // A strong or a weak student: the entries run from low to high, now and then anything.
        const int low = pick(5);
        const int high = pick(2) == 0 ? 15 : 7 + pick(9);
        const auto points = [&] { return pick(15) == 0 ? pick(16) : low + pick(high - low + 1); };
        for (CFach& row : sheet.rows) {
            for (CHalbjahr& cell : row.cells()) {
                // The form hides the boxes of cells that are not offered; none of them is ticked.
                cell.setCounted(cell.offered() != 0 ? cell.counted() : 0);
                cell.writePoints(row.code() == code::kSport && pick(30) == 0 ? CHalbjahr::kAttest : points());
            }
        }
        for (int i = 1; i <= CNotenblatt::kExamSubjects; ++i)
            examText(sheet, i) = std::to_string(points());

        std::vector<Place> places = placesOf(sheet);
        std::shuffle(places.begin(), places.end(), m_random);
        const int wanted = 1 + pick(60);
        places.resize(std::min(places.size(), static_cast<std::size_t>(wanted)));
        for (const Place& place : places)
            write(sheet, place, " ");
        made.open = places;
        return made;
    }

    static std::string& examText(CNotenblatt& sheet, int i)
    {
        const auto at = static_cast<std::size_t>(i - 1);
        return i <= 3 ? sheet.writtenExam.at(at) : sheet.oralExam.at(at);
    }

    static void write(CNotenblatt& sheet, const Place& place, const std::string& text)
    {
        if (place.row < 0)
            examText(sheet, place.q) = text;
        else
            sheet.row(place.row).cell(place.q).setPointsText(text);
    }

private:
    // Every offered cell with a grade, except the copy of an LK that holds the special learning
    // achievement, whose lists the form disables, and the five exams.
    static std::vector<Place> placesOf(const CNotenblatt& sheet)
    {
        std::vector<Place> places;
        const CFach& fifth = sheet.row(4);
        const bool lkCopy = fifth.examForm() == examform::kBLL &&
                            (fifth.code() == sheet.row(0).code() || fifth.code() == sheet.row(1).code());
        for (int r = 0; r < CNotenblatt::kRows; ++r) {
            for (int q = 0; q < 4; ++q) {
                const CHalbjahr& cell = sheet.row(r).cell(q);
                if (cell.offered() != 0 && cell.readPoints() != CHalbjahr::kAttest && !(r == 4 && lkCopy))
                    places.push_back({r, q});
            }
        }
        for (int i = 1; i <= CNotenblatt::kExamSubjects; ++i)
            places.push_back({-1, i});
        return places;
    }

    // An older file may hold further basic courses in the empty rows, also beyond the grid.
    void extraCourses(CNotenblatt& sheet)
    {
        if (pick(3) != 0)
            return;
        const char* codes[] = {"Inf", "Ku", "Mu", "Span", "Phil"};
        int added = 1 + pick(5);
        for (int r = 5; r < CNotenblatt::kRows && added > 0; ++r) {
            CFach& row = sheet.row(r);
            if (row.code() != code::kNB)
                continue;
            row.set(codes[added - 1], 0, examform::kNone);
            for (CHalbjahr& cell : row.cells())
                cell.setOffered(1);
            --added;
        }
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    RandomChoices m_choices;
    std::mt19937 m_random;
};

// The test's own candidate: p in the places it blanked, then the best choice, then the verdict.
CandidateOutcome outcomeWith(const RandomOpenSheets::Sheet& made, int p)
{
    CNotenblatt sheet = made.sheet;
    for (const Place& place : made.open)
        RandomOpenSheets::write(sheet, place, std::to_string(p));
    applyCountedChoice(bestCountedChoice(sheet), sheet);
    return candidateOutcome(sheet);
}

bool reaches(const CandidateOutcome& outcome, int grade)
{
    return outcome.passed && outcome.grade <= grade;
}

// Every reported number of points reaches its grade and one point less does not; passing is
// monotone in the points, so no larger number fails again.
TEST(UniformPlanPropertyTest, OnePointLessIsNotEnough)
{
    RandomOpenSheets random(20250611u);
    int answers = 0, outOfReach = 0, fewestOpen = 60, mostOpen = 0;
    std::set<int> passWith;
    for (int n = 0; n < 250 && !testing::Test::HasFailure(); ++n) {
        const RandomOpenSheets::Sheet made = random.next();
        SCOPED_TRACE("sheet " + std::to_string(n));
        const UniformPlan plan = uniformPlan(made.sheet);
        const int open = static_cast<int>(made.open.size());
        ASSERT_EQ(plan.openSemesters + plan.openExams, open);
        fewestOpen = std::min(fewestOpen, open);
        mostOpen = std::max(mostOpen, open);

        std::array<CandidateOutcome, kUniformCandidates> outcomes;
        for (int p = 0; p < kUniformCandidates; ++p)
            outcomes[static_cast<std::size_t>(p)] = outcomeWith(made, p);
        ASSERT_EQ(plan.uniform.size(), 31u);
        for (const UniformTarget& target : plan.uniform) {
            SCOPED_TRACE("grade " + std::to_string(target.grade));
            if (!target.points) {
                EXPECT_FALSE(reaches(outcomes.back(), target.grade));
                continue;
            }
            ++answers;
            const int p = *target.points;
            for (int q = p; q < kUniformCandidates; ++q)
                EXPECT_TRUE(reaches(outcomes[static_cast<std::size_t>(q)], target.grade)) << q << " points";
            if (p > 0) {
                EXPECT_FALSE(reaches(outcomes[static_cast<std::size_t>(p - 1)], target.grade));
            }
        }
        if (plan.passWith) {
            passWith.insert(*plan.passWith);
            EXPECT_TRUE(outcomes[static_cast<std::size_t>(*plan.passWith)].passed);
            if (*plan.passWith > 0) {
                EXPECT_FALSE(outcomes[static_cast<std::size_t>(*plan.passWith - 1)].passed);
            }
        } else {
            ++outOfReach;
            EXPECT_FALSE(plan.blockingRule.empty());
        }
    }
    // Many grades answered, sheets out of reach, and passes that need few and many points.
    EXPECT_GT(answers, 2000);
    EXPECT_GT(outOfReach, 10);
    ASSERT_FALSE(passWith.empty());
    EXPECT_LE(*passWith.begin(), 1);
    EXPECT_GE(*passWith.rbegin(), 7);
    EXPECT_EQ(fewestOpen, 1);
    EXPECT_GE(mostOpen, 55);
}

} // namespace
