/*
 * Routes message boxes to the installed service or, without one, to a Qt-backed one created on
 * first use. The helper functions build the request and reduce the answer, so callers need not
 * touch the service.
 */
#include "uikit/MessageBoxService.h"

#include "uikit/QtMessageBoxService.h"

namespace
{

// Not owned, so a service must be uninstalled before it is destroyed.
MessageBoxService* s_installed = nullptr;

} // namespace

MessageBoxService& MessageBoxService::current()
{
    static QtMessageBoxService real;
    return s_installed != nullptr ? *s_installed : real;
}

void MessageBoxService::install(MessageBoxService* service)
{
    s_installed = service;
}

QString applicationTitle()
{
    return QStringLiteral("Zensio 2.0");
}

MessageAnswer showMessageBox(QWidget* owner, const QString& text, const QString& caption, MessageIcon icon,
                             MessageButtons buttons)
{
    const MessageBoxRequest request{text, caption.isEmpty() ? applicationTitle() : caption, icon, buttons};
    return MessageBoxService::current().exec(owner, request);
}

bool askQuestion(QWidget* owner, const QString& text, const QString& caption)
{
    return showMessageBox(owner, text, caption, MessageIcon::Question, MessageButtons::YesNo) == MessageAnswer::Yes;
}

QString withoutUnderscores(const QString& stored)
{
    QString shown = stored;
    // Removes underscores wherever they stand: "M_ü_ller" becomes "Müller".
    shown.remove(QLatin1Char('_'));
    return shown;
}
