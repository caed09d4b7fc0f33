#include "core/AssumedPoints.h"

#include "core/GridControlStates.h"

namespace
{

constexpr int kWithoutEntries = 5;

} // namespace

std::vector<SemesterCell> openSemesterCells(const CNotenblatt& sheet)
{
    // The copy of an advanced course that holds a "BLL" has lists the form keeps disabled: its
    // blank cells never get a grade, and the rules do not wait for one.
    const GridControlStates states = gridControlStates(sheet, GridMode::Selection);
    std::vector<SemesterCell> cells;
    for (int r = 0; r < CNotenblatt::kRows; ++r) {
        for (int q = 0; q < 4; ++q) {
            const CHalbjahr& cell = sheet.row(r).cell(q);
            const bool fillable =
                r >= kGridRows || states[static_cast<std::size_t>(r)][static_cast<std::size_t>(q)].listEnabled;
            if (cell.offered() != 0 && cell.pointsText() == " " && fillable)
                cells.push_back({r, q});
        }
    }
    return cells;
}

bool hasOpenSemesters(const CNotenblatt& sheet)
{
    return !openSemesterCells(sheet).empty();
}

CNotenblatt withAssumedPoints(CNotenblatt sheet, int points)
{
    for (const SemesterCell& open : openSemesterCells(sheet))
        sheet.row(open.row).cell(open.q).writePoints(points);
    return sheet;
}

int defaultAssumedPoints(const CNotenblatt& sheet)
{
    int sum = 0;
    int count = 0;
    for (int r = CNotenblatt::kFirstGkRow; r < CNotenblatt::kRows; ++r) {
        for (const CHalbjahr& cell : sheet.row(r).cells()) {
            const int points = cell.readPoints();
            if (cell.offered() != 0 && points >= 0 && points <= 15) {
                sum += points;
                ++count;
            }
        }
    }
    return count == 0 ? kWithoutEntries : sum / count;
}
