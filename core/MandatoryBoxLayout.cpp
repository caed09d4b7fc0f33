/*
 * Computes where the numbered semester boxes, the subject names and the "max" limit line go,
 * without drawing anything. One pass over the rows of the count moves x rightwards box by box, and
 * the limit is then derived from the number of rows drawn.
 */
#include "core/MandatoryBoxLayout.h"

#include "core/SubjectCodes.h"

#include <algorithm>

namespace
{

constexpr int kLimitBox = kMaxPflichtHalbjahre;

bool hasCountedSemester(const CFach& row)
{
    return std::any_of(row.cells().begin(), row.cells().end(), [](const CHalbjahr& c) { return c.counted() != 0; });
}

std::string shownName(const std::string& code)
{
    return code == code::kDLit ? std::string("Zus.K") : code;
}

} // namespace

BoxGeometry BoxGeometry::fromFrame(int width, int height)
{
    BoxGeometry geometry;
    // Integer division throughout: a 640 by 104 frame gives boxSide 20, boxTop 50 and nameOffset
    // 78, as 104 / 5 is cut to 20 before the multiplication.
    geometry.boxSide = width / 32;
    geometry.boxTop = height / 2 - 2;
    geometry.nameOffset = (height / 5) * 4 - 2;
    return geometry;
}

MandatoryBoxLayout layoutMandatoryBoxes(const PflichtHalbjahre& count, const std::string& lk1,
                                        const BoxGeometry& geometry, int left, int top)
{
    MandatoryBoxLayout layout;
    const int boxY = top + geometry.boxTop;
    const int numberY = boxY - 10;
    int x = left + geometry.leftMargin;
    int n = 1;
    for (const CFach& row : count.arbeitszeilen) {
        if (row.code() == lk1 || !hasCountedSemester(row))
            continue;
        layout.names.push_back({x, top + geometry.nameOffset, shownName(row.code())});
        for (const CHalbjahr& cell : row.cells()) {
            // A mandatory semester gets a box even when it is not counted, provided its row has
            // some counted semester.
            if (cell.mandatory() == 0 && cell.counted() == 0)
                continue;
            // One-digit numbers stand a little further in, so that both kinds look centred.
            const int numberX = n < 10 ? x + 4 : x + 2;
            layout.boxes.push_back(
                {x, boxY, geometry.boxSide, cell.mandatory() != 0, {numberX, numberY, std::to_string(n)}});
            x += geometry.boxSide;
            ++n;
        }
        ++layout.drawnRows;
        x += 2;
    }

    // Adds the 2-pixel gap of each drawn row, so the line sits 3 pixels left of where x ends when
    // exactly kLimitBox boxes were laid out.
    layout.limitX = left + geometry.leftMargin + layout.drawnRows * 2 + geometry.boxSide * kLimitBox - 3;
    layout.limitTop = boxY - 10;
    layout.limitBottom = top + geometry.nameOffset;
    layout.limitText = {layout.limitX - 9, boxY - 20, "max"};
    return layout;
}
