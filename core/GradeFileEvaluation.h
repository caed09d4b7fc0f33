#pragma once

#include "core/BestCountedChoice.h"
#include "core/Evaluation.h"
#include "core/ExamTargets.h"
#include "core/UniformPlan.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The best choice of the counted GK semesters of one file, and the evaluation of the sheet
// with it, on a forecast copy when points are assumed.
struct BestChoiceEvaluation {
    std::optional<int> assumedPoints;
    // The sheet holds a course selection; without one the window offers no best choice.
    bool available = false;
    bool possible = false;
    // When possible: the GK sum gained against the ticks as they are (on the same copy).
    int gain = 0;
    bool alreadyBest = false;
    int gkSum = 0;
    int gkCount = 0;
    int total = 0;
    std::string grade;
    bool passed = false;
    // Every counted cell of rows 2 to 19 with the choice, and the free cells it changes.
    std::vector<SemesterCell> counted;
    std::vector<SemesterCell> changed;
    // When not possible: the rules no ticks can meet, as the message list shows them.
    std::vector<std::string> unmet;
};

// One grade file loaded into a fresh, reset sheet exactly as the window loads it, then evaluated
// as one tick of the evaluation does: the one record behind `zensio --evaluate` (plain, --json
// and --csv), the year overview and its exports. The total and the grade are always computed,
// as the report does, also for a sheet that has not passed.
struct GradeFileEvaluation {
    // The path as it was given, and its name without the folder as the overview and the CSV
    // show it (valid UTF-8).
    std::string path;
    std::string fileName;
    bool readable = false;
    // The message the window would show when the file cannot be read.
    std::string error;
    // The notices shown while loading, in order.
    std::vector<std::string> notices;
    std::string studentName;
    std::string className;
    std::array<int, 5> weightedExam{};
    int examBlock = 0;
    LkBlock lk{};
    int gkCount = 0;
    int gkSum = 0;
    int total = 0;
    // The average grade as the form shows it, "%.2f".
    std::string grade;
    bool passed = false;
    std::string resultText;
    // As the form's sorted list shows them: underscores removed, duplicates kept.
    std::vector<std::string> messages;
    // When asked for: what the open exams and the additional orals still must bring.
    std::optional<ExamTargets> targets;
    // Asked for with the targets: what every open semester and exam must bring alike.
    std::optional<UniformPlan> plan;
    std::optional<BestChoiceEvaluation> best;

    int lkBlock() const { return lk[kLkBlockTotal]; }
    // The window shows a grade only for a sheet that has passed; so do the year overview and its
    // exports. The command line's output keeps the computed grade of every sheet.
    bool showsGrade() const { return readable && passed; }
    // A failing sheet and an unreadable file are both marked in red.
    bool failing() const { return !readable || !passed; }
    // What the best choice adds to the GK block, 0 when the ticks are already best; empty when
    // it was not asked for, without a course selection, or when no ticks can meet the rules.
    std::optional<int> bestGain() const;
};

// The titles of a row's columns after the file name, in the overview, the CSV and the spreadsheet.
inline constexpr std::array<const char*, 10> kStudentColumnTitles{
    "Name", "Klasse", "LK-Block", "GK-Anzahl", "GK-Block", "Prüfungsblock", "Gesamt", "Note", "Ergebnis", "Meldungen"};
inline constexpr const char* kFileColumnTitle = "Datei";
// After the others in the overview and the spreadsheet; the CSV keeps its fixed columns.
inline constexpr const char* kBestGainColumnTitle = "Beste Wertung";

// The messages on one line, joined by " | ".
std::string messagesLine(const GradeFileEvaluation& evaluation);

// "2.10" as German texts write it: "2,10".
std::string withDecimalComma(std::string number);
