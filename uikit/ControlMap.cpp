/*
 * Files a widget under its number and writes that number onto the widget.
 */
#include "uikit/ControlMap.h"

#include <QVariant>

void ControlMap::add(int id, QWidget* widget)
{
    widget->setObjectName(QStringLiteral("control%1").arg(id));
    widget->setProperty("controlId", id);
    m_controls.insert(id, widget);
}
