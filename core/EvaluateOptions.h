#pragma once

#include <optional>

// What `zensio --evaluate` adds to each file's evaluation and how it prints it.
struct EvaluateOptions {
    // One JSON object a line instead of the summary.
    bool json = false;
    // One CSV line a file, after a header line, instead of the summary.
    bool csv = false;
    // What the open exams and the additional orals still must bring.
    bool targets = false;
    // The best choice of the counted GK semesters, with P points assumed in every semester
    // without a grade yet when assumedPoints holds P.
    bool best = false;
    std::optional<int> assumedPoints{};
};
