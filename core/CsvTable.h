#pragma once

#include "core/TextTable.h"

#include <string_view>

// Reads the bytes of a CSV file as spreadsheet programs write it: ";" or "," between the fields
// (whichever the first line uses more), UTF-8 with or without byte-order mark or else
// Windows-1252, fields in double quotes may hold separators, quotes ("") and line breaks, lines
// end in CR LF, LF or CR. Refuses a file beyond the limits of TextTable.h, UTF-16 and an
// unclosed quote.
TableReading readCsvTable(std::string_view bytes);
