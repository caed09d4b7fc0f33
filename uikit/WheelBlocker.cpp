#include "uikit/WheelBlocker.h"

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
    if (event->type() == QEvent::Wheel)
        return true;
    return QObject::eventFilter(watched, event);
}
