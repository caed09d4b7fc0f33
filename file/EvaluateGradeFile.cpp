/*
 * Turns one grade file, given by path or as bytes, into a filled evaluation record. Both entry
 * points load into a fresh sheet and share one filling step, which stops at the error text when
 * the load failed. The options then decide whether exam targets and the best choice are added; the
 * best choice works on its own copies, so the main figures describe the sheet as loaded.
 */
#include "file/EvaluateGradeFile.h"

#include "core/AssumedPoints.h"
#include "core/BestChoiceOutcome.h"
#include "core/SheetEvaluation.h"
#include "core/TextEncoding.h"
#include "file/GradeFileRead.h"
#include "file/GradeFolder.h"

namespace
{

// When no choice is possible, the record is left with the unmet rules, and gain, figures and
// counted cells keep their initial values.
BestChoiceEvaluation bestChoice(const CNotenblatt& loaded, std::optional<int> assumedPoints)
{
    BestChoiceEvaluation best;
    best.assumedPoints = assumedPoints;
    // Asked of the sheet as loaded, before any assumed points go in.
    best.available = bestChoiceAvailable(loaded);
    const CNotenblatt sheet = assumedPoints ? withAssumedPoints(loaded, *assumedPoints) : loaded;
    const BestChoiceOutcome outcome = bestChoiceOutcome(sheet);
    best.possible = outcome.choice.possible;
    if (!best.possible) {
        best.unmet = unmetRuleTexts(outcome.choice);
        return best;
    }
    best.gain = outcome.gain();
    best.alreadyBest = outcome.alreadyBest();
    best.changed = outcome.choice.changed;
    // The choice goes into a copy, which is then evaluated like any other sheet, so total and
    // grade come from the same rules as the main result.
    CNotenblatt applied = sheet;
    applyCountedChoice(outcome.choice, applied);
    const SheetEvaluation result = evaluateSheet(applied);
    best.gkSum = result.figures.gkSum;
    best.gkCount = result.countedGk;
    best.total = result.figures.total;
    best.grade = gradeText(result.figures.grade);
    best.passed = result.passed;
    // Lists the counted cells as zero-based row and semester, row by row; rows before the first GK
    // row are left out.
    for (int r = CNotenblatt::kFirstGkRow; r < CNotenblatt::kRows; ++r) {
        for (int q = 0; q < 4; ++q) {
            if (applied.row(r).cell(q).counted() == 1)
                best.counted.push_back({r, q});
        }
    }
    return best;
}

GradeFileEvaluation evaluated(const std::string& path, LoadedGradeFile loaded, const EvaluateOptions& options)
{
    GradeFileEvaluation evaluation;
    evaluation.path = path;
    evaluation.fileName = validUtf8(fileNameOf(path));
    if (!loaded.ok()) {
        evaluation.error = std::move(loaded.error);
        return evaluation;
    }

    const CNotenblatt& sheet = loaded.sheet;
    const SheetEvaluation result = evaluateSheet(sheet);
    evaluation.readable = true;
    evaluation.notices = std::move(loaded.notices);
    evaluation.studentName = validUtf8(sheet.studentName);
    evaluation.className = validUtf8(sheet.className);
    evaluation.weightedExam = result.figures.weightedExam;
    evaluation.examBlock = result.figures.examBlock;
    evaluation.lk = result.figures.lk;
    evaluation.gkCount = result.countedGk;
    evaluation.gkSum = result.figures.gkSum;
    evaluation.total = result.figures.total;
    evaluation.grade = gradeText(result.figures.grade);
    evaluation.passed = result.passed;
    evaluation.resultText = result.resultText();
    evaluation.messages = result.messages;
    if (options.targets) {
        evaluation.targets = examTargets(sheet);
        evaluation.plan = uniformPlan(sheet);
    }
    if (options.best)
        evaluation.best = bestChoice(sheet, options.assumedPoints);
    return evaluation;
}

} // namespace

GradeFileEvaluation evaluateGradeFile(const std::string& path, const EvaluateOptions& options)
{
    return evaluated(path, loadFreshGradeFile(path), options);
}

GradeFileEvaluation evaluateGradeFileBytes(const std::string& path, std::string_view bytes,
                                           const EvaluateOptions& options)
{
    return evaluated(path, loadFreshGradeFileBytes(bytes), options);
}
