#pragma once

#include "core/Notenblatt.h"

#include <initializer_list>

// A complete sheet that passes every rule: LK "Deu" and "PI", exam subjects "Mat", "Ge" and an
// oral "Eng", 10 points in every offered semester and every exam, exactly 24 GK semesters
// counted (the exam rows, "Phy", the "D.Lit" block, two each of "TL", "PoWi" and "Reli").
CNotenblatt passingSheet();

// A passing sheet whose fifth exam is a "BLL" in "Franz", as the course selection builds it: LK
// "Deu" and "GMT", exam subjects "Mat" and "Ge", religion. Franz Q3 and Q4 are mandatory and
// brought in with 3 points, every other semester has 10; besides the exam subjects and the
// mandatory semesters, PoWi Q1, TL Q1 and Q2 and Reli Q1 are brought in.
CNotenblatt franzBllSheet();

// Writes the points into the row's semesters (0 to 3), as the form's lists do.
void points(CNotenblatt& sheet, int row, std::initializer_list<int> semesters, int value);

// The sheet of another student of another class.
CNotenblatt renamed(CNotenblatt sheet, const char* name, const char* className);

// Row indices of the passing sheet, so that tests can break one rule at a time.
namespace passing
{
inline constexpr int kPhy = 5, kReli = 6, kPoWi = 7, kTL = 8, kTWEr = 9, kSport = 10, kDLit = 11;
}
