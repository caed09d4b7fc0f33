/*
 * Paints marks over a page from a sibling widget that shares the page's geometry, so page
 * coordinates serve as its own. Focus changes in the application and calls to setPointedOut change
 * which controls are marked, and both repaint just the areas around the old and new ones. The
 * marked controls are held by guarded pointers, so a destroyed control turns into null and is
 * skipped.
 */
#include "uikit/MarkLayer.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>

MarkLayer::MarkLayer(QWidget* page) : QWidget(page->parentWidget()), m_page(page)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Both widgets have the same parent, so the page's geometry fits unconverted.
    setGeometry(page->geometry());
    raise();
    page->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { followFocus(now); });
}

QColor MarkLayer::focusColour() const
{
    return palette().color(QPalette::Active, QPalette::Highlight);
}

QColor MarkLayer::pointedOutColour()
{
    // Violet: apart from the red and yellow of the evaluation frames and the focus ring's blue.
    return {130, 30, 170};
}

void MarkLayer::setPointedOut(const QList<QWidget*>& controls)
{
    // The old marks must be invalidated before the list is cleared, or their rings would stay on
    // screen.
    for (const QPointer<QWidget>& control : std::as_const(m_pointedOut))
        repaintAround(control);
    m_pointedOut.clear();
    for (QWidget* control : controls) {
        m_pointedOut.append(control);
        repaintAround(control);
    }
}

QList<QWidget*> MarkLayer::pointedOut() const
{
    QList<QWidget*> controls;
    for (const QPointer<QWidget>& control : m_pointedOut) {
        if (control)
            controls.append(control);
    }
    return controls;
}

int MarkLayer::ringWidth() const
{
    // A line height of 8 gives 2 pixels, 14 gives 3 and 20 is held at 4.
    return std::clamp(m_page->fontMetrics().height() / 4, 2, 4);
}

QRect MarkLayer::markRect(const QWidget* control) const
{
    const int margin = kRingGap + ringWidth();
    // mapTo needs the page to be an ancestor of the control.
    const QRect onPage(control->mapTo(m_page, QPoint(0, 0)), control->size());
    // With a ring of 3 the margin is 4: a 50 by 20 control at (20, 10) gets a 58 by 28 mark at
    // (16, 6).
    return onPage.adjusted(-margin, -margin, margin, margin);
}

QRegion MarkLayer::clearOfTickBoxes() const
{
    QRegion region(rect());
    for (const QCheckBox* box : m_page->findChildren<QCheckBox*>()) {
        if (box->isVisible())
            region -= QRect(box->mapTo(m_page, QPoint(0, 0)), box->size());
    }
    return region;
}

void MarkLayer::followFocus(QWidget* now)
{
    // Focus outside the page, on the page itself or nowhere clears the mark.
    QWidget* marked = now != nullptr && m_page->isAncestorOf(now) ? now : nullptr;
    if (marked == m_focused)
        return;
    repaintAround(m_focused);
    m_focused = marked;
    repaintAround(m_focused);
}

void MarkLayer::repaintAround(const QWidget* control)
{
    if (control != nullptr)
        update(markRect(control));
}

bool MarkLayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_page && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        setGeometry(m_page->geometry());
        raise();
    }
    // The event is only observed, so the page still handles it.
    return QWidget::eventFilter(watched, event);
}

void MarkLayer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setClipRegion(clearOfTickBoxes());
    const int width = ringWidth();
    const auto ring = [&](const QWidget* control, const QColor& colour) {
        // A pen is centred on its path, so moving the path in by half the width keeps the whole
        // band inside the mark rectangle and clear of the control.
        const qreal inset = width / 2.0;
        const QRectF band = QRectF(markRect(control)).adjusted(inset, inset, -inset, -inset);
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(band);
    };
    for (const QPointer<QWidget>& control : std::as_const(m_pointedOut)) {
        if (control && control->isVisible()) {
            QColor tint = pointedOutColour();
            // The low alpha, 40 of 255, leaves the control legible under the tint.
            tint.setAlpha(40);
            painter.fillRect(QRect(control->mapTo(m_page, QPoint(0, 0)), control->size()), tint);
            ring(control, pointedOutColour());
        }
    }
    // Drawn last, so the focus ring covers the other ring on a control that has both.
    if (m_focused && m_focused->isVisible())
        ring(m_focused, focusColour());
}
