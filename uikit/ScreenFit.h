#pragma once

#include <QMargins>
#include <QRect>

class QScreen;
class QWidget;

// Where a top-level window may stand: its frame within the screen's work area (the available
// geometry, without panels and docks), so that no panel hides its edge. Qt places a window by its
// inside, so the inside gets the work area less the frame.
class ScreenFit
{
public:
    ScreenFit(const QRect& workArea, const QMargins& frame);
    // The work area of screen and the frame of window by frameOf.
    static ScreenFit of(const QWidget& window, const QScreen& screen);
    // The frame the window manager draws around window where Qt knows it, else an assumed one.
    static QMargins frameOf(const QWidget& window);

    // The room for a window's inside.
    QRect room() const;
    // The inside of a window whose frame stands at frameTopLeft (within the work area): the
    // wanted size, cut where the frame would reach beyond the work area's right or lower edge.
    QRect fitted(const QPoint& frameTopLeft, const QSize& wanted) const;
    // The inside of a window of the wanted size, cut to the room, centred across its top.
    QRect centredAtTop(const QSize& wanted) const;

private:
    QRect m_workArea;
    QMargins m_frame;
};
