/*
 * Draws a prepared layout of boxes, names and a limit line on a widget laid over a frame. Each
 * repaint asks the stored source for the current layout, so the widget keeps no copy that could go
 * stale, and an empty answer leaves it blank. The helpers scale the fonts for the paint device and
 * then draw names, boxes and limit in that order.
 */
#include "ui/MandatoryBoxOverlay.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

#include <utility>

namespace
{

const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

// A Windows font height is the height of the whole line, not of the letters: the size of the
// letters is scaled from it. Without Tahoma a condensed stand-in comes closest to its narrow
// letters, so that a subject's name fits over its boxes.
QFont tahomaOfLineHeight(const QPainter& painter, qreal lineHeight)
{
    QFont font(QStringLiteral("Tahoma"));
    if (QFontInfo(font).family() != QLatin1String("Tahoma"))
        font.setStretch(QFont::SemiCondensed);
    constexpr int kProbePixels = 100;
    font.setPixelSize(kProbePixels);
    // A font measured at 100 pixels gives the ratio of letters to line: if its line is 125 high, a
    // wanted line of 10 needs letters of 8 pixels, or 6 points at 96 dpi. Points are set because
    // pixel sizes are whole numbers only.
    const qreal letterPixels = lineHeight * kProbePixels / QFontMetricsF(font).height();
    font.setPointSizeF(letterPixels * 72.0 / painter.device()->logicalDpiY());
    return font;
}

void drawText(QPainter& painter, const QFont& font, const PlacedText& text)
{
    painter.setFont(font);
    // The layout gives the top of the text, but drawText() takes the baseline, hence the added
    // ascent.
    painter.drawText(QPoint(text.x, text.y + QFontMetrics(font).ascent()), QString::fromStdString(text.text));
}

void paintLayout(QPainter& painter, const MandatoryBoxLayout& layout)
{
    const QFont nameFont = tahomaOfLineHeight(painter, 11);
    const QFont numberFont = tahomaOfLineHeight(painter, 10);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setPen(QPen(kBlack, 2));
    for (const PlacedText& name : layout.names)
        drawText(painter, nameFont, name);
    for (const MandatoryBox& box : layout.boxes) {
        drawText(painter, numberFont, box.number);
        painter.setBrush(box.mandatory ? kRed : kWhite);
        painter.drawRect(QRect(box.x, box.y, box.side, box.side));
    }

    painter.setPen(QPen(kRed, 2));
    painter.drawLine(layout.limitX, layout.limitTop, layout.limitX, layout.limitBottom);
    painter.setPen(kBlack);
    drawText(painter, nameFont, layout.limitText);
}

} // namespace

MandatoryBoxOverlay::MandatoryBoxOverlay(QWidget* frame, LayoutSource source)
    : QWidget(frame->parentWidget()), m_source(std::move(source))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(frame->geometry());
    // Siblings paint in stacking order, so the overlay must lie on top to show over the frame.
    raise();
}

void MandatoryBoxOverlay::paintEvent(QPaintEvent*)
{
    const std::optional<MandatoryBoxLayout> layout = m_source();
    if (!layout)
        return;
    QPainter painter(this);
    // The layout uses the parent's coordinates: with the overlay at x 20, a box at x 30 lands at
    // 10 here.
    painter.translate(-pos());
    paintLayout(painter, *layout);
}
