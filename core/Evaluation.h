#pragma once

#include "core/Notenblatt.h"

#include <array>

// The block sums, the exam block, the total and the average grade of a sheet: pure functions.

// 1st LK Q12, 1st LK Q34, 2nd LK Q12, 2nd LK Q34, Q12 sum, Q34 sum, LK block total.
using LkBlock = std::array<int, 7>;
inline constexpr std::size_t kLkBlockTotal = 6;

LkBlock lkBlockSums(const CNotenblatt& sheet);
int countCountedGk(const CNotenblatt& sheet);
// The GK semesters flagged, without those with an "Attest", which never count.
int countCountedGkWithoutAttest(const CNotenblatt& sheet);
int gkBlockSum(const CNotenblatt& sheet);

// Exam subject i runs from 1 to 5.
float examPoints(const CNotenblatt& sheet, int i);
int weightedExamPoints(const CNotenblatt& sheet, int i);
int examBlockSum(const CNotenblatt& sheet);
int totalPoints(const CNotenblatt& sheet);

inline constexpr std::array<int, 31> gradeThresholds{822, 804, 786, 768, 750, 732, 714, 696, 678, 660, 642,
                                                     624, 606, 588, 570, 552, 534, 516, 498, 480, 462, 444,
                                                     426, 408, 390, 372, 354, 336, 318, 300, 0};
float averageGrade(int total);
