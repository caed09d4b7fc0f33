/*
 * Turns the argument list into one mode with its files and settings, or into a usage error with a
 * German message. parse walks the list once, collecting files and flags, and options that need a
 * value consume the argument after them. Only then does decideMode or decideTableMode check which
 * options go together and how many files the mode takes, so the order of options rarely matters.
 * Each problem goes through refuse and ends the work at once, so the first one found is the one
 * reported.
 */
#include "file/CommandLine.h"

#include <algorithm>
#include <utility>

namespace
{

// A lone "-" and an empty argument count as files here, so callers that want a real name must
// refuse these two themselves. Anything else with a leading dash is an option, so a file called
// "-a.zsn" can only be given after "--".
bool isOption(const std::string& argument)
{
    return !argument.empty() && argument[0] == '-' && argument != "-";
}

} // namespace

// The list must begin with the first real argument, because a program name at the front would be
// taken as a file. refuse and the decide methods return a reference to the local object; std::move
// makes the return value take over its contents, where a plain return would copy them.
CommandLine CommandLine::parse(const std::vector<std::string>& arguments)
{
    CommandLine commandLine;
    // These flags record which commands were seen, not how often, so --evaluate given twice still
    // counts as one command further down.
    bool evaluate = false;
    bool pdf = false;
    bool print = false;
    bool setPassword = false;
    bool gradesTable = false;
    bool importGrades = false;
    bool optionsEnded = false;
    for (auto it = arguments.begin(); it != arguments.end(); ++it) {
        const std::string& argument = *it;
        // Once "--" has been seen, whatever follows is a file, even "--json" or another "--".
        if (optionsEnded || !isOption(argument)) {
            commandLine.m_files.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            // Returning here skips the checks after the loop: "--json --help" shows the help
            // although --json alone is refused. An unknown option in front of --help is still
            // refused, since it is met first.
            commandLine.m_mode = Mode::Help;
            return commandLine;
        } else if (argument == "--version") {
            commandLine.m_mode = Mode::Version;
            return commandLine;
        } else if (argument == "--evaluate") {
            evaluate = true;
        } else if (argument == "--json") {
            commandLine.m_evaluate.json = true;
        } else if (argument == "--csv") {
            commandLine.m_evaluate.csv = true;
        } else if (argument == "--targets") {
            commandLine.m_evaluate.targets = true;
        } else if (argument == "--best") {
            commandLine.m_evaluate.best = true;
        } else if (argument == "--assume") {
            // assumedPoints itself shows that the option came before, so it needs no flag of its
            // own.
            if (commandLine.m_evaluate.assumedPoints)
                return std::move(commandLine.refuse("--assume ist doppelt angegeben"));
            // Moves on to the value, or passes null when the list ends here. The value is taken
            // even if it looks like an option: in "--assume --json" the points are "--json", which
            // readAssumedPoints refuses.
            const std::string* points = std::next(it) == arguments.end() ? nullptr : &*++it;
            if (!commandLine.readAssumedPoints(points))
                return std::move(commandLine.refuse("--assume braucht Punkte von 0 bis 15"));
        } else if (argument == "--pdf") {
            // The PDF's name follows at once; an option there is a forgotten name, not a file.
            if (pdf)
                return std::move(commandLine.refuse("--pdf ist doppelt angegeben"));
            // Looks ahead without moving, so the iterator only advances once the name is accepted.
            // The empty name and "-" need their own tests because isOption lets both through.
            if (std::next(it) == arguments.end() || std::next(it)->empty() || isOption(*std::next(it)) ||
                *std::next(it) == "-")
                return std::move(commandLine.refuse("--pdf braucht den Namen der PDF-Datei"));
            pdf = true;
            commandLine.m_pdfFile = *++it;
        } else if (argument == "--grades-table" || argument == "--import-grades") {
            // Both options store their name in m_tableFile, so they share this branch, and a
            // second one of either kind is refused before it could overwrite the first name.
            const bool exporting = argument == "--grades-table";
            if (gradesTable || importGrades)
                return std::move(commandLine.refuse(argument + " ist doppelt angegeben"));
            const std::string* name = std::next(it) == arguments.end() ? nullptr : &*++it;
            if (!commandLine.readTableFile(name))
                return std::move(commandLine.refuse(
                    exporting ? "--grades-table braucht den Namen der Tabelle (.xlsx oder .csv)"
                              : "--import-grades braucht den Namen der Tabelle (.xlsx oder .csv) und einen Ordner"));
            (exporting ? gradesTable : importGrades) = true;
        } else if (argument == "--apply") {
            commandLine.m_applyGrades = true;
        } else if (argument == "--print") {
            print = true;
        } else if (argument == "--set-admission-password") {
            setPassword = true;
        } else {
            return std::move(commandLine.refuse("unbekannte Option: " + argument));
        }
    }
    // Counts the different commands given; 0 means the window and more than 1 is a conflict.
    const int commands =
        int(evaluate) + int(pdf) + int(print) + int(setPassword) + int(gradesTable) + int(importGrades);
    // Checked here because neither decide method looks at m_applyGrades. Without it, --apply with
    // another command would be silently ignored.
    if (commandLine.m_applyGrades && !importGrades)
        return std::move(commandLine.refuse("--apply gilt nur mit --import-grades"));
    // A table command mixed with another one, such as --pdf with --grades-table, makes commands 2
    // and goes on to decideMode, which refuses it.
    if (commands == 1 && (gradesTable || importGrades))
        return std::move(commandLine.decideTableMode(gradesTable));
    return std::move(commandLine.decideMode(commands, evaluate, pdf, print, setPassword));
}

