#pragma once

#include <QObject>

// Lets only the digits 0 to 9 be typed into an edit. It filters keystrokes, not the text: a text
// set by the program (such as the single space of an empty cell) stays as it is and can be
// typed around, as in a Windows digits-only edit.
class DigitKeyFilter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Installs a filter owned by the edit.
    static void installOn(QObject* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
