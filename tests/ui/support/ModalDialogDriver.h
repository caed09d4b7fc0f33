#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

// Drives a dialog that a command opens with exec(): armed before the command runs, it waits for
// the modal dialog to appear and then acts on it through its controls. If the action leaves the
// dialog open, the driver cancels it so that the test cannot hang, and remembers that.
class ModalDialogDriver : public QObject
{
    Q_OBJECT
public:
    using Action = std::function<void(QDialog&)>;

    explicit ModalDialogDriver(Action action);

    // Whether a modal dialog appeared and the action ran on it.
    bool acted() const { return m_acted; }
    // Whether the action itself closed the dialog.
    bool closedByAction() const { return m_acted && !m_leftOpen; }

private:
    void poll();

    Action m_action;
    QTimer m_timer;
    bool m_acted = false;
    bool m_leftOpen = false;
};
