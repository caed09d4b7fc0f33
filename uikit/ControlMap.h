#pragma once

#include <QHash>
#include <QWidget>

// The controls of a built template, found by their numbers, and every control of the template,
// numbered or not, in the template's order.
class ControlMap
{
public:
    void add(int id, QWidget* widget);
    // Every control in the template's order, one for each of the template's lines.
    void addInOrder(QWidget* widget) { m_inOrder.append(widget); }
    const QList<QWidget*>& inOrder() const { return m_inOrder; }

    bool contains(int id) const { return m_controls.contains(id); }
    // The control with this number, or nullptr.
    QWidget* control(int id) const { return m_controls.value(id); }
    template <class T> T* control(int id) const { return qobject_cast<T*>(control(id)); }
    QList<int> ids() const { return m_controls.keys(); }

private:
    QHash<int, QWidget*> m_controls;
    QList<QWidget*> m_inOrder;
};
