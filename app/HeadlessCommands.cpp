/*
 * Maps the mode to its output and exit status. Texts that were asked for go to out with status 0,
 * while refusals go to err together with the usage, so redirected output does not mix with them.
 * The evaluation's own status is passed through unchanged.
 */
#include "HeadlessCommands.h"

#include "EvaluateCommand.h"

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
    // Leaves the switch for the message below, where a mode without a case of its own ends too.
    case CommandLine::Mode::Window:
        break;
    }
    err << "zensio: ohne --evaluate wird das Fenster geöffnet, das dieser Build nicht enthält\n\n"
        << CommandLine::usage();
    return kUsageErrorStatus;
}
