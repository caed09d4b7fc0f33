#include "core/AssumedPoints.h"

namespace
{

constexpr int kWithoutEntries = 5;

bool isOpen(const CHalbjahr& cell)
{
    return cell.offered() != 0 && cell.readPoints() == CHalbjahr::kNoGrade;
}

} // namespace

bool hasOpenSemesters(const CNotenblatt& sheet)
{
    for (const CFach& row : sheet.rows) {
        for (const CHalbjahr& cell : row.cells()) {
            if (isOpen(cell))
                return true;
        }
    }
    return false;
}

CNotenblatt withAssumedPoints(CNotenblatt sheet, int points)
{
    for (CFach& row : sheet.rows) {
        for (CHalbjahr& cell : row.cells()) {
            if (isOpen(cell))
                cell.writePoints(points);
        }
    }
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
