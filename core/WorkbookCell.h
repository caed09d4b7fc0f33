#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The texts of a workbook's cells, which have limits that a CSV line has not.

// The most characters (UTF-16 code units) that one cell of a spreadsheet holds.
inline constexpr std::size_t kLargestCellLength = 32767;

// The text as a cell shows it whole: control characters and undecodable bytes as U+FFFD (a NUL
// would end the cell there), and a text beyond kLargestCellLength cut, between two characters,
// to fit with "…" at its end, so that one overlong name never fails the whole workbook.
std::string workbookCellText(std::string_view text);
