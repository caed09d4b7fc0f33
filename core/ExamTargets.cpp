/*
 * Finds what open exams still need by trying points from 0 to 15 on copies of the sheet and
 * evaluating each copy in full. No formula is inverted, so the rules for passing live in
 * evaluateSheet alone. examTargets collects the results: the open exams, the uniform targets, the
 * additional orals, the distance to the next grade and, if nothing helps, the rule in the way. The
 * sheet passed in is not changed.
 */
#include "core/ExamTargets.h"

#include "core/Evaluation.h"
#include "core/RuleMessages.h"
#include "core/SheetEvaluation.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{

constexpr int kNoPoints = 0;
constexpr int kAdditionalOralExams = 3;

// A place is open when its text is exactly one blank.
const std::string kOpen = " ";

// The text that exam subject i waits for: written in 1 to 3, oral in 4 and 5.
const std::string& awaitedText(const CNotenblatt& sheet, int i)
{
    const auto at = static_cast<std::size_t>(i - 1);
    return i <= 3 ? sheet.writtenExam.at(at) : sheet.oralExam.at(at);
}

// Must choose the same text as the const version, or withOpenExams would write into a place other
// than the one openExams found.
std::string& awaitedText(CNotenblatt& sheet, int i)
{
    const auto at = static_cast<std::size_t>(i - 1);
    return i <= 3 ? sheet.writtenExam.at(at) : sheet.oralExam.at(at);
}

// The outcome of every candidate 0 to 15 written into every open exam.
UniformOutcomes uniformOutcomes(const CNotenblatt& sheet)
{
    UniformOutcomes outcomes;
    // The index is the points tried, which uniformTargetsFrom relies on. This costs 16 full
    // evaluations.
    for (int p = kNoPoints; p <= kMostPoints; ++p)
        outcomes[static_cast<std::size_t>(p)] = candidateOutcome(withOpenExams(sheet, p));
    return outcomes;
}

} // namespace

CandidateOutcome candidateOutcome(const CNotenblatt& sheet)
{
    const SheetEvaluation evaluation = evaluateSheet(sheet);
    return {evaluation.passed, gradeTenths(evaluation.figures.grade)};
}

// Gives 31 entries, from 10 to 40. If 4 points fail and 5 pass with grade 31, the entries 31 to 40
// hold 5, while those below 31 need more points or stay empty.
std::vector<UniformTarget> uniformTargetsFrom(const UniformOutcomes& outcomes)
{
    std::vector<UniformTarget> targets;
    for (int grade = kBestGrade; grade <= kWorstPassingGrade; ++grade) {
        UniformTarget target{grade, std::nullopt};
        for (int p = kNoPoints; p <= kMostPoints && !target.points; ++p) {
            const CandidateOutcome& outcome = outcomes[static_cast<std::size_t>(p)];
            // Both tests are needed: a failing outcome with grade 0 would otherwise count as
            // better than 1.0.
            if (outcome.passed && outcome.grade <= grade)
                target.points = p;
        }
        targets.push_back(target);
    }
    return targets;
}

int gradeTenths(float grade)
{
    // Rounds instead of cutting off, since a float such as 2.3 times ten can land just below 23.
    return static_cast<int>(std::lround(grade * 10.0f));
}

// Expects tenths that are not negative; 10 gives "1.0" because the remainder is written even when
// it is zero.
std::string gradeTenthsText(int tenths, char separator)
{
    return std::to_string(tenths / 10) + separator + std::to_string(tenths % 10);
}

std::vector<int> openExams(const CNotenblatt& sheet)
{
    std::vector<int> open;
    for (int i = 1; i <= CNotenblatt::kExamSubjects; ++i) {
        if (awaitedText(sheet, i) == kOpen)
            open.push_back(i);
    }
    return open;
}

