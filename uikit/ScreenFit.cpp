#include "uikit/ScreenFit.h"

#include <QScreen>
#include <QWidget>

namespace
{

// X11 tells Qt a window's frame only once the window manager has framed the shown window; before,
// Qt knows none. A title bar of 32 pixels and borders of 8 are as large as the usual desktops draw
// them (Windows' borders are the widest), so that a window placed before its frame is known still
// ends above a panel; a guess too large costs a few pixels only.
const QMargins kAssumedFrame(8, 32, 8, 8);

} // namespace

ScreenFit::ScreenFit(const QRect& workArea, const QMargins& frame) : m_workArea(workArea), m_frame(frame) {}

ScreenFit ScreenFit::of(const QWidget& window, const QScreen& screen)
{
    return ScreenFit(screen.availableGeometry(), frameOf(window));
}

QMargins ScreenFit::frameOf(const QWidget& window)
{
    if (!window.isVisible())
        return kAssumedFrame;
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    const QMargins known(inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                         frame.bottom() - inside.bottom());
    // A shown window without a frame is most likely one the window manager has not framed yet.
    return known.isNull() ? kAssumedFrame : known;
}

QRect ScreenFit::room() const
{
    return m_workArea.marginsRemoved(m_frame);
}

QRect ScreenFit::fitted(const QPoint& frameTopLeft, const QSize& wanted) const
{
    const QPoint insideTopLeft = frameTopLeft + QPoint(m_frame.left(), m_frame.top());
    const QRect available = room();
    const QSize rest(available.right() + 1 - insideTopLeft.x(), available.bottom() + 1 - insideTopLeft.y());
    return QRect(insideTopLeft, wanted.boundedTo(rest));
}

QRect ScreenFit::centredAtTop(const QSize& wanted) const
{
    const QRect available = room();
    const QSize size = wanted.boundedTo(available.size());
    return QRect(QPoint(available.left() + (available.width() - size.width()) / 2, available.top()), size);
}
