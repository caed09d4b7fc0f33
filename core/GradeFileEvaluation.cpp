/*
 * Turns one evaluation into the values a row shows: the best choice's gain, the messages on one
 * line, and numbers with a decimal comma.
 */
#include "core/GradeFileEvaluation.h"

#include <algorithm>

std::optional<int> GradeFileEvaluation::bestGain() const
{
    // The null test comes first because the other two read through best.
    if (!best || !best->available || !best->possible)
        return std::nullopt;
    return best->gain;
}

std::string messagesLine(const GradeFileEvaluation& evaluation)
{
    std::string line;
    for (const std::string& message : evaluation.messages) {
        if (!line.empty())
            line += " | ";
        line += message;
    }
    return line;
}

std::string withDecimalComma(std::string number)
{
    std::replace(number.begin(), number.end(), '.', ',');
    return number;
}
