/*
 * Computes greys from a palette and applies them to widgets in two ways. Disabled text gets the
 * palest grey that keeps a minimum contrast, found by mixing and measuring; a control that stays
 * usable gets the plain midpoint of text and background instead. Nothing is stored besides the
 * widget's own palette, from which the greyed state is read back.
 */
#include "uikit/GreyedLook.h"

#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace
{

// Check boxes and radio buttons draw their text in WindowText or ButtonText, depending on the
// style.
constexpr QPalette::ColorRole kTextRoles[] = {QPalette::WindowText, QPalette::ButtonText};

constexpr double kReadableContrast = 4.5;

double linear(double channel)
{
    // Undoes the sRGB curve of a channel from 0 to 1, because luminance adds up light, not stored
    // channel values.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour)
{
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

QColor mixed(const QColor& from, const QColor& to, double share)
{
    // A share of 0 gives the first colour and 1 the second; a quarter of the way from 0 to 255
    // gives 64.
    const auto channel = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()));
}

} // namespace

QColor greyedText(const QPalette& palette)
{
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    // Black on white gives 255 / 2 = 127 in each channel.
    return QColor((text.red() + base.red()) / 2, (text.green() + base.green()) / 2, (text.blue() + base.blue()) / 2);
}

double contrastRatio(const QColor& first, const QColor& second)
{
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor readableGrey(const QColor& text, const QColor& background)
{
    // Text at or below the limit has no contrast to spare, so it stays as it is.
    if (contrastRatio(text, background) <= kReadableContrast)
        return text;
    // The contrast falls steadily towards the background, so halving the step finds the palest.
    double readable = 0.0;
    // The share in readable meets the limit throughout, starting with the unmixed text, and faded
    // stands for one that fails; twelve halvings bring them within 1/4096 of each other.
    double faded = 1.0;
    for (int step = 0; step < 12; ++step) {
        const double middle = (readable + faded) / 2;
        if (contrastRatio(mixed(text, background, middle), background) >= kReadableContrast)
            readable = middle;
        else
            faded = middle;
    }
    return mixed(text, background, readable);
}

void makeDisabledTextReadable(QWidget* widget)
{
    QPalette palette = widget->palette();
    // Starts from the active text, which this function leaves alone, so a repeated call does not
    // fade the grey further.
    const QColor grey = readableGrey(palette.color(QPalette::Active, QPalette::Text),
                                     palette.color(QPalette::Disabled, QPalette::Base));
    palette.setColor(QPalette::Disabled, QPalette::Text, grey);
    widget->setPalette(palette);
}

void showGreyed(QWidget* control, const QString& reason)
{
    control->setToolTip(reason);
    // A palette that sets only these roles, or none, so the rest stays inherited.
    QPalette palette;
    if (!reason.isEmpty()) {
        // The grey comes from Text and Base, which are not among the roles set below, so greying a
        // control twice gives the same colour.
        const QColor grey = greyedText(control->palette());
        for (QPalette::ColorRole role : kTextRoles) {
            palette.setColor(QPalette::Active, role, grey);
            palette.setColor(QPalette::Inactive, role, grey);
        }
    }
    control->setPalette(palette);
}

bool looksGreyed(const QWidget* control)
{
    const QPalette& palette = control->palette();
    // This comparison works because showGreyed sets WindowText to the very colour that greyedText
    // still computes from the unchanged Text and Base.
    return palette.color(QPalette::Active, QPalette::WindowText) == greyedText(palette);
}
