/*
 * Polls every 10 ms from construction on and acts once, on the first visible modal dialog; the
 * event loop inside exec() is what lets the timer fire.
 */
#include "tests/ui/support/ModalDialogDriver.h"

#include <QApplication>

ModalDialogDriver::ModalDialogDriver(Action action) : m_action(std::move(action))
{
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &ModalDialogDriver::poll);
    m_timer.start();
}

void ModalDialogDriver::poll()
{
    QPointer<QDialog> dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible())
        return;
    // Stopped before the action runs, because an action that spins the event loop would otherwise
    // enter poll() again.
    m_timer.stop();
    m_acted = true;
    m_action(*dialog);
    if (dialog != nullptr && dialog->isVisible()) {
        m_leftOpen = true;
        dialog->reject();
    }
}
