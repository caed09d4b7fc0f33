#include "ui/PwZulassungDlg.h"

#include "services/AdmissionPassword.h"
#include "services/Settings.h"
#include "uikit/MessageBoxService.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include <utility>

namespace
{

const QString kWrongPasswordText = QStringLiteral("Das eingegebene Passwort ist falsch!");
const QString kNoPasswordSetText =
    QStringLiteral("\n\nFür dieses Benutzerkonto wurde noch kein Zulassungspasswort gesetzt. Die Schule setzt es "
                   "am Terminal mit „zensio --set-admission-password“.");

bool isAdmissionPassword(const QString& candidate)
{
    // Read afresh each time, so that a password changed meanwhile counts at once.
    Settings settings;
    return AdmissionPassword(settings).matches(candidate);
}

// Whoever is refused before the school has set a password learns how it is set.
QString wrongPasswordText()
{
    Settings settings;
    if (AdmissionPassword(settings).isSetBySchool())
        return kWrongPasswordText;
    return kWrongPasswordText + kNoPasswordSetText;
}

} // namespace

CPwZulassungDlg::CPwZulassungDlg(QWidget* parent) : TemplateDialog(kTemplateId, parent)
{
    connect(control<QPushButton>(kAdmitButton), &QPushButton::clicked, this, [this] { decide(1); });
    connect(control<QPushButton>(kRefuseButton), &QPushButton::clicked, this, [this] { decide(0); });
    makeRoomForTheTitle();
}

int CPwZulassungDlg::titleWidth() const
{
    // Window managers write the caption in the desktop's font, often bold, beside an icon and
    // three buttons; the dialog's own font is smaller.
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    return metrics.horizontalAdvance(windowTitle()) + kTitleBarButtons * metrics.height();
}

void CPwZulassungDlg::makeRoomForTheTitle()
{
    const int wanted = titleWidth();
    if (width() >= wanted)
        return;
    // The controls stay centred in the wider dialog.
    const int shift = (wanted - width()) / 2;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->move(child->pos() + QPoint(shift, 0));
    setFixedWidth(wanted);
}

void CPwZulassungDlg::exchange(Direction direction)
{
    auto* edit = control<QLineEdit>(kPasswordEdit);
    if (direction == Direction::ToControls)
        edit->setText(m_password);
    else
        m_password = edit->text();
}

void CPwZulassungDlg::decide(int decision)
{
    exchange(Direction::FromControls);
    const QString attempt = std::exchange(m_password, QString());
    if (isAdmissionPassword(attempt)) {
        m_decision = decision;
        exchange(Direction::ToControls);
        accept();
        return;
    }
    showMessageBox(this, wrongPasswordText());
    exchange(Direction::ToControls);
    reject();
}

void CPwZulassungDlg::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        exchange(Direction::ToControls);
    TemplateDialog::showEvent(event);
    // The password is what the dialog asks for, so typing starts there even before the window
    // manager activates the dialog.
    control<QLineEdit>(kPasswordEdit)->setFocus();
}
