/*
 * Exports grade files into one table and brings an edited table back into the files of a folder.
 * The export expands its arguments, refuses a table that is one of the inputs, and then writes
 * whatever could be read. The import builds one GradeTableImport, prints its preview, and calls
 * apply() on that same object, so the changes written come from the preview the user saw. Partial
 * success still gives a failed status in both directions.
 */
#include "cli/GradeTableCommands.h"

#include "cli/CommandArguments.h"
#include "core/GradeTableTexts.h"
#include "core/TextEncoding.h"
#include "file/CommandLine.h"
#include "file/GradeFolder.h"
#include "services/GradeTableExport.h"
#include "services/GradeTableImport.h"

#include <QString>

#include <filesystem>

namespace
{

// The changes need import.students() to be turned into text, so the whole import is passed and not
// just its preview. The summary line is printed even when there are neither changes nor problems.
void printPreview(const GradeTableImport& import, std::ostream& out)
{
    const GradeTablePreview& preview = import.preview();
    if (!preview.changes.empty()) {
        out << "Änderungen:\n";
        for (const GradeChange& change : preview.changes)
            out << "  " << changeText(change, import.students()) << '\n';
    }
    if (!preview.problems.empty()) {
        out << "Probleme:\n";
        for (const GradeTableProblem& problem : preview.problems)
            out << "  " << problem.text << '\n';
    }
    out << previewSummary(preview) << '\n';
}

void printOutcome(const GradeTableOutcome& outcome, std::ostream& out)
{
    out << outcomeSummary(outcome) << '\n';
    for (const std::string& failure : outcome.failures)
        out << "  " << failure << '\n';
    // The heading is left out when there is no evaluation to list under it.
    if (outcome.evaluations.empty())
        return;
    out << "Auswertung der geänderten Dateien:\n";
    for (const GradeFileEvaluation& evaluation : outcome.evaluations) {
        const std::vector<std::string> texts = evaluationTexts(evaluation);
        // The first text of a file is indented by two blanks and the following ones by four, so
        // they read as belonging to it.
        for (std::size_t i = 0; i < texts.size(); ++i)
            out << (i == 0 ? "  " : "    ") << texts[i] << '\n';
    }
}

} // namespace

int runGradesTableCommand(const std::string& table, const std::vector<std::string>& arguments, std::ostream& err)
{
    const GradeFileArguments expanded = expandGradeFileArguments(arguments);
    // This runs before the export, because writing the table over one of its own inputs would
    // destroy that student's grades. It compares the expanded list, so files found through a
    // folder are covered too.
    for (const std::string& gradeFile : expanded.files) {
        if (sameFile(table, gradeFile)) {
            err << "zensio: die Tabelle darf nicht eine der Notendateien sein\n";
            return kUsageErrorStatus;
        }
    }
    // A folder without grade files does not stop the export, but its failed status is kept for the
    // end.
    int status = 0;
    for (const std::string& folder : expanded.foldersWithoutGradeFiles) {
        err << "zensio: " << noGradeFilesText(folder) << '\n';
        status = kFailedStatus;
    }
    // With no input left, no table is written, and an existing one stays as it is.
    if (expanded.files.empty())
        return kFailedStatus;
    const GradeTableExportResult result = exportGradeTable(fromArgument(table), expanded.files);
    for (const std::string& skipped : result.skipped)
        err << "zensio: " << printableText(skipped) << '\n';
    if (!result.written) {
        err << "zensio: " << printableText(result.error) << '\n';
        return kFailedStatus;
    }
    // A complete export returns the status from the folder check: two good files beside one empty
    // folder write the table and still return kFailedStatus.
    return result.skipped.empty() ? status : kFailedStatus;
}

int runImportGradesCommand(const std::string& table, const std::string& folder, bool apply, std::ostream& out,
                           std::ostream& err)
{
    const GradeTableImport import(fromArgument(table), fromArgument(folder));
    // A refusal concerns the table as a whole, so no preview is printed and nothing can be
    // applied.
    if (!import.preview().refusal.empty()) {
        err << "zensio: " << printableText(import.preview().refusal) << '\n';
        return kFailedStatus;
    }
    printPreview(import, out);
    // Problems do not block the import: with apply the listed changes are still written, but the
    // status stays failed.
    int status = import.preview().problems.empty() ? 0 : kFailedStatus;
    if (!apply) {
        if (!import.preview().changes.empty())
            out << "Mit --apply werden die Änderungen in die Notendateien geschrieben.\n";
        return status;
    }
    if (import.preview().changes.empty())
        return status;
    // Only reached with at least one change, so apply() never runs for nothing.
    const GradeTableOutcome outcome = import.apply();
    printOutcome(outcome, out);
    return outcome.failures.empty() ? status : kFailedStatus;
}
