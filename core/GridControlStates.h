#pragma once

#include "core/Notenblatt.h"

#include <array>

// Which controls of the grade grid a sheet leaves usable: the points list and the "Wertung?"
// box of every semester cell. The form applies it after a course selection, a load and a reset.

// Rows 0 to 14 have controls; rows 0 to 3 have no "Wertung?" boxes and are never changed.
inline constexpr int kGridRows = 15;
inline constexpr int kFirstCountedBoxRow = 4;

enum class GridMode {
    // After a selection or a load: the sheet decides.
    Selection,
    // After a reset or an unlock: every list usable, every box hidden.
    Reset,
};

struct CellControlState {
    bool listEnabled = true;
    bool listVisible = true;
    bool boxEnabled = true;
    bool boxVisible = true;

    bool operator==(const CellControlState&) const = default;
};

using GridControlStates = std::array<std::array<CellControlState, 4>, kGridRows>;

GridControlStates gridControlStates(const CNotenblatt& sheet, GridMode mode);
