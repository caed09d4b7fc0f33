/*
 * Builds the German texts that show a preview, its outcome and the evaluations afterwards. Texts
 * from the files and the table go through printableText before they are shown, and counted picks
 * singular or plural for the summaries.
 */
#include "core/GradeTableTexts.h"

#include "core/TextEncoding.h"

#include <algorithm>

namespace
{

std::string counted(std::size_t count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string pointsShown(const std::string& text)
{
    // The sheet holds " " for a cell without a grade, which would be invisible beside the arrow.
    return text == " " || text.empty() ? "leer" : text;
}

std::string cellsInFiles(std::size_t cells, std::size_t files)
{
    return counted(cells, "Note", "Noten") + " in " + counted(files, "Datei", "Dateien");
}

} // namespace

std::string changeText(const GradeChange& change, const std::vector<GradeTableStudent>& students)
{
    // The index counts in the list given to previewGradeTable, so the same list is needed here; at
    // throws if the index lies beyond it.
    const GradeTableStudent& student = students.at(change.student);
    std::string who = printableText(studentLabel(student));
    // The file name is added only when another student has the same name. Comparing addresses
    // leaves out the student itself, and an empty name is left out because the label is then the
    // file name already.
    const auto sameName = [&](const GradeTableStudent& other) {
        return &other != &student && !student.sheet.studentName.empty() &&
               other.sheet.studentName == student.sheet.studentName;
    };
    if (std::any_of(students.begin(), students.end(), sameName))
        who += " (" + printableText(student.fileName) + ")";
    return who + ": " + printableText(change.code) + " Q" + std::to_string(change.semester + 1) + " " +
           pointsShown(change.before) + " → " + pointsShown(change.after);
}

std::string previewSummary(const GradeTablePreview& preview)
{
    // A refused table has no changes, and "ändert keine Note" would hide the reason.
    if (!preview.refusal.empty())
        return preview.refusal;
    std::string summary =
        preview.changes.empty()
            ? std::string("Die Tabelle ändert keine Note.")
            : "Die Tabelle ändert " + cellsInFiles(preview.changes.size(), preview.changedStudents().size()) + ".";
    if (!preview.problems.empty())
        summary += " " + counted(preview.problems.size(), "Problem", "Probleme") + ".";
    return summary;
}

std::string outcomeSummary(const GradeTableOutcome& outcome)
{
    // The verb follows the cells, not the files: "3 Noten in 1 Datei wurden geändert."
    std::string summary = cellsInFiles(outcome.cellsWritten, outcome.filesWritten) +
                          (outcome.cellsWritten == 1 ? " wurde geändert." : " wurden geändert.");
    if (!outcome.failures.empty())
        summary += " " + counted(outcome.failures.size(), "Datei blieb", "Dateien blieben") + " unverändert.";
    return summary;
}

std::vector<std::string> evaluationTexts(const GradeFileEvaluation& evaluation)
{
    std::string head = printableText(evaluation.studentName.empty() ? evaluation.fileName : evaluation.studentName);
    if (!evaluation.studentName.empty())
        head += " (" + printableText(evaluation.fileName) + ")";
    // An unreadable file gives a single line with its error, as it has no result to report.
    if (!evaluation.readable)
        return {head + ": " + printableText(evaluation.error)};
    head += ": " + printableText(evaluation.resultText);
    // The grade is computed for failing sheets too, so it must be held back here.
    if (evaluation.passed)
        head += " Note " + withDecimalComma(evaluation.grade);
    std::vector<std::string> texts{head};
    for (const std::string& message : evaluation.messages)
        texts.push_back("– " + printableText(message));
    return texts;
}
