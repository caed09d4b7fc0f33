/*
 * Pins how the command line is understood and what the modes without a window return. Most tests
 * are tables: each row holds the arguments and the expected result, and a loop parses the row and
 * compares mode, switches and files. Rows that expect a usage error mostly check just the mode and
 * that a message is present. The last test goes one step further and hands the parsed line to
 * runHeadlessCommand(), with string streams in place of the real outputs.
 */
#include "file/CommandLine.h"

#include "file/HeadlessCommands.h"

#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using Mode = CommandLine::Mode;

// Covers the rules by which switches and files together decide the mode. Order does not matter,
// "--" turns what follows into file names, and --help wins over --evaluate, as --version does over
// an unknown switch. Modes exclude each other, and --json needs --evaluate.
TEST(CommandLineTest, DecidesTheModeFromTheArguments)
{
    // The pdf member has a default, so rows that expect no output file leave it out. --pdf takes
    // the next argument as its output: with "--pdf a.zsn" nothing is left to read, hence the usage
    // error. A lone "-" is a file for --evaluate but no valid output for --pdf.
    const struct {
        std::vector<std::string> arguments;
        Mode mode;
        bool json;
        std::vector<std::string> files;
        std::string pdf = {};
    } cases[] = {
        {{}, Mode::Window, false, {}},
        {{"a.zsn"}, Mode::Window, false, {"a.zsn"}},
        {{"--evaluate", "a.zsn", "b.zsn"}, Mode::Evaluate, false, {"a.zsn", "b.zsn"}},
        {{"--evaluate", "--json", "a.zsn"}, Mode::Evaluate, true, {"a.zsn"}},
        {{"a.zsn", "--json", "--evaluate"}, Mode::Evaluate, true, {"a.zsn"}},
        {{"--evaluate", "--", "--json"}, Mode::Evaluate, false, {"--json"}},
        {{"--evaluate", "-"}, Mode::Evaluate, false, {"-"}},
        {{"--help"}, Mode::Help, false, {}},
        {{"--evaluate", "-h"}, Mode::Help, false, {}},
        {{"--version", "--bogus"}, Mode::Version, false, {}},
        {{"--evaluate"}, Mode::UsageError, false, {}},
        {{"--json", "a.zsn"}, Mode::UsageError, true, {"a.zsn"}},
        {{"--bogus"}, Mode::UsageError, false, {}},
        {{"a.zsn", "b.zsn"}, Mode::UsageError, false, {"a.zsn", "b.zsn"}},
        {{"--pdf", "out.pdf", "a.zsn"}, Mode::Pdf, false, {"a.zsn"}, "out.pdf"},
        {{"a.zsn", "--pdf", "out.pdf"}, Mode::Pdf, false, {"a.zsn"}, "out.pdf"},
        {{"--pdf", "out.pdf", "--", "-a.zsn"}, Mode::Pdf, false, {"-a.zsn"}, "out.pdf"},
        {{"--pdf", "a.zsn"}, Mode::UsageError, false, {}},
        {{"--pdf"}, Mode::UsageError, false, {}},
        {{"--pdf", "--print", "a.zsn"}, Mode::UsageError, false, {}},
        {{"--pdf", "-", "a.zsn"}, Mode::UsageError, false, {}},
        {{"--pdf", "out.pdf", "a.zsn", "klasse"}, Mode::Pdf, false, {"a.zsn", "klasse"}, "out.pdf"},
        {{"--pdf", "x.pdf", "--pdf", "y.pdf", "a.zsn"}, Mode::UsageError, false, {}},
        {{"--pdf", "out.pdf", "--json", "a.zsn"}, Mode::UsageError, false, {}},
        {{"--print", "a.zsn"}, Mode::Print, false, {"a.zsn"}},
        {{"--print"}, Mode::UsageError, false, {}},
        {{"--print", "a.zsn", "b.zsn"}, Mode::UsageError, false, {}},
        {{"--print", "--evaluate", "a.zsn"}, Mode::UsageError, false, {}},
        {{"--set-admission-password"}, Mode::SetAdmissionPassword, false, {}},
        {{"--set-admission-password", "a.zsn"}, Mode::UsageError, false, {}},
        {{"--set-admission-password", "--evaluate", "a.zsn"}, Mode::UsageError, false, {}},
        {{"--set-admission-password", "--json"}, Mode::UsageError, false, {}},
    };
    for (const auto& c : cases) {
        // The joined arguments name the row in a failure message, since all rows share the same
        // lines of code. The row without arguments gives an empty text.
        std::string joined;
        for (const std::string& argument : c.arguments)
            joined += argument + ' ';
        SCOPED_TRACE(joined);
        const CommandLine commandLine = CommandLine::parse(c.arguments);
        EXPECT_EQ(commandLine.mode(), c.mode);
        // After an error only the message counts; the json and files values in such rows are not
        // compared.
        if (c.mode == Mode::UsageError) {
            EXPECT_FALSE(commandLine.error().empty());
            continue;
        }
        EXPECT_EQ(commandLine.json(), c.json);
        EXPECT_EQ(commandLine.files(), c.files);
        EXPECT_EQ(commandLine.pdfFile(), c.pdf);
    }
}

