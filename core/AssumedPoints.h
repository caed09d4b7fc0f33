#pragma once

#include "core/Notenblatt.h"
#include "core/SemesterCell.h"

#include <vector>

// The forecast of a student in the middle of the course: the semesters without a grade yet are
// taken to bring the same points.

// The semester cells still waiting for a grade, in row order and Q1 to Q4 within a row: offered,
// with the points text " ", and with a points list the form lets the user fill.
std::vector<SemesterCell> openSemesterCells(const CNotenblatt& sheet);
bool hasOpenSemesters(const CNotenblatt& sheet);

// The sheet with every open semester cell holding the points.
CNotenblatt withAssumedPoints(CNotenblatt sheet, int points);

// The mean of the entered GK semesters (rows 2 to 19, points 0 to 15), rounded down;
// 5 when none is entered, the least that does not count as under 5.
int defaultAssumedPoints(const CNotenblatt& sheet);
