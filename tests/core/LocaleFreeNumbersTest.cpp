/*
 * Compares leadingFloatingPoint and fixedPointText with std::from_chars and std::to_chars, which
 * read and write numbers without regard to the locale. Fixed lists cover the edge cases, and a
 * long run of random decimals checks reading to the last bit. The expected values are computed
 * while the tests run, so the standard library used for them must offer both functions for double.
 */
#include "core/LocaleFreeNumbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

namespace
{

// What the helpers stand in for where the standard library has it.
std::optional<double> fromChars(std::string_view text)
{
    double value = 0.0;
    // Reads the longest number at the start and ignores the rest, so "4,33" gives 4. Leading
    // spaces and a plus sign are not accepted and lead to no value.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc())
        return std::nullopt;
    return value;
}

std::string toChars(double value, int decimals)
{
    // The largest double has 309 digits before the point, so sign, point and the few decimals
    // asked for here still fit.
    char text[400];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    // to_chars writes no terminating zero; the end of the text is known only from result.ptr.
    return std::string(text, result.ptr);
}

TEST(LocaleFreeNumbers, ReadsWhatFromCharsReads)
{
    const char* const texts[] = {"4.33",
                                 "4,33",
                                 "4.0000000000000000001",
                                 "4.",
                                 ".5",
                                 "-2.5",
                                 "  4",
                                 "+4",
                                 "-",
                                 ".",
                                 "",
                                 "abc",
                                 "5e",
                                 "5e+",
                                 "5e-2x",
                                 "1E3",
                                 "0x1p3",
                                 "inf",
                                 "-Inf",
                                 "nan",
                                 "infinity",
                                 "1e999",
                                 "-1e999",
                                 "1e-999",
                                 "0.1",
                                 "2.10",
                                 "007.5",
                                 "3.999999999999999999"};
    for (const char* text : texts) {
        const std::optional<double> expected = fromChars(text);
        const std::optional<double> read = leadingFloatingPoint(text);
        // Must stop the test on a mismatch, since both values are dereferenced below.
        ASSERT_EQ(read.has_value(), expected.has_value()) << text;
        if (!expected)
            continue;
        // NaN is unequal even to itself, so EXPECT_EQ would fail on two matching results.
        if (std::isnan(*expected))
            EXPECT_TRUE(std::isnan(*read)) << text;
        else
            EXPECT_EQ(*read, *expected) << text;
    }
}

// Short decimals are read without strtod; every one must still be the correctly rounded value.
TEST(LocaleFreeNumbers, ReadsShortDecimalsToTheBit)
{
    // The fixed seed gives the same texts in each run, so a failure can be repeated.
    std::mt19937_64 random(20261216);
    for (int i = 0; i < 20000; ++i) {
        // With up to 15 digits the number without its point is below 10^15 and thus below 2^53,
        // which a double holds exactly.
        const int digitCount = 1 + static_cast<int>(random() % 15);
        std::string text = random() % 4 == 0 ? "-" : "";
        // The point may stand before the first digit or after the last, as in ".5" and "5.", but
        // never before the minus sign.
        const std::size_t point = text.size() + random() % (static_cast<std::uint64_t>(digitCount) + 1);
        for (int d = 0; d < digitCount; ++d)
            text += static_cast<char>('0' + random() % 10);
        text.insert(point, ".");
        const std::optional<double> read = leadingFloatingPoint(text);
        ASSERT_TRUE(read.has_value()) << text;
        const double expected = *fromChars(text);
        // -0.0 and 0.0 compare equal, so a lost sign in "-0." would pass the next check.
        EXPECT_EQ(std::signbit(*read), std::signbit(expected)) << text;
        EXPECT_EQ(*read, expected) << text;
    }
}

TEST(LocaleFreeNumbers, WritesWhatToCharsWrites)
{
    for (int tenths = 0; tenths <= 40; ++tenths) {
        const double grade = static_cast<double>(static_cast<float>(tenths) / 10.0f);
        EXPECT_EQ(fixedPointText(grade, 2), toChars(grade, 2)) << tenths;
    }
    // 0.125 and 0.375 lie exactly between two results with two decimals, while 2.675 is stored
    // slightly below its written value and gives "2.67". -0.0 has to keep its sign.
    const double values[] = {0.125, 0.375, -0.005, -0.0, 1e20, 2.675, 123456.789};
    for (double value : values) {
        EXPECT_EQ(fixedPointText(value, 2), toChars(value, 2)) << value;
        EXPECT_EQ(fixedPointText(value, 0), toChars(value, 0)) << value;
    }
}

} // namespace
