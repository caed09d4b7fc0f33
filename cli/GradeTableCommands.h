#pragma once

#include <ostream>
#include <string>
#include <vector>

// zensio --grades-table and zensio --import-grades: the grade table without a window. Messages go
// to err in German; each returns the exit status.

// Writes the grade table of the grade files (a folder stands for its files) to table, as .xlsx
// or .csv by its ending. 1 when a grade file is left out or the table cannot be written, 2 when
// the table would replace a grade file.
int runGradesTableCommand(const std::string& table, const std::vector<std::string>& arguments, std::ostream& err);

// Prints every change and every problem the table brings to the grade files of folder; with
// apply, writes the changes and prints what was written and the evaluation of each file written.
// 1 when the table cannot be read, has problems, or a change was not written.
int runImportGradesCommand(const std::string& table, const std::string& folder, bool apply, std::ostream& out,
                           std::ostream& err);
