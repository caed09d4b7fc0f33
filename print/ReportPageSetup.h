#pragma once

#include <QPageLayout>

class QPrinter;

// The one page every report is laid out on: A4 portrait with margins of 5 mm, in device units
// of 600 dpi. The page factor and every position follow from that page's height, so the PDF,
// the print job and the preview draw the same page only when all of them use it.
QPageLayout reportPageLayout();
inline constexpr int kReportResolution = 600;

// Gives a printer the report's page and resolution for the life of a report job, and gives it its
// own back afterwards, so that a page set up for other prints stays as the user left it.
class ReportPageSetup
{
public:
    explicit ReportPageSetup(QPrinter& printer);
    ~ReportPageSetup();
    ReportPageSetup(const ReportPageSetup&) = delete;
    ReportPageSetup& operator=(const ReportPageSetup&) = delete;

private:
    QPrinter& m_printer;
    QPageLayout m_ownLayout;
    int m_ownResolution;
};
