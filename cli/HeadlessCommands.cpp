/*
 * Maps the parsed mode to a command and an exit status: help and version go to out with 0, a usage
 * error goes to err with 2, and an evaluation returns its own status.
 */
#include "cli/HeadlessCommands.h"

#include "cli/EvaluateCommand.h"

namespace
{

constexpr int kUsageErrorStatus = 2;

} // namespace

int runHeadlessCommand(const CommandLine& commandLine, std::ostream& out, std::ostream& err)
{
    switch (commandLine.mode()) {
    case CommandLine::Mode::Help:
        out << CommandLine::usage();
        return 0;
    case CommandLine::Mode::Version:
        out << CommandLine::version();
        return 0;
    case CommandLine::Mode::Evaluate:
        return runEvaluateCommand(commandLine.files(), commandLine.json(), out);
    case CommandLine::Mode::UsageError:
        err << "zensio: " << commandLine.error() << "\n\n" << CommandLine::usage();
        return kUsageErrorStatus;
    // Named one by one instead of under a default, so that a compiler which checks enum switches
    // can report a mode added later. They leave the switch and share the message and status below.
    case CommandLine::Mode::Window:
    case CommandLine::Mode::Pdf:
    case CommandLine::Mode::Print:
    case CommandLine::Mode::SetAdmissionPassword:
        break;
    }
    // These modes need Qt, which this library leaves out; main starts them.
    err << "zensio: dieser Aufruf braucht Qt und wird hier nicht ausgeführt\n\n" << CommandLine::usage();
    return kUsageErrorStatus;
}
