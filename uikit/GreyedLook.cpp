#include "uikit/GreyedLook.h"

#include <QWidget>

namespace
{

// Check boxes and radio buttons draw their text in WindowText or ButtonText, depending on the
// style.
constexpr QPalette::ColorRole kTextRoles[] = {QPalette::WindowText, QPalette::ButtonText};

} // namespace

void showGreyed(QWidget* control, const QString& reason)
{
    control->setToolTip(reason);
    // A palette that sets only these roles, or none, so the rest stays inherited.
    QPalette palette;
    if (!reason.isEmpty()) {
        for (QPalette::ColorRole role : kTextRoles) {
            const QColor grey = control->palette().color(QPalette::Disabled, role);
            palette.setColor(QPalette::Active, role, grey);
            palette.setColor(QPalette::Inactive, role, grey);
        }
    }
    control->setPalette(palette);
}

bool looksGreyed(const QWidget* control)
{
    const QPalette& palette = control->palette();
    return control->isEnabled() && palette.color(QPalette::Active, QPalette::WindowText) ==
                                       palette.color(QPalette::Disabled, QPalette::WindowText);
}
