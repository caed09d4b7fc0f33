#pragma once

#include "core/GradeTable.h"

#include <QString>

#include <cstddef>
#include <string>
#include <vector>

// "Notentabelle exportieren": the grade table of a year's files for teachers to fill in. A path
// ending in ".csv" gets CSV (UTF-8 with byte-order mark, ";"); any other gets an .xlsx workbook
// whose header stays in view, whose cells that are not offered are grey and locked, and whose
// sheet is protected without a password so that only the points cells take entries, each with a
// choice list of the points it accepts. The old file is replaced only by a complete new one.
struct GradeTableExportResult {
    bool written = false;
    // The students in the table.
    std::size_t students = 0;
    // The files left out, each as "name.zsn: message".
    std::vector<std::string> skipped;
    // Why nothing was written, when nothing was.
    std::string error;
};

GradeTableExportResult exportGradeTable(const QString& path, const std::vector<std::string>& gradeFiles);

// Writes lines as the export does, by the path's ending; false when the file was not written whole.
bool writeGradeTableFile(const QString& path, const std::vector<GradeTableLine>& lines);
