#include "uikit/GreyedLook.h"

#include <QPalette>
#include <QWidget>

namespace
{

// Check boxes and radio buttons draw their text in WindowText or ButtonText, depending on the
// style.
constexpr QPalette::ColorRole kTextRoles[] = {QPalette::WindowText, QPalette::ButtonText};

} // namespace

QColor greyedText(const QPalette& palette)
{
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    return QColor((text.red() + base.red()) / 2, (text.green() + base.green()) / 2, (text.blue() + base.blue()) / 2);
}

void showGreyed(QWidget* control, const QString& reason)
{
    control->setToolTip(reason);
    // A palette that sets only these roles, or none, so the rest stays inherited.
    QPalette palette;
    if (!reason.isEmpty()) {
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
    return palette.color(QPalette::Active, QPalette::WindowText) == greyedText(palette);
}
