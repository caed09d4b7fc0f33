#pragma once

#include "core/Notenblatt.h"

// The forecast of a student in the middle of the course: the semesters without a grade yet are
// taken to bring the same points.

// Whether an offered semester cell has no grade yet.
bool hasOpenSemesters(const CNotenblatt& sheet);

// The sheet with every offered semester cell that has no grade holding the points.
CNotenblatt withAssumedPoints(CNotenblatt sheet, int points);

// The mean of the entered GK semesters (rows 2 to 19, points 0 to 15), rounded down;
// 5 when none is entered, the least that does not count as under 5.
int defaultAssumedPoints(const CNotenblatt& sheet);
