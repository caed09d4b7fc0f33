#pragma once

#include "core/Evaluation.h"
#include "core/Notenblatt.h"

#include <array>

// The evaluation values the report prints. They are also what the form shows in its result
// fields while the report is made: weighted exam points (1002-1006), exam block (1007), the LK
// block (1008-1014), GK sum (1015), total (1017) and grade (1018). The GK count (1016) is not
// part of the report.
struct ReportFigures {
    std::array<int, CNotenblatt::kExamSubjects> weightedExam{};
    int examBlock = 0;
    LkBlock lk{};
    int gkSum = 0;
    int total = 0;
    float grade = 0.0f;

    bool operator==(const ReportFigures&) const = default;
};

// The total and the grade are computed whatever the verdict.
ReportFigures reportFigures(const CNotenblatt& sheet);
