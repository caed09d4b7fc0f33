#pragma once

#include "core/GradeTable.h"

#include <string>
#include <string_view>
#include <vector>

// The grade table as CSV for German spreadsheet programs: a UTF-8 byte-order mark, ";" between
// the fields, CR LF after every line.
std::string gradeTableCsv(const std::vector<GradeTableLine>& lines);

// A text from a grade file as a CSV cell that no spreadsheet program runs as a formula: a text
// that begins with "=", "+", "-" or "@" gets a leading "'".
std::string neutralisedCell(std::string_view text);
// The text of a cell as it was before neutralisedCell.
std::string_view withoutNeutralisingMark(std::string_view text);
