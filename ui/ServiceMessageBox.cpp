/*
 * Shows a service's message as a message box and hands the user's answer back to the caller.
 */
#include "ui/ServiceMessageBox.h"

namespace
{

MessageIcon toMessageIcon(ServiceIcon icon)
{
    switch (icon) {
    case ServiceIcon::Information:
        return MessageIcon::Information;
    case ServiceIcon::Warning:
        return MessageIcon::Warning;
    // Error shares the return below with any value outside the enumeration.
    case ServiceIcon::Error:
        break;
    }
    return MessageIcon::Error;
}

} // namespace

MessageAnswer showServiceMessage(QWidget* owner, const ServiceMessage& message)
{
    return showMessageBox(owner, message.text, message.caption, toMessageIcon(message.icon));
}
