#pragma once

#include "core/ReportPage.h"

#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <QString>

class QPainter;

// Draws the report's page onto a painter in the device units of its device: the header and
// footer bands, the body lines at their base coordinates times the page factor, the rules and
// the logo. The painter draws with the job's print font.
class ReportPainter
{
public:
    ReportPainter(QPainter& painter, const QFont& printFont);

    // printable is the usable page area in the painter's coordinates.
    void paint(const ReportPage& page, const QRect& printable, const QImage& logo);

private:
    // The drawing rectangle; right and bottom are the edges themselves, as the bands use them.
    struct Area {
        int left;
        int top;
        int right;
        int bottom;
    };

    void PrintPageHeader(Area& area, const ReportPage& page);
    void PrintPageFooter(Area& area, const ReportPage& page);
    void drawBodyLine(const ReportLine& line, const QPoint& origin, float factor);
    void drawTopLeft(int x, int y, const QString& text);
    void drawTabbed(int originX, int y, const QString& text);
    void drawRule(const Area& area, int y);
    void drawLogo(const ReportPage& page, const QPoint& origin, float factor, const QImage& logo);

    QPainter& m_painter;
    QFontMetrics m_metrics;
};