// --targets may stand anywhere beside --evaluate and together with --json, but is refused alone or
// with --pdf. After "--" it is a file name, so the third row expects targets to be false.
TEST(CommandLineTest, EvaluateOptionsCombine)
{
    const struct {
        std::vector<std::string> arguments;
        Mode mode;
        bool json;
        bool targets;
    } cases[] = {
        {{"--evaluate", "--targets", "a.zsn"}, Mode::Evaluate, false, true},
        {{"--targets", "--json", "--evaluate", "a.zsn"}, Mode::Evaluate, true, true},
        {{"--evaluate", "--", "--targets"}, Mode::Evaluate, false, false},
        {{"--targets", "a.zsn"}, Mode::UsageError, false, false},
        {{"--pdf", "out.pdf", "--targets", "a.zsn"}, Mode::UsageError, false, false},
    };
    for (const auto& c : cases) {
        const CommandLine commandLine = CommandLine::parse(c.arguments);
        // front() needs at least one argument, which each row of this table has.
        EXPECT_EQ(commandLine.mode(), c.mode) << c.arguments.front();
        if (c.mode == Mode::UsageError) {
            EXPECT_FALSE(commandLine.error().empty());
            continue;
        }
        EXPECT_EQ(commandLine.evaluateOptions().json, c.json);
        EXPECT_EQ(commandLine.evaluateOptions().targets, c.targets);
    }
    // The wording is compared in full here, so a change to this message has to be made in both
    // places.
    EXPECT_EQ(CommandLine::parse({"--targets", "a.zsn"}).error(), "--targets gilt nur mit --evaluate");
}

// --assume takes whole points from 0 to 15 and only together with --best. Both ends of the range
// are accepted, while 16, -1, a word, an empty text, a missing value and a second --assume are
// usage errors.
TEST(CommandLineTest, ReadsTheBestChoiceOptions)
{
    const struct {
        std::vector<std::string> arguments;
        Mode mode;
        bool best;
        // Optional, so that an assumed 0 differs from no assumption at all.
        std::optional<int> assumed;
        std::vector<std::string> files;
    } cases[] = {
        {{"--evaluate", "--best", "a.zsn"}, Mode::Evaluate, true, std::nullopt, {"a.zsn"}},
        {{"--evaluate", "--json", "--best", "a.zsn", "b.zsn"}, Mode::Evaluate, true, std::nullopt, {"a.zsn", "b.zsn"}},
        {{"--best", "--assume", "10", "--evaluate", "a.zsn"}, Mode::Evaluate, true, 10, {"a.zsn"}},
        {{"--evaluate", "--best", "--assume", "0", "a.zsn"}, Mode::Evaluate, true, 0, {"a.zsn"}},
        {{"--evaluate", "--best", "--assume", "15", "--", "--a.zsn"}, Mode::Evaluate, true, 15, {"--a.zsn"}},
        {{"--evaluate", "a.zsn"}, Mode::Evaluate, false, std::nullopt, {"a.zsn"}},
        {{"--best", "a.zsn"}, Mode::UsageError, true, std::nullopt, {}},
        {{"--pdf", "out.pdf", "--best", "a.zsn"}, Mode::UsageError, true, std::nullopt, {}},
        {{"--evaluate", "--assume", "10", "a.zsn"}, Mode::UsageError, false, 10, {}},
        {{"--evaluate", "--best", "--assume", "16", "a.zsn"}, Mode::UsageError, true, std::nullopt, {}},
        {{"--evaluate", "--best", "--assume", "-1", "a.zsn"}, Mode::UsageError, true, std::nullopt, {}},
        {{"--evaluate", "--best", "--assume", "zehn", "a.zsn"}, Mode::UsageError, true, std::nullopt, {}},
        {{"--evaluate", "--best", "--assume", "", "a.zsn"}, Mode::UsageError, true, std::nullopt, {}},
        {{"--evaluate", "--best", "a.zsn", "--assume"}, Mode::UsageError, true, std::nullopt, {}},
        {{"--evaluate", "--best", "--assume", "1", "--assume", "2", "a.zsn"}, Mode::UsageError, true, 1, {}},
    };
    for (const auto& c : cases) {
        std::string joined;
        for (const std::string& argument : c.arguments)
            joined += argument + ' ';
        SCOPED_TRACE(joined);
        const CommandLine commandLine = CommandLine::parse(c.arguments);
        EXPECT_EQ(commandLine.mode(), c.mode);
        // The values of best, assumed and files in error rows are not compared, because what a
        // refused line leaves in them is not part of the contract tested here.
        if (c.mode == Mode::UsageError) {
            EXPECT_FALSE(commandLine.error().empty());
            continue;
        }
        EXPECT_EQ(commandLine.evaluateOptions().best, c.best);
        // Compares the optionals as a whole: "--assume 0" must give a set value of 0, and a line
        // without the switch must give nullopt.
        EXPECT_EQ(commandLine.evaluateOptions().assumedPoints, c.assumed);
        EXPECT_EQ(commandLine.files(), c.files);
    }
}

