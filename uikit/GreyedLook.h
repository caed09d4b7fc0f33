#pragma once

#include <QColor>
#include <QString>

class QPalette;
class QWidget;

// The grey of a choice that leads nowhere: halfway between the text and its background, darker
// than a disabled text, so that it still reads as usable.
QColor greyedText(const QPalette& palette);

// The contrast of two colours as WCAG measures it, from 1 (equal) to 21 (black on white).
double contrastRatio(const QColor& first, const QColor& second);
// The palest mix of text towards background that still reads at 4.5:1, for grey text that
// everyone can read: a hint, or the values of a field that cannot be changed now.
QColor readableGrey(const QColor& text, const QColor& background);
// Gives the disabled fields below the widget readable grey text on their background.
void makeDisabledTextReadable(QWidget* widget);

// Gives a control whose choice leads nowhere the greyed text, with the reason as its tooltip,
// while it stays usable. An empty reason shows it as usual again.
void showGreyed(QWidget* control, const QString& reason);
// Whether the control shows the greyed text.
bool looksGreyed(const QWidget* control);
