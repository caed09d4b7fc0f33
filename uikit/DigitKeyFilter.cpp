/*
 * Swallows key presses that would type something other than digits and passes on the rest,
 * including events that are no key presses.
 */
#include "uikit/DigitKeyFilter.h"

#include <QKeyEvent>

namespace
{

bool isTypedText(const QKeyEvent& key)
{
    // Keys held with a command modifier count as shortcuts, not typing, so they reach the edit.
    const Qt::KeyboardModifiers commandKeys = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if ((key.modifiers() & commandKeys) != 0)
        return false;
    const QString text = key.text();
    // Backspace and similar keys carry a control character or no text, so they pass.
    return !text.isEmpty() && text.front().isPrint();
}

bool isDigits(const QString& text)
{
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace

void DigitKeyFilter::installOn(QObject* edit)
{
    edit->installEventFilter(new DigitKeyFilter(edit));
}

bool DigitKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // Returning true ends the event here, before the edit sees it.
        if (isTypedText(key) && !isDigits(key.text()))
            return true;
    }
    return QObject::eventFilter(watched, event);
}
