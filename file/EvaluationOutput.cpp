/*
 * Evaluates a list of files and folders and writes the results to one stream as CSV, JSON or text
 * summaries. Folders are expanded first, and those without grade files are reported on err before
 * the first evaluation. Then each file is evaluated and written in turn, while the exit status can
 * only rise from 0 to 1.
 */
#include "file/EvaluationOutput.h"

#include "core/EvaluationJson.h"
#include "core/EvaluationSummary.h"
#include "core/StudentCsv.h"
#include "file/EvaluateGradeFile.h"
#include "file/GradeFolder.h"

#include <algorithm>

namespace
{

int printCsv(const std::vector<std::string>& files, std::ostream& out)
{
    int status = 0;
    out << studentCsvHeader();
    for (const std::string& file : files) {
        // The caller's options do not reach this call, so a CSV line is built from an evaluation
        // with default options.
        const GradeFileEvaluation evaluation = evaluateGradeFile(file);
        if (!evaluation.readable)
            status = 1;
        out << studentCsvLine(evaluation);
    }
    return status;
}

} // namespace

int writeEvaluations(const std::vector<std::string>& arguments, const EvaluateOptions& options, std::ostream& out,
                     std::ostream& err)
{
    const GradeFileArguments expanded = expandGradeFileArguments(arguments);
    const std::vector<std::string>& files = expanded.files;
    const int folderStatus = expanded.foldersWithoutGradeFiles.empty() ? 0 : 1;
    for (const std::string& folder : expanded.foldersWithoutGradeFiles)
        err << "zensio: " << noGradeFilesText(folder) << '\n';
    if (options.csv) {
        const int status = std::max(printCsv(files, out), folderStatus);
        out.flush();
        return status;
    }
    int status = folderStatus;
    bool first = true;
    for (const std::string& file : files) {
        const GradeFileEvaluation evaluation = evaluateGradeFile(file, options);
        if (!evaluation.readable)
            status = 1;
        if (options.json) {
            out << evaluationJson(evaluation) << '\n';
        } else {
            // The separating line goes between summaries: three files get two of them, none before
            // the first.
            if (!first)
                out << '\n';
            out << evaluationSummary(evaluation);
        }
        first = false;
    }
    out.flush();
    return status;
}
