#pragma once

#include "core/Notenblatt.h"
#include "core/SheetEvaluation.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The titles of a row's columns after the file name, in the overview, the CSV and the spreadsheet.
inline constexpr std::array<const char*, 10> kStudentColumnTitles{
    "Name", "Klasse", "LK-Block", "GK-Anzahl", "GK-Block", "Prüfungsblock", "Gesamt", "Note", "Ergebnis", "Meldungen"};
inline constexpr const char* kFileColumnTitle = "Datei";
// After the others in the overview and the spreadsheet; the CSV keeps its fixed columns.
inline constexpr const char* kBestGainColumnTitle = "Beste Wertung";

// One student's line in the year overview and in `zensio --evaluate --csv`: the figures of one
// tick's evaluation, or the message of a file that could not be read.
struct StudentRow {
    // The file name without its folder.
    std::string file;
    bool readable = false;
    // The German message of a file that could not be read.
    std::string error;
    std::string studentName;
    std::string className;
    int lkBlock = 0;
    int gkCount = 0;
    int gkBlock = 0;
    int examBlock = 0;
    int total = 0;
    // As the form shows it, "%.2f"; filled also for a sheet that has not passed.
    std::string grade;
    bool passed = false;
    std::string resultText;
    // In the form's order.
    std::vector<std::string> messages;
    // What "Beste Wertung" would add to the GK block; only the overview asks for it.
    std::optional<int> bestGain;

    // A failing sheet and an unreadable file are both marked in red.
    bool failing() const { return !readable || !passed; }
};

StudentRow studentRow(std::string file, const CNotenblatt& sheet, const SheetEvaluation& evaluation);
StudentRow unreadableStudentRow(std::string file, std::string error);

// The messages on one line, joined by " | ".
std::string messagesLine(const StudentRow& row);

// "2.10" as German texts write it: "2,10".
std::string withDecimalComma(std::string number);
