#include "core/TextEncoding.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace
{

TEST(TextEncodingTest, ReplacesWhatCannotBeDecoded)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Weiß", "Weiß"},
        {"\xC3", "\xEF\xBF\xBD"},
        {"a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(validUtf8(input), expected);
        EXPECT_EQ(utf16ToUtf8(utf8ToUtf16(input)), expected);
    }
}

// What reaches a terminal or a cell: every control character and every undecodable byte shows
// as U+FFFD; letters, umlauts and signs beyond the first plane stay.
TEST(TextEncodingTest, PrintableTextShowsControlsAsReplacement)
{
    const std::string r = "\xEF\xBF\xBD";
    const std::pair<std::string, std::string> cases[] = {
        {"Müller ½ \xF0\x9F\x98\x80", "Müller ½ \xF0\x9F\x98\x80"},
        {"e\x1B]0;PWNED\x07.zsn", "e" + r + "]0;PWNED" + r + ".zsn"},
        {std::string("a\0b\tc\r\nd", 8), "a" + r + "b" + r + "c" + r + r + "d"},
        {"\x7F", r},
        {"\xC2\x9B"
         "31m",
         r + "31m"},
        {"\xC2\xA0", "\xC2\xA0"},
        {"M\xFCller", "M" + r + "ller"},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(printableText(input), expected) << input;
}

} // namespace
