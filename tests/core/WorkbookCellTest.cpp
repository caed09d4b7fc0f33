/*
 * Checks how workbookCellText fits UTF-8 text into a workbook cell: at most 32767 UTF-16 units,
 * with an ellipsis in place of what is cut, and U+FFFD in place of control characters.
 */
#include "core/WorkbookCell.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

std::string repeated(const std::string& text, std::size_t count)
{
    std::string all;
    for (std::size_t i = 0; i < count; ++i)
        all += text;
    return all;
}

TEST(WorkbookCellTest, OverlongTextEndsInAnEllipsisWithinTheLimit)
{
    const std::string ellipsis = "\xE2\x80\xA6";
    // U+1F600 takes two UTF-16 units, "ä" one, however many bytes each has in UTF-8.
    const std::string face = "\xF0\x9F\x98\x80";
    // The ellipsis takes one unit itself, so 32766 are left for text. In the last case the pair
    // would fill units 32766 and 32767; it goes as a whole and the result is one unit short of the
    // limit.
    const struct {
        const char* name;
        std::string text;
        std::string cell;
    } cases[] = {
        {"exactly the limit", repeated("x", 32767), repeated("x", 32767)},
        {"one beyond", repeated("x", 32768), repeated("x", 32766) + ellipsis},
        {"far beyond", repeated("x", 100000), repeated("x", 32766) + ellipsis},
        {"umlauts up to the limit", repeated("ä", 32767), repeated("ä", 32767)},
        {"umlauts beyond", repeated("ä", 32768), repeated("ä", 32766) + ellipsis},
        {"a pair that fits", repeated("x", 32765) + face, repeated("x", 32765) + face},
        {"a pair is never split", repeated("x", 32765) + face + "y", repeated("x", 32765) + ellipsis},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(workbookCellText(c.text), c.cell);
    }
}

TEST(WorkbookCellTest, ControlCharactersShowInsteadOfEndingTheCell)
{
    const std::string r = "\xEF\xBF\xBD";
    // The explicit length of 11 keeps the text whole; without it the string would end at the zero
    // byte.
    EXPECT_EQ(workbookCellText(std::string("Anna\0Berger", 11)), "Anna" + r + "Berger");
    EXPECT_EQ(workbookCellText("e\x1B]0;PWNED\x07.zsn"), "e" + r + "]0;PWNED" + r + ".zsn");
    EXPECT_EQ(workbookCellText("Weiß, Clara"), "Weiß, Clara");
}

} // namespace
