/*
 * Derives the state of every list and box from the sheet, starting with all of them usable and
 * visible and only taking away. A reset hides the boxes from row 4 down and reads nothing from the
 * sheet. Otherwise row 4 follows the fifth exam's form and subject, while the rows below follow
 * their own cells.
 */
#include "core/GridControlStates.h"

#include "core/SubjectCodes.h"

namespace
{

void disableBoxes(std::array<CellControlState, 4>& row, std::initializer_list<int> semesters)
{
    for (int q : semesters)
        row[static_cast<std::size_t>(q)].boxEnabled = false;
}

// Row 4 holds the fifth exam; its boxes follow the kind of that exam.
void fifthExamRow(const CNotenblatt& sheet, std::array<CellControlState, 4>& row)
{
    const CFach& fifth = sheet.row(4);
    const std::string& code = fifth.code();
    if (fifth.examForm() != examform::kBLL) {
        disableBoxes(row, {0, 1, 2, 3});
    } else if (code == sheet.row(0).code() || code == sheet.row(1).code()) {
        // Only a subject that is also in row 0 or 1 locks the points lists too.
        for (CellControlState& cell : row)
            cell.listEnabled = false;
        disableBoxes(row, {0, 1, 2, 3});
    } else if (isOneOf(code, {code::kPhy, code::kDeu, code::kEng, code::kMat, code::kBio})) {
        disableBoxes(row, {0, 1, 2, 3});
    } else if (code == code::kGe) {
        // The first two semesters stay selectable; a BLL in a subject not named in this chain
        // keeps all four boxes.
        disableBoxes(row, {2, 3});
    }
}

} // namespace

GridControlStates gridControlStates(const CNotenblatt& sheet, GridMode mode)
{
    GridControlStates states{};
    if (mode == GridMode::Reset) {
        for (int r = kFirstCountedBoxRow; r < kGridRows; ++r) {
            for (CellControlState& cell : states[static_cast<std::size_t>(r)])
                cell.boxVisible = false;
        }
        return states;
    }

    fifthExamRow(sheet, states[kFirstCountedBoxRow]);
    for (int r = kFirstCountedBoxRow + 1; r < kGridRows; ++r) {
        for (int q = 0; q < 4; ++q) {
            const CHalbjahr& cell = sheet.row(r).cell(q);
            CellControlState& state = states[static_cast<std::size_t>(r)][static_cast<std::size_t>(q)];
            // Tested before mandatory, so a cell that is not offered is hidden even if it is
            // marked mandatory.
            if (cell.offered() == 0) {
                state.listVisible = false;
                state.boxVisible = false;
            } else if (cell.mandatory() != 0) {
                state.boxEnabled = false;
            }
        }
    }
    return states;
}
