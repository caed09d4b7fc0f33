/*
 * Decides on red by reading the displayed text back into a number and comparing it with the
 * field's limit; the verdict is compared as text. The point and count fields turn red below their
 * limit, the grade above it, and a value exactly on the limit stays uncoloured.
 */
#include "core/ResultColours.h"

#include "core/LocaleFreeNumbers.h"
#include "core/Points.h"
#include "core/RuleMessageTable.h"
#include "core/SheetEvaluation.h"

#include <cctype>

namespace
{

// The text read as a floating-point number from its beginning, without regard to the locale;
// a text without a number reads as 0.
double leadingFloat(std::string_view text)
{
    std::size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start])))
        ++start;
    if (start < text.size() && text[start] == '+')
        ++start;
    // An empty grade field therefore reads as 0.0 and is not red.
    return leadingFloatingPoint(text.substr(start)).value_or(0.0);
}

} // namespace

bool showsInRed(ResultField field, std::string_view shownText)
{
    switch (field) {
    case ResultField::ExamBlock:
        return leadingDecimal(shownText) < kLeastExamBlock;
    case ResultField::LkBlockTotal:
        return leadingDecimal(shownText) < kLeastLkBlock;
    case ResultField::GkBlockSum:
        return leadingDecimal(shownText) < kLeastGkBlock;
    case ResultField::GkCount:
        return leadingDecimal(shownText) < kRequiredGkSemesters;
    case ResultField::Total:
        // 299 is red, 300 is not.
        return leadingDecimal(shownText) < 300;
    case ResultField::Grade:
        // A higher grade is a worse one, hence the reversed comparison: "4.0" stays plain, "4.1"
        // is red.
        return leadingFloat(shownText) > 4.0;
    case ResultField::Verdict:
        return shownText == kFailedText;
    }
    return false;
}
