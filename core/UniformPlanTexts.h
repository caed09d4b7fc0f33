#pragma once

#include "core/ExamTargetTexts.h"
#include "core/UniformPlan.h"

#include <string>

// The plan in sentences: the form's line under the verdict, the lines of `--evaluate --targets`
// and "Was fehlt noch?" while semesters are open.

// "16 Halbjahre und 5 Prüfungen", "1 Halbjahr", "1 Prüfung"; empty without open cells.
std::string openCellsText(const UniformPlan& plan);

// "Noch offen: 16 Halbjahre und 5 Prüfungen – bestehen mit je 5 Punkten, Note 2,0 mit je 10
// Punkten"; empty without open cells. The second figure is the grade the student's own level
// reaches, the points of the entered semesters so far (ownPoints), with the least points that
// reach it; it is left out when those points are no more than the pass needs.
std::string openCellsLine(const UniformPlan& plan, int ownPoints);

// The plain summary's lines, each without its line break: what is open, and the points with the
// best grade they reach.
std::vector<std::string> planSummaryLines(const UniformPlan& plan);

// "Was fehlt noch?" while semesters are open: the plan's table and what it means.
ExamTargetTexts planTargetTexts(const UniformPlan& plan);

// The points "Beste Wertung" assumes in the open semesters when the ticks as they are allow no
// choice: the least that pass, or without those the student's own level.
int plannedForecastPoints(const UniformPlan& plan, int ownPoints);
// Why "Beste Wertung" starts with that forecast.
std::string plannedForecastNote(const UniformPlan& plan, int ownPoints);
