#pragma once

#include "core/GradeFileEvaluation.h"

#include <array>
#include <optional>

// The year at a glance: how many students, how many passed, their mean grade and how the grades
// spread over the bands of the distribution chart.
struct YearStatistics {
    enum Band { Band1, Band2, Band3, NotPassed, BandCount };

    int files = 0;
    int unreadable = 0;
    int passed = 0;
    int failed = 0;
    // Students per band; a file that cannot be read is in none.
    std::array<int, BandCount> bands{};
    // The sum of the passed students' grades, for the mean.
    double gradeSum = 0.0;

    void add(const GradeFileEvaluation& row);
    // The mean grade of the students who passed; nothing when none has.
    std::optional<double> meanGrade() const;
};

// "1,0–1,9", "2,0–2,9", "3,0–4,0", "nicht bestanden".
const char* bandLabel(YearStatistics::Band band);
// The grade of a row as a number; 0 for a file that cannot be read.
double gradeNumber(const GradeFileEvaluation& row);
