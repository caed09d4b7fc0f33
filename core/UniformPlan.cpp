#include "core/UniformPlan.h"

#include "core/AssumedPoints.h"
#include "core/BestCountedChoice.h"
#include "core/RuleMessages.h"
#include "core/SheetEvaluation.h"

std::optional<int> UniformPlan::pointsFor(int grade) const
{
    for (const UniformTarget& target : uniform) {
        if (target.grade == grade)
            return target.points;
    }
    return std::nullopt;
}

CNotenblatt plannedSheet(const CNotenblatt& sheet, int points)
{
    CNotenblatt planned = withAssumedPoints(withOpenExams(sheet, points), points);
    applyCountedChoice(bestCountedChoice(planned), planned);
    return planned;
}

UniformPlan uniformPlan(const CNotenblatt& sheet)
{
    UniformPlan plan;
    plan.openSemesters = static_cast<int>(openSemesterCells(sheet).size());
    plan.openExams = static_cast<int>(openExams(sheet).size());
    if (!plan.hasOpenCells())
        return plan;
    // Each candidate is evaluated once and every grade read off the sixteen outcomes.
    UniformOutcomes outcomes;
    for (int p = 0; p < kUniformCandidates; ++p)
        outcomes[static_cast<std::size_t>(p)] = candidateOutcome(plannedSheet(sheet, p));
    plan.uniform = uniformTargetsFrom(outcomes);
    // A passing sheet has a grade from 1.0 to 4.0, so the last row is the pass itself.
    plan.passWith = plan.uniform.back().points;
    if (!plan.passWith) {
        const SheetEvaluation best = evaluateSheet(plannedSheet(sheet, kUniformCandidates - 1));
        if (!best.raised.empty())
            plan.blockingRule = withoutUnderscores(storedRuleMessage(best.raised.front()));
    }
    return plan;
}
