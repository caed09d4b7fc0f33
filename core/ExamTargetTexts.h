#pragma once

#include "core/ExamTargets.h"
#include "core/Notenblatt.h"

#include <string>
#include <vector>

// "Was fehlt noch?" in sentences a student understands: what stands above the table of uniform
// targets, its rows, and what stands below. The window only shows these texts.

inline constexpr const char* kTargetGradeHeader = "für die Note";
inline constexpr const char* kTargetPointsHeader = "in jeder offenen Prüfung mindestens";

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
    // The title of the rows' points.
    std::string pointsHeader = kTargetPointsHeader;
    std::vector<std::string> notes;

    bool operator==(const ExamTargetTexts&) const = default;
};

// A row for every grade that some points reach, the best first, the pass marked.
std::vector<ExamTargetRow> uniformTargetRows(const std::vector<UniformTarget>& uniform);

// "Eine bessere Note als 2,0 ist nicht mehr zu erreichen."; empty when 1.0 or no grade is reached.
std::string bestGradeNote(const std::vector<UniformTarget>& uniform);

// The sheet gives the exam subjects' names.
ExamTargetTexts examTargetTexts(const ExamTargets& targets, const CNotenblatt& sheet);
