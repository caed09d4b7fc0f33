/*
 * Shows a message request as a modal QMessageBox. The program's icon and button sets are
 * translated to Qt's values on the way in, and the pressed button is translated back, together
 * with the button set, because a dismissed box means something different for each set.
 */
#include "uikit/QtMessageBoxService.h"

#include <QMessageBox>
#include <QPushButton>

namespace
{

QMessageBox::Icon toQtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQtButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::OverwriteCancel:
        // Overwriting is carried by the standard Yes button, so it comes back as Yes; exec only
        // changes the label.
        return QMessageBox::Yes | QMessageBox::Cancel;
    case MessageButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

MessageAnswer fromQtButton(int button, MessageButtons buttons)
{
    switch (button) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    default:
        // Escape or the close box: Cancel where there is one, otherwise the box's safe answer.
        if (buttons == MessageButtons::YesNo)
            return MessageAnswer::No;
        // The Cancel button arrives here as well, since it has no case of its own.
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
    }
}

} // namespace

MessageAnswer QtMessageBoxService::exec(QWidget* owner, const MessageBoxRequest& request)
{
    QMessageBox box(toQtIcon(request.icon), request.caption, request.text, toQtButtons(request.buttons), owner);
    // Without this Qt guesses the format, and a text that looks like HTML would be rendered as
    // markup.
    box.setTextFormat(Qt::PlainText);
    if (request.buttons == MessageButtons::OverwriteCancel) {
        // Both buttons exist because toQtButtons creates them for this set; button() returns null
        // for one that was not added.
        box.button(QMessageBox::Yes)->setText(QStringLiteral("Überschreiben"));
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("Abbrechen"));
        // Pressing Enter at once then keeps the existing file.
        box.setDefaultButton(QMessageBox::Cancel);
    }
    return fromQtButton(box.exec(), request.buttons);
}
