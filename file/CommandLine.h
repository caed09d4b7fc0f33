#pragma once

#include "core/EvaluateOptions.h"

#include <optional>
#include <string>
#include <vector>

// The exit statuses of every command: 0 when all went well, 1 when a file could not be read or
// written, 2 when the call itself is wrong.
inline constexpr int kFailedStatus = 1;
inline constexpr int kUsageErrorStatus = 2;

// What the arguments ask for. The mode is known from the arguments alone, before anything that
// could need a display is created.
class CommandLine
{
public:
    enum class Mode {
        // Open the window, with a file when one is named.
        Window,
        // Evaluate grade files without a window.
        Evaluate,
        // Write the report of one grade file as a PDF, without a window.
        Pdf,
        // Print the report of one grade file on the default printer, without a window.
        Print,
        // Read a new admission password from standard input.
        SetAdmissionPassword,
        // Write the grade table of grade files.
        GradesTable,
        // Preview a grade table's changes to a folder, and apply them with --apply.
        ImportGrades,
        Help,
        Version,
        // The arguments make no sense; error() says why.
        UsageError,
    };

    static CommandLine parse(const std::vector<std::string>& arguments);
    static std::string usage();
    static std::string version();

    Mode mode() const { return m_mode; }
    bool json() const { return m_evaluate.json; }
    const EvaluateOptions& evaluateOptions() const { return m_evaluate; }
    const std::vector<std::string>& files() const { return m_files; }
    // The PDF file that --pdf writes.
    const std::string& pdfFile() const { return m_pdfFile; }
    // The grade table that --grades-table writes or --import-grades reads.
    const std::string& tableFile() const { return m_tableFile; }
    // --import-grades writes the changes, not only shows them.
    bool applyGrades() const { return m_applyGrades; }
    const std::string& error() const { return m_error; }

private:
    CommandLine& refuse(std::string error);
    CommandLine& decideMode(int commands, bool evaluate, bool pdf, bool print, bool setPassword);
    // The mode of the grade table when it is the one command: --grades-table, else --import-grades.
    CommandLine& decideTableMode(bool gradesTable);
    // Reads the table's name after --grades-table or --import-grades; false when it is missing.
    bool readTableFile(const std::string* name);
    // Reads the points after --assume; false when they are missing or no points from 0 to 15.
    bool readAssumedPoints(const std::string* text);

    Mode m_mode = Mode::Window;
    EvaluateOptions m_evaluate;
    std::vector<std::string> m_files;
    std::string m_pdfFile;
    std::string m_tableFile;
    bool m_applyGrades = false;
    std::string m_error;
};
