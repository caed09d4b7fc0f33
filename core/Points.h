#pragma once

#include <string_view>

// The most points a semester or an exam can bring.
inline constexpr int kMostPoints = 15;

// The value of a points or exam text read the way the grade lists and the file store it:
// optional blanks and sign, then decimal digits from the start; no digits give 0.
int leadingDecimal(std::string_view text);
