#pragma once

#include <QColor>
#include <QString>

class QPalette;
class QWidget;

// The grey of a choice that leads nowhere: halfway between the text and its background, darker
// than a disabled text, so that it still reads as usable.
QColor greyedText(const QPalette& palette);

// Gives a control whose choice leads nowhere the greyed text, with the reason as its tooltip,
// while it stays usable. An empty reason shows it as usual again.
void showGreyed(QWidget* control, const QString& reason);
// Whether the control shows the greyed text.
bool looksGreyed(const QWidget* control);
