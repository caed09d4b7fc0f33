#pragma once

#include "core/Notenblatt.h"

// A complete sheet that passes every rule: LK "Deu" and "PI", exam subjects "Mat", "Ge" and an
// oral "Eng", 10 points in every offered semester and every exam, exactly 24 GK semesters
// counted (the exam rows, "Phy", the "D.Lit" block, two each of "TL", "PoWi" and "Reli").
CNotenblatt passingSheet();

// Row indices of the passing sheet, so that tests can break one rule at a time.
namespace passing
{
inline constexpr int kPhy = 5, kReli = 6, kPoWi = 7, kTL = 8, kTWEr = 9, kSport = 10, kDLit = 11;
}
