#pragma once

#include <QFont>
#include <QRect>

// Converts dialog units into pixels the way Windows does: from the base units of the dialog's
// font, the average width of the 52 Latin letters and the character height, with
// x · baseX / 4 and y · baseY / 8, each rounded.
class DialogUnits
{
public:
    explicit DialogUnits(const QFont& font);
    DialogUnits(int baseX, int baseY);

    int baseX() const { return m_baseX; }
    int baseY() const { return m_baseY; }

    int toPixelsX(int units) const;
    int toPixelsY(int units) const;
    QRect toPixels(const QRect& units) const;
    QSize toPixels(const QSize& units) const;

private:
    int m_baseX;
    int m_baseY;
};
