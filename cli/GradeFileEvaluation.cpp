/*
 * Loads a grade file from a path or from bytes and flattens the sheet and its evaluation into one
 * plain result. Both entry points differ only in the loader and share evaluated(), so the same
 * content gives the same figures either way. With bytes, the path serves only as the name in the
 * result.
 */
#include "cli/GradeFileEvaluation.h"

#include "core/SheetEvaluation.h"
#include "file/GradeFileRead.h"

namespace
{

// Takes loaded by value because its error and notices are moved into the result.
GradeFileEvaluation evaluated(const std::string& path, LoadedGradeFile loaded, const EvaluateOptions& options)
{
    GradeFileEvaluation evaluation;
    evaluation.file = path;
    if (!loaded.ok()) {
        // ok stays false here, and apart from the file name and the error all fields keep their
        // defaults.
        evaluation.error = std::move(loaded.error);
        return evaluation;
    }

    // A reference into loaded, which therefore has to stay alive until the targets are computed.
    const CNotenblatt& sheet = loaded.sheet;
    const SheetEvaluation result = evaluateSheet(sheet);
    evaluation.ok = true;
    evaluation.notices = std::move(loaded.notices);
    evaluation.studentName = sheet.studentName;
    evaluation.className = sheet.className;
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
    // Without the option targets stays empty, which differs from targets that were computed.
    if (options.targets)
        evaluation.targets = examTargets(sheet);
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
