#include "file/HeadlessCommands.h"

#include "core/TextEncoding.h"
#include "file/EvaluationOutput.h"

namespace
{

constexpr const char* kOutputFailed = "zensio: Die Ausgabe konnte nicht geschrieben werden.\n";

// A full disk or a closed pipe on standard output is a failure, not a success without output.
int checkedOutput(int status, std::ostream& out, std::ostream& err)
{
    if (out.flush())
        return status;
    err << kOutputFailed;
    return kFailedStatus;
}

} // namespace

int runHeadlessCommand(const CommandLine& commandLine, std::ostream& out, std::ostream& err)
{
    switch (commandLine.mode()) {
    case CommandLine::Mode::Help:
        out << CommandLine::usage();
        return checkedOutput(0, out, err);
    case CommandLine::Mode::Version:
        out << CommandLine::version();
        return checkedOutput(0, out, err);
    case CommandLine::Mode::Evaluate:
        return checkedOutput(writeEvaluations(commandLine.files(), commandLine.evaluateOptions(), out, err), out, err);
    case CommandLine::Mode::UsageError:
        // The error may quote an argument, such as a file name that a glob made an option.
        err << "zensio: " << printableText(commandLine.error()) << "\n\n" << CommandLine::usage();
        return kUsageErrorStatus;
    case CommandLine::Mode::Window:
    case CommandLine::Mode::Pdf:
    case CommandLine::Mode::Print:
    case CommandLine::Mode::SetAdmissionPassword:
    case CommandLine::Mode::GradesTable:
    case CommandLine::Mode::ImportGrades:
        break;
    }
    // These modes need Qt, which this library leaves out; main starts them.
    err << "zensio: dieser Aufruf braucht Qt und wird hier nicht ausgeführt\n\n" << CommandLine::usage();
    return kUsageErrorStatus;
}
