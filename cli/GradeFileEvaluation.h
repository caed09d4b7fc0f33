#pragma once

#include "cli/EvaluateOptions.h"
#include "core/Evaluation.h"
#include "core/ExamTargets.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
};

GradeFileEvaluation evaluateGradeFile(const std::string& path, const EvaluateOptions& options = {});
GradeFileEvaluation evaluateGradeFileBytes(const std::string& path, std::string_view bytes,
                                           const EvaluateOptions& options = {});
