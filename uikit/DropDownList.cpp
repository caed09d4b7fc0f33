#include "uikit/DropDownList.h"

#include "uikit/GreyedLook.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionComplex>

namespace
{

// The points lists are narrow: an arrow as wide as the platform draws it leaves too little room
// for "Attest" or two digits once the form is zoomed out, so the arrow takes the width its font
// needs and the entry gets the rest.
class CompactArrowStyle : public QProxyStyle
{
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (control != CC_ComboBox || widget == nullptr)
            return rect;
        const int arrow = widget->fontMetrics().height() * 3 / 4;
        const QRect whole = option->rect;
        if (part == SC_ComboBoxArrow)
            rect.setLeft(std::max(rect.left(), whole.right() - arrow));
        else if (part == SC_ComboBoxEditField)
            rect.setRight(std::max(rect.right(), whole.right() - arrow - 1));
        return rect;
    }
};

QStyle* compactArrowStyle()
{
    static QPointer<QStyle> style;
    if (style.isNull()) {
        style = new CompactArrowStyle;
        style->setParent(qApp);
    }
    return style;
}

} // namespace

DropDownList::DropDownList(bool sorted, QWidget* parent) : QComboBox(parent), m_sorted(sorted)
{
    setStyle(compactArrowStyle());
}

QSize DropDownList::sizeHint() const
{
    // The platform's least height does not shrink with the font; a zoomed-out form needs it to,
    // or the lists of neighbouring rows overlap.
    QSize hint = QComboBox::sizeHint();
    hint.setHeight(std::min(hint.height(), fontMetrics().height() * 8 / 5));
    return hint;
}

QSize DropDownList::minimumSizeHint() const
{
    QSize hint = QComboBox::minimumSizeHint();
    hint.setHeight(std::min(hint.height(), sizeHint().height()));
    return hint;
}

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
