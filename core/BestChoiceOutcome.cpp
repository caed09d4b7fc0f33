/*
 * Compares the sheet's counted GK semesters with the best choice and words the result in German
 * for display. The figures are taken twice by the same functions, from the sheet and from a copy
 * with the choice applied. The text functions work on the finished outcome or choice and do not
 * search again.
 */
#include "core/BestChoiceOutcome.h"

#include "core/Evaluation.h"
#include "core/PointsText.h"
#include "core/SubjectCodes.h"

#include <cstdio>

namespace
{

// Looks up each changed cell in the assignment for its new tick, so the result keeps the order of
// the changed list.
std::vector<SemesterCell> changedTo(const CountedChoice& choice, bool counted)
{
    std::vector<SemesterCell> cells;
    for (const SemesterCell& cell : choice.changed) {
        for (const FreeCellChoice& free : choice.assignment) {
            if (free.cell == cell && free.counted == counted)
                cells.push_back(cell);
        }
    }
    return cells;
}

} // namespace

BestChoiceOutcome bestChoiceOutcome(const CNotenblatt& sheet)
{
    BestChoiceOutcome outcome;
    outcome.choice = bestCountedChoice(sheet);
    outcome.gkSumBefore = gkBlockSum(sheet);
    outcome.totalBefore = totalPoints(sheet);
    outcome.gradeBefore = averageGrade(outcome.totalBefore);
    // The choice is applied to a copy, so the caller's ticks stay. An impossible choice has an
    // empty assignment and leaves the copy equal to the sheet.
    CNotenblatt after = sheet;
    applyCountedChoice(outcome.choice, after);
    outcome.gkSumAfter = gkBlockSum(after);
    outcome.totalAfter = totalPoints(after);
    outcome.gradeAfter = averageGrade(outcome.totalAfter);
    return outcome;
}

bool bestChoiceAvailable(const CNotenblatt& sheet)
{
    return sheet.row(0).code() != code::kNB;
}

std::vector<SemesterCell> ticksAdded(const CountedChoice& choice)
{
    return changedTo(choice, true);
}

std::vector<SemesterCell> ticksRemoved(const CountedChoice& choice)
{
    return changedTo(choice, false);
}

std::string gainText(const BestChoiceOutcome& outcome)
{
    // The LK and exam blocks do not read the ticks, so the totals differ by exactly the GK gain.
    return signedPointsText(outcome.gain()) + ": Gesamt " + std::to_string(outcome.totalBefore) + " → " +
           std::to_string(outcome.totalAfter) + ", Note " + gradeWithComma(outcome.gradeBefore) + " → " +
           gradeWithComma(outcome.gradeAfter);
}

std::string betterChoiceHint(const BestChoiceOutcome& outcome)
{
    return "Bessere Wertung möglich: " + signedPointsText(outcome.gain());
}

std::string gradeWithComma(float grade)
{
    // averageGrade returns 0 for a total too low for any grade.
    if (grade <= 0.0f)
        return "–";
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(grade));
    std::string shown = text;
    for (char& c : shown) {
        if (c == '.')
            c = ',';
    }
    return shown;
}

std::string cellName(const CNotenblatt& sheet, const SemesterCell& cell)
{
    // Semesters count from 0, so q = 2 reads "Q3".
    return sheet.row(cell.row).code() + " Q" + std::to_string(cell.q + 1);
}

std::vector<std::string> unmetRuleTexts(const CountedChoice& choice)
{
    std::vector<std::string> texts;
    for (RuleMessage message : choice.unmet)
        texts.push_back(withoutUnderscores(storedRuleMessage(message)));
    return texts;
}
