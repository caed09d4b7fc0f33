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

} // namespace
