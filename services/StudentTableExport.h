#pragma once

#include "core/GradeFileEvaluation.h"

#include <QString>

#include <vector>

// The year overview's rows as a file for spreadsheet programs, with the file name first. Each
// replaces the file only when it was written whole; on failure the old file stays as it was.

// CSV as `zensio --evaluate --csv` prints it, after a UTF-8 byte-order mark, but without the grade
// of a sheet that has not passed, as the window shows none.
bool writeStudentCsv(const QString& path, const std::vector<GradeFileEvaluation>& rows);
// An .xlsx workbook: a header row that stays in view, numbers as numbers, the grade with two
// decimals and only for a sheet that has passed, failing rows in red, each text as workbookCellText shows it.
bool writeStudentXlsx(const QString& path, const std::vector<GradeFileEvaluation>& rows);
