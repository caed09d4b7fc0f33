#include "print/ReportPainter.h"

#include "core/PageFactor.h"

#include <QPainter>
#include <QStringList>

#include <algorithm>

namespace
{

constexpr int kRuleGap = 30;
constexpr int kBandGap = 60;
constexpr int kTabCharacters = 8;
constexpr int kTitleGapCharacters = 2;

} // namespace

ReportPainter::ReportPainter(QPainter& painter, const QFont& printFont)
    : m_painter(painter), m_metrics(printFont, painter.device())
{
    m_painter.setFont(printFont);
}

void ReportPainter::paint(const ReportPage& page, const QRect& printable, const QImage& logo)
{
    Area area{printable.left(), printable.top(), printable.left() + printable.width(),
              printable.top() + printable.height()};
    PrintPageHeader(area, page);
    PrintPageFooter(area, page);

    const float factor = pageFactor(area.bottom - area.top);
    const QPoint origin = printable.topLeft();
    for (const ReportLine& line : page.lines)
        drawBodyLine(line, origin, factor);
    for (int base : page.ruleBaseYs)
        drawRule(area, origin.y() + scaledBase(base, factor));
    drawLogo(page, origin, factor, logo);
}

void ReportPainter::PrintPageHeader(Area& area, const ReportPage& page)
{
    const QString title = QString::fromStdString(page.title);
    const QString name = QString::fromStdString(page.studentName);
    // The name's right end stands at a fixed device position, which on a fine device (1200 dpi)
    // lies close to the left edge; a long title would then be overprinted, so the name keeps a
    // gap of two characters after the title instead.
    int nameLeft = area.left + kHeaderNameRight - m_metrics.horizontalAdvance(name);
    if (!title.isEmpty())
        nameLeft = std::max(nameLeft, area.left + m_metrics.horizontalAdvance(title) +
                                          kTitleGapCharacters * m_metrics.averageCharWidth());
    drawTopLeft(nameLeft, area.top, name);
    drawTopLeft(area.left, area.top, title);
    const int h = m_metrics.height();
    drawRule(area, area.top + h + kRuleGap);
    area.top += h + kBandGap;
}

void ReportPainter::PrintPageFooter(Area& area, const ReportPage& page)
{
    const int baseline = area.bottom - m_metrics.descent();
    m_painter.drawText(QPoint(area.left, baseline), QString::fromStdString(page.footerText));
    const QString pageNumber = QString::fromStdString(page.pageNumber);
    m_painter.drawText(QPoint(area.right - m_metrics.horizontalAdvance(pageNumber), baseline), pageNumber);
    const int h = m_metrics.height();
    drawRule(area, area.bottom - h - kRuleGap);
    area.bottom -= h + kBandGap;
}

void ReportPainter::drawBodyLine(const ReportLine& line, const QPoint& origin, float factor)
{
    const int x = origin.x() + scaledBase(line.baseX, factor);
    const int y = origin.y() + scaledBase(line.baseY, factor);
    const QString text = QString::fromStdString(line.text);
    if (line.expandTabs)
        drawTabbed(origin.x(), y, text);
    else
        drawTopLeft(x, y, text);
}

void ReportPainter::drawTopLeft(int x, int y, const QString& text)
{
    if (!text.isEmpty())
        m_painter.drawText(QPoint(x, y + m_metrics.ascent()), text);
}

// Each tab moves to the next multiple of eight average character widths, counted from the
// left edge of the printable area, where every tabbed line starts.
void ReportPainter::drawTabbed(int originX, int y, const QString& text)
{
    const int tabWidth = std::max(1, kTabCharacters * m_metrics.averageCharWidth());
    int x = 0;
    const QStringList pieces = text.split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            x = (x / tabWidth + 1) * tabWidth;
        drawTopLeft(originX + x, y, pieces.at(i));
        x += m_metrics.horizontalAdvance(pieces.at(i));
    }
}

void ReportPainter::drawRule(const Area& area, int y)
{
    m_painter.drawLine(area.left, y, area.right, y);
}

// The source region grows with the factor beyond the picture; it is clipped to the picture and
// the picture part stretched over the whole logo rectangle, so no undefined pixels show.
void ReportPainter::drawLogo(const ReportPage& page, const QPoint& origin, float factor, const QImage& logo)
{
    if (logo.isNull())
        return;
    const ReportRect& base = page.logo;
    const QRect target(origin.x() + scaledBase(base.x, factor), origin.y() + scaledBase(base.y, factor),
                       scaledBase(base.width, factor), scaledBase(base.height, factor));
    const ReportRect& from = page.logoSource;
    const QRect source = QRect(scaledBase(from.x, factor), scaledBase(from.y, factor), scaledBase(from.width, factor),
                               scaledBase(from.height, factor))
                             .intersected(logo.rect());
    if (source.isEmpty())
        return;
    m_painter.drawImage(target, logo, source);
}
