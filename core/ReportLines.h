#pragma once

#include "core/Notenblatt.h"
#include "core/ReportFigures.h"

#include <string>
#include <vector>

// One line of the report's body: its text and its base position, which the page scales by its
// page factor. Lines with expandTabs move each tab to the next multiple of eight average
// character widths; the others are drawn as they stand.
struct ReportLine {
    std::string text;
    int baseX = 0;
    int baseY = 0;
    bool expandTabs = true;

    bool operator==(const ReportLine&) const = default;
};

// The body lines from top to bottom: the title and name lines, the semester table of rows 0 to
// 12 with their counting marks, the exam table, the sums, the grade, the verdict, the admission
// note and the legend of the marks. Texts from the sheet are inserted, never interpreted.
std::vector<ReportLine> reportLines(const CNotenblatt& sheet, const ReportFigures& figures);
