#pragma once

#include "core/ExamTargets.h"
#include "core/Notenblatt.h"

#include <optional>
#include <string>
#include <vector>

// The plan of a student in the middle of the course: the same points in every open semester and
// every open exam, for each grade. A candidate sheet brings in its best GK semesters before the
// verdict, as "Beste Wertung" would choose them.

struct UniformPlan {
    int openSemesters = 0;
    int openExams = 0;
    // For every grade from 1.0 to 4.0, best first, the smallest points in every open cell that
    // pass with it or a better one; empty without open cells.
    std::vector<UniformTarget> uniform;
    // The smallest points in every open cell that pass at all.
    std::optional<int> passWith;
    // When no points pass: the first rule message, as the message list shows it, that the sheet
    // raises with 15 points in every open cell.
    std::string blockingRule;

    bool hasOpenCells() const { return openSemesters + openExams > 0; }
    // The points of a grade in tenths, when some points reach it.
    std::optional<int> pointsFor(int grade) const;
    bool operator==(const UniformPlan&) const = default;
};

// The sheet with the points in every open semester and open exam, then with the best choice of
// the brought-in GK semesters applied where one is possible.
CNotenblatt plannedSheet(const CNotenblatt& sheet, int points);

UniformPlan uniformPlan(const CNotenblatt& sheet);
