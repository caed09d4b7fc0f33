#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

// A transparent layer over a page that marks what the controls' own painting hides: a thick ring
// in the highlight colour around the control of the page that holds the keyboard focus, and a
// tinted band around each control that its owner points out. The rings lie just outside the
// controls, so that a control's own frame stays visible inside, and pass behind every tick box of
// the page, which is too small to lose an edge to a neighbour's ring. The layer takes no mouse and no
// focus, and covers the page wherever it moves and whatever its size; it is the page's sibling,
// so that it is none of the page's controls, and the page must have its parent already.
class MarkLayer : public QWidget
{
    Q_OBJECT
public:
    // How far the ring's inner edge stands off the control.
    static constexpr int kRingGap = 1;

    explicit MarkLayer(QWidget* page);

    // The control whose focus ring is drawn, or nullptr.
    QWidget* focusedControl() const { return m_focused; }
    QColor focusColour() const;

    void setPointedOut(const QList<QWidget*>& controls);
    QList<QWidget*> pointedOut() const;
    static QColor pointedOutColour();

    // A quarter of the page's line, between two and four pixels: thick enough to catch the eye,
    // thin enough not to cover the neighbouring rows of a zoomed-out form.
    int ringWidth() const;
    // The rectangle that a mark around the control covers, in the page's coordinates, which are
    // the layer's too.
    QRect markRect(const QWidget* control) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The layer less the page's visible tick boxes.
    QRegion clearOfTickBoxes() const;
    void followFocus(QWidget* now);
    void repaintAround(const QWidget* control);

    QWidget* m_page;
    QPointer<QWidget> m_focused;
    QList<QPointer<QWidget>> m_pointedOut;
};
