#pragma once

#include "core/GradeTable.h"

#include <string>
#include <string_view>
#include <vector>

// The grade table as CSV for German spreadsheet programs: a UTF-8 byte-order mark, ";" between
// the fields, CR LF after every line; the texts from the grade files go through withoutFormula.
std::string gradeTableCsv(const std::vector<GradeTableLine>& lines);

// The text of a cell as it was before withoutFormula (StudentCsv.h) marked it as text.
std::string_view withoutFormulaMark(std::string_view text);