// Expects parse to have sent a lone table command elsewhere. After the first check at most one
// command is left, so if none of the four flags is set, no command was given and the window is
// meant.
CommandLine& CommandLine::decideMode(int commands, bool evaluate, bool pdf, bool print, bool setPassword)
{
    if (commands > 1)
        return refuse("--evaluate, --pdf, --print, --set-admission-password, --grades-table und --import-grades "
                      "schließen einander aus");
    // The options that belong to --evaluate are refused without it, so "--json a.zsn" is an error
    // and does not quietly open the window.
    if (m_evaluate.json && !evaluate)
        return refuse("--json gilt nur mit --evaluate");
    if (m_evaluate.targets && !evaluate)
        return refuse("--targets gilt nur mit --evaluate");
    if (m_evaluate.best && !evaluate)
        return refuse("--best gilt nur mit --evaluate");
    // Needs no test of evaluate: --best was already refused without it above, so --assume with
    // --best implies --evaluate.
    if (m_evaluate.assumedPoints && !m_evaluate.best)
        return refuse("--assume gilt nur mit --best");
    if (m_evaluate.csv && !evaluate)
        return refuse("--csv gilt nur mit --evaluate");
    // --assume is covered too, because it needs --best, which is excluded here.
    if (m_evaluate.csv && (m_evaluate.json || m_evaluate.targets || m_evaluate.best))
        return refuse("--csv schließt --json, --targets und --best aus");
    if (evaluate) {
        if (m_files.empty())
            return refuse("--evaluate braucht mindestens eine Datei");
        m_mode = Mode::Evaluate;
    } else if (pdf) {
        if (m_files.empty())
            return refuse("--pdf braucht mindestens eine Notendatei oder einen Ordner");
        m_mode = Mode::Pdf;
    } else if (print) {
        if (m_files.size() != 1)
            return refuse("--print braucht genau eine Notendatei");
        m_mode = Mode::Print;
    } else if (setPassword) {
        if (!m_files.empty())
            return refuse("--set-admission-password nimmt keine Datei");
        m_mode = Mode::SetAdmissionPassword;
    } else {
        // No file is fine and leaves the window without one; a second file has no place to go.
        if (m_files.size() > 1)
            return refuse("das Fenster öffnet höchstens eine Datei");
        m_mode = Mode::Window;
    }
    return *this;
}

