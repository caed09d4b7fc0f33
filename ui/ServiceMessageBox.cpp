#include "ServiceMessageBox.h"

namespace
{

MessageIcon toMessageIcon(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Information:
        return MessageIcon::Information;
    case QMessageBox::Warning:
        return MessageIcon::Warning;
    case QMessageBox::Question:
        return MessageIcon::Question;
    case QMessageBox::Critical:
        return MessageIcon::Error;
    case QMessageBox::NoIcon:
        break;
    }
    return MessageIcon::None;
}

} // namespace

MessageAnswer showServiceMessage(QWidget* owner, const ServiceMessage& message)
{
    return showMessageBox(owner, message.text, message.caption, toMessageIcon(message.icon));
}
