/*
 * Runs the rule checks and the figure calculations over a sheet it only reads and gathers the
 * results into one value. The message list is local, so no call sees messages raised by an earlier
 * one.
 */
#include "core/SheetEvaluation.h"

#include "core/Evaluation.h"
#include "core/RuleChecks.h"
#include "core/SubjectCodes.h"

#include <cstdio>

SheetEvaluation evaluateSheet(const CNotenblatt& sheet)
{
    RuleMessageList messages;
    runRuleChecks(sheet, messages);
    SheetEvaluation evaluation;
    evaluation.countedGk = countCountedGk(sheet);
    // Both conditions must hold: 24 counted semesters with one raised message fail, and so do 23
    // without any.
    evaluation.passed = evaluation.countedGk >= kRequiredGkSemesters && !messages.messageAdded();
    evaluation.raised = messages.numbers();
    evaluation.messages = messages.sortedTexts();
    evaluation.figures = reportFigures(sheet);
    for (int r = 0; r < CNotenblatt::kRows; ++r) {
        for (int q = 0; q < 4; ++q)
            evaluation.frames[static_cast<std::size_t>(r)][static_cast<std::size_t>(q)] = cellFrameColour(sheet, r, q);
    }
    return evaluation;
}

std::string gradeText(float grade)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(grade));
    return text;
}
