#include "uikit/WheelBlocker.h"

#include <QComboBox>
#include <QEvent>
#include <QWidget>

WheelBlocker::WheelBlocker(QObject* parent) : QObject(parent) {}

void WheelBlocker::installOn(QWidget* widget)
{
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool WheelBlocker::eventFilter(QObject* watched, QEvent* event)
{
    // Nor does the wheel scroll the form there: the list keeps the pointer's meaning.
    if (event->type() == QEvent::Wheel && qobject_cast<QComboBox*>(watched) != nullptr)
        return true;
    return QObject::eventFilter(watched, event);
}
