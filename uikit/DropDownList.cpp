#include "uikit/DropDownList.h"

#include "uikit/GreyedLook.h"

#include <QPainter>

DropDownList::DropDownList(bool sorted, QWidget* parent) : QComboBox(parent), m_sorted(sorted) {}

int DropDownList::addEntry(const QString& text)
{
    int index = count();
    if (m_sorted) {
        index = 0;
        while (index < count() && QString::compare(itemText(index), text, Qt::CaseInsensitive) <= 0)
            ++index;
    }
    const int chosen = currentIndex();
    insertItem(index, text);
    // Qt chooses the first entry of an empty list by itself; a Windows list stays without choice.
    if (chosen < 0)
        setCurrentIndex(-1);
    return index;
}

bool DropDownList::removeEntry(const QString& text)
{
    const int index = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return false;
    const bool wasChosen = index == currentIndex();
    removeItem(index);
    if (wasChosen)
        setCurrentIndex(-1);
    return true;
}

bool DropDownList::hasEntry(const QString& text) const
{
    return findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
}

bool DropDownList::selectEntryStartingWith(const QString& text)
{
    for (int i = 0; i < count(); ++i) {
        if (itemText(i).startsWith(text, Qt::CaseInsensitive)) {
            setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

QString DropDownList::selectedText() const
{
    return currentIndex() < 0 ? QString() : currentText();
}

void DropDownList::setEntryGreyed(int index, const QString& reason)
{
    if (reason.isEmpty()) {
        setItemData(index, QVariant(), Qt::ForegroundRole);
        setItemData(index, QVariant(), Qt::ToolTipRole);
        return;
    }
    setItemData(index, QBrush(greyedText(palette())), Qt::ForegroundRole);
    setItemData(index, reason, Qt::ToolTipRole);
}

bool DropDownList::isEntryGreyed(int index) const
{
    return itemData(index, Qt::ForegroundRole).isValid();
}

void DropDownList::setFrameColour(const QColor& colour)
{
    m_frameColour = colour;
    update();
}

void DropDownList::showPopup()
{
    emit listOpened();
    QComboBox::showPopup();
}

void DropDownList::hidePopup()
{
    QComboBox::hidePopup();
    emit listClosed();
}

void DropDownList::paintEvent(QPaintEvent* event)
{
    QComboBox::paintEvent(event);
    if (!m_frameColour.isValid())
        return;
    QPainter painter(this);
    painter.setPen(m_frameColour);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
