#include "core/LocaleFreeNumbers.h"

#include <cctype>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{

// printf and strtod use the decimal point of the locale in force, which a German one makes a
// comma; std::to_chars and std::from_chars, which do not, are missing from some standard
// libraries.
std::string_view localeDecimalPoint()
{
    return std::localeconv()->decimal_point;
}

std::size_t digitsFrom(std::string_view text, std::size_t start)
{
    std::size_t end = start;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
        ++end;
    return end - start;
}

bool startsWithCaseless(std::string_view text, std::string_view word)
{
    if (text.size() < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != word[i])
            return false;
    }
    return true;
}

// The length of the decimal number at the start of the text; 0 when there is none.
std::size_t decimalNumberLength(std::string_view text)
{
    std::size_t end = text.empty() || text.front() != '-' ? 0 : 1;
    const std::size_t whole = digitsFrom(text, end);
    end += whole;
    std::size_t fraction = 0;
    if (end < text.size() && text[end] == '.') {
        fraction = digitsFrom(text, end + 1);
        end += 1 + fraction;
    }
    if (whole + fraction == 0)
        return 0;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        if (const std::size_t digits = digitsFrom(text, exponent); digits > 0)
            end = exponent + digits;
    }
    return end;
}

// A number of at most fifteen digits and no exponent, such as a grade "2.10", read exactly
// without strtod: the digits and the power of ten are both exact doubles, so their quotient is
// the correctly rounded value that strtod gives too, at a fraction of its cost.
std::optional<double> shortDecimal(std::string_view text)
{
    constexpr std::size_t kExactDigits = 15;
    const bool negative = !text.empty() && text.front() == '-';
    std::int64_t digits = 0;
    std::size_t digitCount = 0;
    std::size_t fractionDigits = 0;
    bool inFraction = false;
    for (const char c : text.substr(negative ? 1 : 0)) {
        if (c == '.' && !inFraction) {
            inFraction = true;
            continue;
        }
        if (c < '0' || c > '9' || ++digitCount > kExactDigits)
            return std::nullopt;
        digits = digits * 10 + (c - '0');
        fractionDigits += inFraction ? 1 : 0;
    }
    double scale = 1.0;
    for (std::size_t i = 0; i < fractionDigits; ++i)
        scale *= 10.0;
    const double value = static_cast<double>(digits) / scale;
    return negative ? -value : value;
}

} // namespace

std::string fixedPointText(double value, int decimals)
{
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string number = text;
    const std::string_view point = localeDecimalPoint();
    const std::size_t at = number.find(point);
    if (point == "." || at == std::string::npos)
        return number;
    // Joined rather than replaced in place: GCC 12 at -O2 mistakes an in-place replace for an
    // overlapping copy (-Wrestrict).
    return number.substr(0, at) + "." + number.substr(at + point.size());
}

std::optional<double> leadingFloatingPoint(std::string_view text)
{
    const std::string_view unsignedPart = text.substr(text.empty() || text.front() != '-' ? 0 : 1);
    std::string number;
    if (startsWithCaseless(unsignedPart, "inf") || startsWithCaseless(unsignedPart, "nan")) {
        number = std::string(text);
    } else {
        const std::string_view decimal = text.substr(0, decimalNumberLength(text));
        if (decimal.empty())
            return std::nullopt;
        if (const std::optional<double> exact = shortDecimal(decimal))
            return exact;
        number = std::string(decimal);
        if (const std::size_t at = number.find('.'); at != std::string::npos)
            number = number.substr(0, at) + std::string(localeDecimalPoint()) + number.substr(at + 1);
    }
    errno = 0;
    const double value = std::strtod(number.c_str(), nullptr);
    if (errno == ERANGE && (value == 0.0 || std::isinf(value)))
        return std::nullopt;
    return value;
}
