#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A spreadsheet read as texts: rows of cells, the first row the header. Row i of the vector is
// line i + 1 of the sheet, so that a message can name the line a teacher sees; lines the sheet
// leaves out are empty rows.
using TextTable = std::vector<std::vector<std::string>>;

// Limits that keep a table from an untrusted file in bounded memory. A year holds a few thousand
// subject rows; a table beyond these is refused, not read.
inline constexpr std::size_t kMaxTableLines = 20000;
// Cells further right are passed over: the grade table needs ten columns.
inline constexpr std::size_t kMaxTableColumns = 64;
// The largest file or archive entry read whole (32 MiB).
inline constexpr std::size_t kMaxTableBytes = 32 * 1024 * 1024;

// A table read from a file, or the German message why it cannot be read.
struct TableReading {
    TextTable table;
    std::string error;

    bool ok() const { return error.empty(); }
};

// The refusals of a table beyond the limits.
std::string tooManyLinesText();
std::string tooLargeText();
