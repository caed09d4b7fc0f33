#pragma once

#include "core/BestCountedChoice.h"
#include "core/Evaluation.h"
#include "core/ExamTargets.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The best choice of the brought-in GK semesters of one file, and the evaluation of the sheet
// with it, on a forecast copy when points are assumed.
struct BestChoiceEvaluation {
    std::optional<int> assumedPoints;
    bool possible = false;
    // When possible: the GK sum gained against the ticks as they are (on the same copy).
    int gain = 0;
    bool alreadyBest = false;
    int gkSum = 0;
    int gkCount = 0;
    int total = 0;
    std::string grade;
    bool passed = false;
    // Every brought-in cell of rows 2 to 19 with the choice, and the free cells it changes.
    std::vector<SemesterCell> counted;
    std::vector<SemesterCell> changed;
    // When not possible: the rules no ticks can meet, as the message list shows them.
    std::vector<std::string> unmet;
};

// What the best choice is asked for: nothing, or the choice with points assumed or not.
struct BestChoiceRequest {
    std::optional<int> assumedPoints;
};

// One grade file loaded into a fresh, reset sheet exactly as the window loads it, then evaluated
// as one tick of the evaluation does. The total and the grade are always computed, as the
// report does, also for a sheet that has not passed.
struct GradeFileEvaluation {
    std::string file;
    bool ok = false;
    // The message the window would show when the file cannot be read.
    std::string error;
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
    // With --targets: what the open exams and the additional orals still must bring.
    std::optional<ExamTargets> targets;
    std::optional<BestChoiceEvaluation> best;
};
