/*
 * Puts together the texts and figures of the report's single page. The figures are computed before
 * the lines, which print the sums and the grade from them.
 */
#include "core/ReportPage.h"

#include <cstdio>

std::string printDateText(int day, int month, int year)
{
    char text[40];
    // The second modulo keeps the result within 0 to 99 for a negative year too: 2026 gives 26, -1
    // gives 99.
    std::snprintf(text, sizeof text, "%02d.%02d.%02d", day, month, (year % 100 + 100) % 100);
    return text;
}

std::string pageNumberText(int page)
{
    return "Seite -" + std::to_string(page) + "-";
}

ReportPage reportPage(const CNotenblatt& sheet, const std::string& title, const std::string& printDate)
{
    ReportPage page;
    page.title = title.empty() ? kUntitledTitle : title;
    page.studentName = sheet.studentName;
    page.footerText = std::string(kReportCredit) + printDate;
    page.pageNumber = pageNumberText(1);
    page.figures = reportFigures(sheet);
    page.lines = reportLines(sheet, page.figures);
    return page;
}
