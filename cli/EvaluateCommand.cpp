/*
 * Evaluates the given files in order and writes each result to out before the next file is loaded;
 * a file that fails raises the exit status to 1 but does not end the loop.
 */
#include "cli/EvaluateCommand.h"

#include "cli/EvaluationJson.h"
#include "cli/EvaluationSummary.h"
#include "cli/GradeFileEvaluation.h"

int runEvaluateCommand(const std::vector<std::string>& files, const EvaluateOptions& options, std::ostream& out)
{
    std::optional<BestChoiceRequest> best;
    if (options.best)
        best = BestChoiceRequest{options.assumedPoints};
    int status = 0;
    bool first = true;
    for (const std::string& file : files) {
        const GradeFileEvaluation evaluation = evaluateGradeFile(file, best);
        if (!evaluation.ok)
            status = 1;
        if (options.json) {
            out << evaluationJson(evaluation) << '\n';
        } else {
            // The blank line separates summaries, so it comes before each one but the first.
            if (!first)
                out << '\n';
            out << evaluationSummary(evaluation);
        }
        first = false;
    }
    out.flush();
    return status;
}
