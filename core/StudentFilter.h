#pragma once

#include "core/GradeFileEvaluation.h"

// Which rows the year overview shows.
enum class StudentFilter {
    All,
    // Failed sheets and files that could not be read.
    NotPassed,
    // Sheets with at least one rule message, and files that could not be read.
    WithMessages,
};

bool matchesStudentFilter(const GradeFileEvaluation& row, StudentFilter filter);
