#include "uikit/DropDownList.h"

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
    painter.setBrush(Qt::NoBrush);
    if (m_frameColour == QColor(Qt::black)) {
        painter.setPen(m_frameColour);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        return;
    }
    // A warning colour is a band wide enough to see, and its dark edge lets a light colour
    // such as yellow read on a light background too.
    painter.setPen(frameEdgeColour(m_frameColour));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(QPen(m_frameColour, kFrameBand, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(QRectF(rect()).adjusted(2, 2, -2, -2));
}

QColor DropDownList::frameEdgeColour(const QColor& colour)
{
    return colour.darker(300);
}