// Called only when exactly one command was given and it is a table command, so a false gradesTable
// means --import-grades.
CommandLine& CommandLine::decideTableMode(bool gradesTable)
{
    // parse stores these settings whatever the command is, so they have to be refused here as
    // decideMode does for its own modes.
    if (m_evaluate.json || m_evaluate.csv || m_evaluate.targets || m_evaluate.best || m_evaluate.assumedPoints)
        return refuse("--json, --csv, --targets, --best und --assume gelten nur mit --evaluate");
    if (gradesTable) {
        if (m_files.empty())
            return refuse("--grades-table braucht mindestens eine Notendatei oder einen Ordner");
        m_mode = Mode::GradesTable;
    } else {
        // Only the count is checked; whether the one name is a folder is not decided here.
        if (m_files.size() != 1)
            return refuse("--import-grades braucht genau einen Ordner mit Notendateien");
        m_mode = Mode::ImportGrades;
    }
    return *this;
}

// Accepts a name by its ending alone, without touching the disk. Null stands for a list that ended
// after the option. m_tableFile changes only on success.
bool CommandLine::readTableFile(const std::string* name)
{
    if (name == nullptr || name->empty() || *name == "-" || isOption(*name))
        return false;
    const std::size_t dot = name->rfind('.');
    // Takes the part from the last dot on, so "noten.2026.XLSX" gives ".XLSX", which becomes
    // ".xlsx" and passes. A name without a dot gives an empty suffix and is refused.
    std::string suffix = dot == std::string::npos ? std::string() : name->substr(dot);
    // Lowers only A to Z, so the result does not depend on the locale. It works on the copy, and
    // the stored name keeps its spelling.
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    if (suffix != ".xlsx" && suffix != ".csv")
        return false;
    m_tableFile = *name;
    return true;
}

