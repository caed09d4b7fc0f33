/*
 * Turns dialog units into pixels by scaling with two base units, held as plain numbers from
 * construction on. The font constructor measures them and hands them to the numeric one;
 * rectangles and sizes go field by field through the two axis methods.
 */
#include "uikit/DialogUnits.h"

#include <QFontMetrics>

namespace
{

// MulDiv: the product divided with rounding to the nearest integer.
int mulDiv(int value, int numerator, int denominator)
{
    // The product is formed in 64 bits so that it cannot overflow; halves round away from zero: 5
    // units at base 7 give 35 / 4 = 9, and -6 / 4 gives -2.
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

int averageCharWidth(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Dividing by 26 gives twice the average, which the last step halves with rounding: a width of
    // 338 gives 13, then 7.
    return (width / 26 + 1) / 2;
}

} // namespace

DialogUnits::DialogUnits(const QFont& font) : DialogUnits(averageCharWidth(font), QFontMetrics(font).height()) {}

DialogUnits::DialogUnits(int baseX, int baseY) : m_baseX(baseX), m_baseY(baseY) {}

int DialogUnits::toPixelsX(int units) const
{
    return mulDiv(units, m_baseX, 4);
}

int DialogUnits::toPixelsY(int units) const
{
    return mulDiv(units, m_baseY, 8);
}

QRect DialogUnits::toPixels(const QRect& units) const
{
    // Position and extent round separately, so edges can differ by a pixel from a converted sum:
    // at base 6, x 1 and width 1 give 2 + 2, while 2 units give 3.
    return {toPixelsX(units.x()), toPixelsY(units.y()), toPixelsX(units.width()), toPixelsY(units.height())};
}

QSize DialogUnits::toPixels(const QSize& units) const
{
    return {toPixelsX(units.width()), toPixelsY(units.height())};
}
