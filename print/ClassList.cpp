/*
 * Draws a table of texts on as many A4 landscape pages as it needs. paint() sets the page,
 * measures the columns once for the whole list and then places the rows downwards, opening a new
 * page whenever the next row would run into the footer. pdf() runs the same drawing into a byte
 * buffer. A row shorter than the headers leaves its last columns blank, and cells beyond the
 * headers are not drawn.
 */
#include "print/ClassList.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <numeric>

namespace
{

constexpr qreal kFontPoints = 8.5;
constexpr qreal kTitlePoints = 12.0;
constexpr qreal kClassListMarginMm = 12.0;
constexpr int kPdfResolution = 300;
// A column narrower than this loses its sense; the widest columns give way first.
constexpr qreal kLeastColumnWidthInCharacters = 4;
const QColor kFailingRed(255, 0, 0);

// Each column as wide as its widest text, the widest shrunk until the line fits the page.
// The headers are measured in their bold font.
std::vector<qreal> columnWidths(const QFontMetricsF& metrics, const QFontMetricsF& bold, const QStringList& headers,
                                const std::vector<ClassList::Row>& rows, qreal lineWidth)
{
    // Half a character of room either side of the text, and one more between the columns.
    const qreal padding = 2 * metrics.averageCharWidth();
    std::vector<qreal> widths(static_cast<std::size_t>(headers.size()));
    for (qsizetype c = 0; c < headers.size(); ++c) {
        qreal widest = bold.horizontalAdvance(headers[c]);
        for (const ClassList::Row& row : rows) {
            if (c < row.cells.size())
                widest = std::max(widest, metrics.horizontalAdvance(row.cells[c]));
        }
        widths[static_cast<std::size_t>(c)] = widest + padding;
    }
    const qreal least = kLeastColumnWidthInCharacters * metrics.averageCharWidth();
    qreal excess = std::accumulate(widths.begin(), widths.end(), 0.0) - lineWidth;
    // Brings the widest column down to the second widest, then lowers equal ones in turn. Widths
    // 100, 60, 40 on a line of 150 with a least width of 20: the first cut is 40, giving 60, 60,
    // 40, and the last 10 go in steps of 1 to 55, 55, 40. Half a unit of excess is tolerated.
    while (excess > 0.5) {
        auto widest = std::max_element(widths.begin(), widths.end());
        // When even the widest column is at the minimum, the line stays too wide; without this
        // exit the loop would go on cutting.
        if (*widest <= least)
            break;
        std::vector<qreal> sorted = widths;
        std::sort(sorted.rbegin(), sorted.rend());
        const qreal next = std::max(least, sorted.size() > 1 ? sorted[1] : least);
        // At least one unit, because two equally wide columns differ by 0 and the loop would never
        // end.
        const qreal cut = std::min(excess, std::max(*widest - next, 1.0));
        *widest -= cut;
        excess -= cut;
    }
    return widths;
}

} // namespace

ClassList::ClassList(QString title, QStringList headers, std::vector<Row> rows)
    : m_title(std::move(title)), m_headers(std::move(headers)), m_rows(std::move(rows))
{
}

bool ClassList::paint(QPagedPaintDevice& device) const
{
    // Must come before the painter begins and before the size is read, since both depend on the
    // layout.
    device.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                    QMarginsF(kClassListMarginMm, kClassListMarginMm, kClassListMarginMm, kClassListMarginMm),
                    QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Width and height leave out the margins: in the PDF 297 - 2 x 12 = 273 mm, about 3224 units
    // at 300 dpi.
    const QRectF page(QPointF(0, 0), QSizeF(device.width(), device.height()));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(kFontPoints);
    QFont bold = font;
    bold.setBold(true);
    QFont titleFont = bold;
    titleFont.setPointSizeF(kTitlePoints);
    painter.setFont(font);
    const QFontMetricsF metrics(painter.fontMetrics());
    const qreal line = metrics.lineSpacing() * 1.3;
    // The bold metrics are made for the device as well; at screen resolution the headers would be
    // measured too narrow for a printer.
    const std::vector<qreal> widths =
        columnWidths(metrics, QFontMetricsF(bold, &device), m_headers, m_rows, page.width());
    // Both sides together use one of the two characters columnWidths() added. The other separates
    // the columns and absorbs the rounding to whole units when texts are shortened.
    const qreal padding = metrics.averageCharWidth() / 2;

    // Draws in the painter's current font and pen, which the caller sets first; headers are
    // therefore shortened by their bold widths.
    const auto drawCells = [&](const QStringList& cells, qreal y) {
        qreal x = page.left();
        for (std::size_t c = 0; c < widths.size(); ++c) {
            const QString text =
                static_cast<qsizetype>(c) < cells.size() ? cells[static_cast<qsizetype>(c)] : QString();
            const QRectF cell(x + padding, y, widths[c] - 2 * padding, line);
            painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter,
                             painter.fontMetrics().elidedText(text, Qt::ElideRight, static_cast<int>(cell.width())));
            x += widths[c];
        }
    };
    const qreal titleHeight = QFontMetricsF(titleFont, &device).lineSpacing() * 1.5;
    const qreal footerTop = page.bottom() - line;
    int pageNumber = 1;
    // Returns the top of the first row and leaves the body font set. The pen goes back to black
    // because the row before the page break may have been red.
    const auto beginPage = [&] {
        painter.setFont(titleFont);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(page.left(), page.top(), page.width(), titleHeight), Qt::AlignLeft | Qt::AlignTop,
                         m_title);
        painter.setFont(bold);
        const qreal headerTop = page.top() + titleHeight;
        drawCells(m_headers, headerTop);
        painter.drawLine(QPointF(page.left(), headerTop + line), QPointF(page.right(), headerTop + line));
        painter.setFont(font);
        painter.drawText(QRectF(page.left(), footerTop, page.width(), line), Qt::AlignHCenter | Qt::AlignVCenter,
                         QStringLiteral("Seite %1").arg(pageNumber));
        return headerTop + line;
    };
    // Called before the loop, so a list without rows still gives one page with title and headers.
    qreal y = beginPage();
    for (const Row& row : m_rows) {
        if (y + line > footerTop) {
            if (!device.newPage())
                return false;
            ++pageNumber;
            y = beginPage();
        }
        // Set after a possible page break, since beginPage() changes the pen.
        painter.setPen(row.failing ? kFailingRed : QColor(Qt::black));
        drawCells(row.cells, y);
        y += line;
    }
    return painter.end();
}

QByteArray ClassList::pdf() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // Set before paint(), which measures everything in the writer's units.
        writer.setResolution(kPdfResolution);
        writer.setTitle(m_title);
        writer.setCreator(QStringLiteral("Zensio"));
        // Drops the bytes of a half-drawn PDF, so that empty means failure.
        if (!paint(writer))
            return {};
    }
    return bytes;
}
