#pragma once

#include <QObject>

// Drops mouse-wheel events over drop-down lists, so that turning the wheel over the grade form
// never changes a points list; everywhere else the wheel scrolls the form as usual. Installed on
// a widget and all of its descendants.
class WheelBlocker : public QObject
{
    Q_OBJECT
public:
    explicit WheelBlocker(QObject* parent = nullptr);

    void installOn(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