// Accepts one or two digits with a value up to 15: "7" and "07" both give 7, while "16", "015",
// "-1" and "+5" are refused.
bool CommandLine::readAssumedPoints(const std::string* text)
{
    if (text == nullptr || text->empty() || text->size() > 2 ||
        !std::all_of(text->begin(), text->end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    // Cannot throw, since the text is known to be one or two digits.
    const int points = std::stoi(*text);
    if (points > 15)
        return false;
    m_evaluate.assumedPoints = points;
    return true;
}

std::string CommandLine::usage()
{
    // Adjacent literals are joined into one text at compile time, so each line needs its own "\n".
    // The limits named here, such as 0 to 15 points, the two table endings and which options go
    // together, are enforced by the methods above and have to be changed along with them.
    return "Aufruf:\n"
           "  zensio [DATEI]                        öffnet das Fenster, mit DATEI geladen\n"
           "  zensio --evaluate [--json] DATEI...   wertet Notendateien ohne Fenster aus\n"
           "  zensio --evaluate [--json] --best [--assume P] DATEI...\n"
           "                                        dazu die beste Wertung der Grundkurse\n"
           "  zensio --evaluate --csv DATEI...      dasselbe als Tabelle (CSV) mit einer Zeile\n"
           "                                        je Datei\n"
           "  zensio --pdf AUSGABE.pdf DATEI...     schreibt den Ausdruck jeder DATEI als eine\n"
           "                                        Seite in eine PDF-Datei\n"
           "  zensio --print DATEI                  druckt DATEI auf dem Standarddrucker\n"
           "  zensio --set-admission-password       setzt das Zulassungspasswort (von der\n"
           "                                        Standardeingabe)\n"
           "  zensio --grades-table TABELLE DATEI...\n"
           "                                        schreibt die Notentabelle der Dateien\n"
           "                                        (TABELLE auf .xlsx oder .csv)\n"
           "  zensio --import-grades TABELLE ORDNER [--apply]\n"
           "                                        zeigt, was TABELLE an den Notendateien in\n"
           "                                        ORDNER ändert; mit --apply wird es\n"
           "                                        geschrieben\n"
           "  zensio --help                         zeigt diese Hilfe\n"
           "  zensio --version                      zeigt die Version\n"
           "\n"
           "--evaluate lädt jede Datei wie das Fenster und wertet sie aus wie ein Takt der\n"
           "Auswertung. Mit --json steht je Datei ein JSON-Objekt auf einer Zeile.\n"
           "Mit --csv folgt auf eine Kopfzeile je Datei eine Zeile: Felder durch \";\" getrennt,\n"
           "die Note mit Dezimalkomma, UTF-8, Zeilenende CR LF.\n"
           "Statt einer DATEI kann ein Ordner stehen: er steht für seine Dateien auf .zsn\n"
           "(ohne Unterordner), nach Namen sortiert; ein Ordner ohne sie wird gemeldet.\n"
           "--pdf lässt unlesbare Dateien mit ihrer Meldung aus und schreibt die übrigen.\n"
           "Mit --targets zeigt --evaluate dazu, was noch fehlt: die Punkte bis zur nächsten\n"
           "Note, die Punkte, die jede offene Prüfung für jede Note mindestens bringen muss,\n"
           "und das Ergebnis einer mündlichen Zusatzprüfung, mit dem es zum Bestehen oder zu\n"
           "einer besseren Note reicht. Dazu kommt der Plan: wie viele Halbjahre und\n"
           "Prüfungen noch offen sind und wie viele Punkte in jedem von ihnen, überall gleich\n"
           "viele und mit den besten Grundkurs-Halbjahren eingebracht, mindestens zum\n"
           "Bestehen und zu jeder Note nötig sind.\n"
           "--best sucht die beste zulässige Wahl der eingebrachten Grundkurs-Halbjahre\n"
           "(größte GK-Punktesumme, dabei möglichst wenige geänderte Haken) und gibt sie mit\n"
           "ihrem Gewinn aus, oder die Regeln, die sich nicht erfüllen lassen.\n"
           "--assume P (0 bis 15) nimmt dafür P Punkte in jedem Halbjahr ohne Note an\n"
           "(Prognose); die Datei bleibt unverändert.\n"
           "--pdf und --print brauchen keinen Bildschirm.\n"
           "Die Notentabelle hat eine Zeile je Schülerin oder Schüler und Fach mit den Spalten\n"
           "Datei;Name;Klasse;Zeile;Fach;Q1;Q2;Q3;Q4 (\"-\": nicht belegt). --import-grades ordnet\n"
           "jede Zeile der Datei aus \"Datei\" zu, sonst nach Name und Klasse; eine leere Zelle\n"
           "ändert nichts. Jede Änderung und jedes Problem wird vorher gezeigt; eine seit der\n"
           "Vorschau geänderte Datei bleibt unverändert.\n"
           "Rückgabewert: 0; 1 wenn eine Datei nicht gelesen oder geschrieben werden konnte,\n"
           "nichts gedruckt oder das Passwort nicht geändert wurde, oder wenn die Notentabelle\n"
           "Probleme enthält; 2 bei falschem Aufruf und wenn --pdf eine Notendatei, einen Namen\n"
           "auf .zsn oder eine Datei ersetzen würde, die keine PDF-Datei ist.\n";
}

std::string CommandLine::version()
{
    // ZENSIO_VERSION has to expand to a string literal, because it is joined with its neighbours
    // at compile time; a bare number would not build.
    return "Zensio, Version " ZENSIO_VERSION " (Abitur ab 2026)\n";
}

// Only records the error; stopping is up to the caller, which is why the object is returned for
// use in a return statement. Files and settings collected so far stay in place, so the mode must
// be looked at before they are used.
CommandLine& CommandLine::refuse(std::string error)
{
    m_mode = Mode::UsageError;
    m_error = std::move(error);
    return *this;
}
