#pragma once

#include "core/ExamTargets.h"
#include "core/Notenblatt.h"

#include <string>
#include <vector>

// "Was fehlt noch?" in sentences a student understands: what stands above the table of uniform
// targets, its rows, and what stands below. The window only shows these texts.

struct ExamTargetRow {
    // With a decimal comma; the pass is marked.
    std::string grade;
    std::string points;

    bool operator==(const ExamTargetRow&) const = default;
};

struct ExamTargetTexts {
    std::vector<std::string> lead;
    // One row for every reachable grade, the best first and the pass last; empty without open
    // exams or when passing is out of reach.
    std::vector<ExamTargetRow> rows;
    std::vector<std::string> notes;

    bool operator==(const ExamTargetTexts&) const = default;
};

inline constexpr const char* kTargetGradeHeader = "für die Note";
inline constexpr const char* kTargetPointsHeader = "in jeder offenen Prüfung mindestens";

// The sheet gives the exam subjects' names.
ExamTargetTexts examTargetTexts(const ExamTargets& targets, const CNotenblatt& sheet);