// --csv needs --evaluate and stands alone there: --json, --targets and --best are each refused
// beside it. It accepts several files and also a name without an extension.
TEST(CommandLineTest, CsvIsAFormOfEvaluate)
{
    const struct {
        std::vector<std::string> arguments;
        Mode mode;
        bool csv;
    } cases[] = {
        {{"--evaluate", "--csv", "klasse"}, Mode::Evaluate, true},
        {{"--csv", "--evaluate", "a.zsn", "b.zsn"}, Mode::Evaluate, true},
        {{"--evaluate", "--", "--csv"}, Mode::Evaluate, false},
        {{"--csv", "a.zsn"}, Mode::UsageError, true},
        {{"--evaluate", "--csv", "--json", "a.zsn"}, Mode::UsageError, true},
        {{"--evaluate", "--csv", "--targets", "a.zsn"}, Mode::UsageError, true},
        {{"--evaluate", "--csv", "--best", "a.zsn"}, Mode::UsageError, true},
        {{"--pdf", "out.pdf", "--csv", "a.zsn"}, Mode::UsageError, true},
    };
    for (const auto& c : cases) {
        const CommandLine commandLine = CommandLine::parse(c.arguments);
        EXPECT_EQ(commandLine.mode(), c.mode) << c.arguments.back();
        // Compared for usage errors as well, unlike in the tables above. The parser therefore has
        // to keep csv set when it refuses the line, as in "--csv a.zsn".
        EXPECT_EQ(commandLine.evaluateOptions().csv, c.csv) << c.arguments.back();
    }
}

// Looks for fragments of the help text, so wording around them may change freely. A new switch is
// covered only once its line is added to this list.
TEST(CommandLineTest, UsageNamesEverySwitch)
{
    const std::string usage = CommandLine::usage();
    for (const char* line :
         {"zensio [DATEI]", "zensio --evaluate [--json] DATEI...", "zensio --pdf AUSGABE.pdf DATEI...",
          "zensio --evaluate [--json] --best [--assume P] DATEI...", "zensio --evaluate --csv DATEI...", "Ordner",
          "zensio --print DATEI", "zensio --set-admission-password", "zensio --help", "zensio --version",
          "Mit --targets"})
        EXPECT_NE(usage.find(line), std::string::npos) << line;
}

// Fixes the contract for scripts: 0 for help and version, 2 for a wrong command line, 1 when a
// file cannot be evaluated. The rows with --pdf, --print and --set-admission-password are all
// usage errors, so the test neither prints nor asks for a password.
TEST(CommandLineTest, ExitStatusOfTheHeadlessModes)
{
    const struct {
        std::vector<std::string> arguments;
        int status;
        // Also decides the error stream: a row writes to exactly one of the two. The file that
        // does not exist is reported on the normal output, as part of the evaluation's result.
        bool printsToOut;
    } cases[] = {
        {{"--help"}, 0, true},
        {{"--version"}, 0, true},
        {{"--evaluate"}, 2, false},
        {{"--frobnicate"}, 2, false},
        {{"--pdf", "a.zsn"}, 2, false},
        {{"--print"}, 2, false},
        {{"--set-admission-password", "a.zsn"}, 2, false},
        {{"--evaluate", "/nonexistent/x.zsn"}, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        // Fresh streams for each row, as text left from an earlier one would spoil the checks for
        // emptiness.
        std::ostringstream out, err;
        EXPECT_EQ(runHeadlessCommand(CommandLine::parse(c.arguments), out, err), c.status);
        // For "--evaluate" without files printsToOut is false, so out must be empty and err must
        // hold the message; for "--help" it is the other way round.
        EXPECT_EQ(out.str().empty(), !c.printsToOut);
        EXPECT_EQ(err.str().empty(), c.printsToOut);
    }
}

} // namespace
