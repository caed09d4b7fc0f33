#pragma once

#include "core/MandatoryBoxLayout.h"

#include <QWidget>

#include <functional>
#include <optional>

// Paints the boxes of forced semesters over the frame they belong in, above the frame's own
// painting, and lets the mouse through to whatever lies below. Names and the "max" mark are
// written in Tahoma of 11 pixels, box numbers in Tahoma of 10; mandatory semesters get red
// boxes and counted ones white ones, each outlined in black 2 pixels wide; the limit is a red
// line of 2 pixels.
class MandatoryBoxOverlay : public QWidget
{
    Q_OBJECT
public:
    // The layout in the coordinates of the overlay's parent, or none when nothing is drawn.
    using LayoutSource = std::function<std::optional<MandatoryBoxLayout>()>;

    // Covers the frame, a sibling, in the same parent.
    MandatoryBoxOverlay(QWidget* frame, LayoutSource source);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LayoutSource m_source;
};
