/*
 * Turns the argument list into one mode with its files and flags: a single pass gathers them, then
 * checks on the combination settle the mode. A refused call is not thrown but returned as a mode
 * with its message in the same object, so a caller has to look at the mode first. The usage and
 * version texts are only built here, and printing them is left to the caller.
 */
#include "CommandLine.h"

#include <utility>

CommandLine CommandLine::parse(const std::vector<std::string>& arguments)
{
    CommandLine commandLine;
    bool evaluate = false;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        // A lone "-" and an empty argument count as files. After "--" so does everything else: in
        // `-- -a.zsn` the second argument is a file despite its dash.
        if (optionsEnded || argument.empty() || argument[0] != '-' || argument == "-") {
            commandLine.m_files.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            // Ends the pass at once, so `--json --help` shows the help although --json alone is
            // refused. An unknown option standing before --help is still met first and refused.
            commandLine.m_mode = Mode::Help;
            return commandLine;
        } else if (argument == "--version") {
            commandLine.m_mode = Mode::Version;
            return commandLine;
        } else if (argument == "--evaluate") {
            evaluate = true;
        } else if (argument == "--json") {
            commandLine.m_json = true;
        } else {
            // refuse() returns a reference, so without the move the result would be copied.
            return std::move(commandLine.refuse("unbekannte Option: " + argument));
        }
    }

    // Checked only after the pass, so the order of options and files does not matter: `a.zsn
    // --json --evaluate` is the same call as `--evaluate --json a.zsn`.
    if (evaluate) {
        if (commandLine.m_files.empty())
            return std::move(commandLine.refuse("--evaluate braucht mindestens eine Datei"));
        commandLine.m_mode = Mode::Evaluate;
        return commandLine;
    }
    if (commandLine.m_json)
        return std::move(commandLine.refuse("--json gilt nur mit --evaluate"));
    // No file at all is allowed here, while --evaluate needs at least one.
    if (commandLine.m_files.size() > 1)
        return std::move(commandLine.refuse("das Fenster öffnet höchstens eine Datei"));
    commandLine.m_mode = Mode::Window;
    return commandLine;
}

std::string CommandLine::usage()
{
    return "Aufruf:\n"
           "  zensio [DATEI]                        öffnet das Fenster, mit DATEI geladen\n"
           "  zensio --evaluate [--json] DATEI...   wertet Notendateien ohne Fenster aus\n"
           "  zensio --help                         zeigt diese Hilfe\n"
           "  zensio --version                      zeigt die Version\n"
           "\n"
           "--evaluate lädt jede Datei wie das Fenster und wertet sie aus wie ein Takt der\n"
           "Auswertung. Mit --json steht je Datei ein JSON-Objekt auf einer Zeile.\n"
           "Rückgabewert: 0, 1 wenn eine Datei nicht gelesen werden konnte, 2 bei falschem Aufruf.\n";
}

std::string CommandLine::version()
{
    return "Zensio, Version 4.5 (Abitur ab 2026)\n";
}

// Files and flags gathered before the refusal stay in the object; only the mode tells that they no
// longer count.
CommandLine& CommandLine::refuse(std::string error)
{
    m_mode = Mode::UsageError;
    m_error = std::move(error);
    return *this;
}
