#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers with a decimal point whatever the locale in force, for texts that always show a point.

// The value with that many decimals, as "%.*f" writes it in the C locale: "2.10".
std::string fixedPointText(double value, int decimals);

// The floating-point number that the text starts with, read as std::from_chars reads it: an
// optional minus, decimal digits with an optional point and exponent, or "inf" and "nan"; no
// blanks or plus sign before it. Nothing when the text starts otherwise or the value is out of
// range.
std::optional<double> leadingFloatingPoint(std::string_view text);