// Without open exams this is a plain copy of the sheet, which blockingRule makes use of.
CNotenblatt withOpenExams(const CNotenblatt& sheet, int points)
{
    CNotenblatt candidate = sheet;
    for (int i : openExams(sheet))
        awaitedText(candidate, i) = std::to_string(points);
    return candidate;
}

std::vector<UniformTarget> uniformTargets(const CNotenblatt& sheet)
{
    // With nothing to fill in, all candidates would be the same sheet.
    if (openExams(sheet).empty())
        return {};
    return uniformTargetsFrom(uniformOutcomes(sheet));
}

// Raises only the total and asks for its grade, without touching the sheet. If the total is 640
// and the grade first improves at 643, the result is 3.
std::optional<int> pointsToNextGrade(const CNotenblatt& sheet)
{
    const SheetEvaluation now = evaluateSheet(sheet);
    const int grade = gradeTenths(now.figures.grade);
    if (!now.passed || grade <= kBestGrade)
        return std::nullopt;
    // 1.0 is reached above the first threshold, so the search ends there at the latest.
    int total = now.figures.total + 1;
    while (gradeTenths(averageGrade(total)) >= grade)
        ++total;
    return total - now.figures.total;
}

std::vector<OralTarget> oralTargets(const CNotenblatt& sheet)
{
    const CandidateOutcome now = candidateOutcome(sheet);
    std::vector<OralTarget> targets;
    for (int i = 1; i <= kAdditionalOralExams; ++i) {
        const auto at = static_cast<std::size_t>(i - 1);
        // Leaves out subjects whose written exam is still open and those that already have an oral
        // result.
        if (sheet.writtenExam.at(at) == kOpen || sheet.oralExam.at(at) != kOpen)
            continue;
        OralTarget target{i, std::nullopt, std::nullopt};
        // A fresh copy for each subject, so that one additional oral is tried at a time and not a
        // combination.
        CNotenblatt candidate = sheet;
        // Runs through to 15 without stopping; the tests for an empty target keep the first, and
        // so smallest, result. The state of the unchanged sheet decides which of the two values
        // can be filled.
        for (int o = kNoPoints; o <= kMostPoints; ++o) {
            candidate.oralExam.at(at) = std::to_string(o);
            const CandidateOutcome outcome = candidateOutcome(candidate);
            if (!now.passed && !target.pass && outcome.passed)
                target.pass = o;
            if (now.passed && !target.nextGrade && outcome.passed && outcome.grade < now.grade)
                target.nextGrade = o;
        }
        targets.push_back(target);
    }
    return targets;
}

std::string blockingRule(const CNotenblatt& sheet)
{
    const SheetEvaluation best = evaluateSheet(withOpenExams(sheet, kMostPoints));
    // A sheet that fails without raising a message gives an empty text as well.
    if (best.passed || best.raised.empty())
        return {};
    return withoutUnderscores(storedRuleMessage(best.raised.front()));
}

ExamTargets examTargets(const CNotenblatt& sheet)
{
    ExamTargets targets;
    const CandidateOutcome now = candidateOutcome(sheet);
    targets.open = openExams(sheet);
    targets.passed = now.passed;
    targets.grade = now.grade;
    targets.toNextGrade = pointsToNextGrade(sheet);
    targets.uniform = uniformTargets(sheet);
    targets.oral = oralTargets(sheet);
    // Reads the uniform and oral targets, so it has to follow them. With open exams the uniform
    // points decide; without them the sheet must pass already or do so through one additional
    // oral.
    if (!targets.open.empty()) {
        targets.passingPossible = std::any_of(targets.uniform.begin(), targets.uniform.end(),
                                              [](const UniformTarget& t) { return t.points.has_value(); });
    } else {
        targets.passingPossible = now.passed || std::any_of(targets.oral.begin(), targets.oral.end(),
                                                            [](const OralTarget& t) { return t.pass.has_value(); });
    }
    if (!targets.passingPossible)
        targets.blockingRule = blockingRule(sheet);
    return targets;
}
