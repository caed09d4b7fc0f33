#pragma once

#include <QString>

class QWidget;

// Gives a control whose choice leads nowhere the grey text of a disabled one, with the reason as
// its tooltip, while it stays usable. An empty reason shows it as usual again.
void showGreyed(QWidget* control, const QString& reason);
// Whether the control's text shows in the grey of a disabled one while it is enabled.
bool looksGreyed(const QWidget* control);
