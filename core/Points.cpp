/*
 * Reads a leading whole number and ignores what follows it: "12a" gives 12, and a lone "-" gives
 * 0.
 */
#include "core/Points.h"

#include <cctype>
#include <climits>

int leadingDecimal(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Tested after each digit, so the long long cannot overflow; larger numbers saturate at
        // the limits of int.
        if (value > INT_MAX)
            return negative ? INT_MIN : INT_MAX;
    }
    return static_cast<int>(negative ? -value : value);
}
