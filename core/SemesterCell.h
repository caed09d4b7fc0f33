#pragma once

// One semester of one row of the sheet: row 0 to 19, q 0 to 3 for Q1 to Q4.
struct SemesterCell {
    int row = 0;
    int q = 0;

    bool operator==(const SemesterCell&) const = default;
};
