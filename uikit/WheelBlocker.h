#pragma once

#include <QObject>

// Drops mouse-wheel events, so that turning the wheel over the grade form changes no points
// list and does not scroll. Installed on a widget and all of its descendants.
class WheelBlocker : public QObject
{
    Q_OBJECT
public:
    explicit WheelBlocker(QObject* parent = nullptr);

    void installOn(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
