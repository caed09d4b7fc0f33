/*
 * Picks the frame from the points alone in rows 0 and 1, and from points and counted flag below.
 */
#include "core/CellFrames.h"

FrameColour cellFrameColour(const CNotenblatt& sheet, int row, int q)
{
    const CHalbjahr& cell = sheet.row(row).cell(q);
    const bool belowFive = cell.readPoints() < 5;
    if (row < 2)
        return belowFive ? FrameColour::Red : FrameColour::Black;
    return belowFive && cell.counted() != 0 ? FrameColour::Yellow : FrameColour::Black;
}
