/*
 * Checks the binary form of integers and texts in an archive, byte by byte for ArchiveWriter and
 * ArchiveReader and once as a round trip through both. A text is a length followed by its
 * characters; the marker FF FE FF in front of the length announces UTF-16, and without it the
 * characters are single bytes in Windows-1252. The writer produces only the UTF-16 form in these
 * tests, while the reader must take both. After its first failure the reader refuses further
 * reads.
 */
#include "file/ArchiveReader.h"
#include "file/ArchiveWriter.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

// Takes int values so that bytes above 0x7F can be listed without a cast, and builds the string
// byte by byte so that zeros are kept.
std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out += static_cast<char>(v);
    return out;
}

std::string prefixOf(const std::string& text, std::size_t count)
{
    return text.substr(0, count);
}

TEST(ArchiveWriterTest, WritesIntegersLittleEndian)
{
    ArchiveWriter writer;
    writer.writeInt32(1);
    writer.writeInt32(-1);
    // The lowest byte comes first: 78 56 34 12.
    writer.writeInt32(0x12345678);
    EXPECT_EQ(writer.bytes(), bytes({1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12}));
}

TEST(ArchiveWriterTest, WritesTextsAsUtf16WithTheMarker)
{
    ArchiveWriter writer;
    writer.writeText("");
    writer.writeText("NB");
    // The length counts UTF-16 units, not bytes: this text has 9 bytes in UTF-8 but 8 units. Even
    // the empty text gets its marker and a length of 0.
    writer.writeText("Mündlich");
    EXPECT_EQ(writer.bytes(), bytes({0xFF, 0xFE, 0xFF, 0, 0xFF, 0xFE, 0xFF, 2, 'N', 0, 'B', 0, 0xFF, 0xFE, 0xFF, 8,
                                     'M',  0,    0xFC, 0, 'n',  0,    'd',  0, 'l', 0, 'i', 0, 'c',  0,    'h',  0}));
}

TEST(ArchiveWriterTest, LengthPrefixGrowsWithTheText)
{
    // One byte holds lengths up to 254. From 255 on, FF leads to a 16-bit length, and from 0xFFFE
    // on, FF FF FF leads to a 32-bit one, so 0xFFFD is the longest text with the 16-bit form.
    const struct {
        std::size_t units;
        std::string prefix;
    } cases[] = {
        {0, bytes({0xFF, 0xFE, 0xFF, 0})},
        {254, bytes({0xFF, 0xFE, 0xFF, 254})},
        {255, bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0})},
        {0xFFFD, bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFD, 0xFF})},
        {0xFFFE, bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0, 0})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.units);
        ArchiveWriter writer;
        const std::string text(c.units, 'x');
        writer.writeText(text);
        EXPECT_EQ(prefixOf(writer.bytes(), c.prefix.size()), c.prefix);
        // Each x takes two bytes, so 255 units give 6 + 510 = 516 bytes.
        EXPECT_EQ(writer.bytes().size(), c.prefix.size() + 2 * c.units);

        ArchiveReader reader(writer.bytes());
        std::string read;
        ASSERT_TRUE(reader.readText(read));
        EXPECT_EQ(read, text);
    }
}

TEST(ArchiveReaderTest, ReadsEveryLengthFormOfBothTextForms)
{
    // A length field with all bits set passes on to the next wider one: FF to 16 bits, FF FF to
    // 32, FF FF FF FF to 64. A lone surrogate is no failure but becomes U+FFFD.
    const struct {
        const char* name;
        std::string input;
        std::string text;
    } cases[] = {
        {"single-byte, byte length", bytes({3, 'D', 'e', 'u'}), "Deu"},
        {"single-byte, 16-bit length", bytes({0xFF, 2, 0, 'G', 'e'}), "Ge"},
        {"single-byte, 32-bit length", bytes({0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 'X'}), "X"},
        {"single-byte, 64-bit length", bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0, 'Y'}),
         "Y"},
        {"single-byte, Windows-1252", bytes({6, 'J', 0xFC, 'r', 'g', 'e', 'n'}), "Jürgen"},
        {"single-byte, euro sign", bytes({1, 0x80}), "€"},
        {"UTF-16, byte length", bytes({0xFF, 0xFE, 0xFF, 2, 'P', 0, 'I', 0}), "PI"},
        {"UTF-16, 16-bit length", bytes({0xFF, 0xFE, 0xFF, 0xFF, 1, 0, 0xDF, 0}), "ß"},
        {"UTF-16, 0xFFFE after the marker is a length",
         bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF}) + std::string(2 * 0xFFFE, 'a'), ""},
        {"UTF-16, 32-bit length", bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 'Z', 0}), "Z"},
        {"UTF-16, 64-bit length",
         bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0, 'Q', 0}), "Q"},
        {"UTF-16, surrogate pair", bytes({0xFF, 0xFE, 0xFF, 2, 0x3D, 0xD8, 0x00, 0xDE}), "\xF0\x9F\x98\x80"},
        {"UTF-16, lone surrogate", bytes({0xFF, 0xFE, 0xFF, 1, 0x3D, 0xD8}), "\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ArchiveReader reader(c.input);
        std::string text;
        ASSERT_TRUE(reader.readText(text));
        // An empty expected text marks the long case, which is checked by its size instead of a
        // written-out string.
        if (c.text.empty())
            EXPECT_EQ(text.size(), 0xFFFEu * 3) << "each unit 'aa' is U+6161, three bytes in UTF-8";
        else
            EXPECT_EQ(text, c.text);
        EXPECT_FALSE(reader.failed());
    }
}

TEST(ArchiveReaderTest, RefusesLengthsBeyondTheInput)
{
    // Lengths up to 2^31 - 1 are accepted as such and fail because the input ends too soon. From
    // 2^31 on the length itself is refused as a bad format, before the missing data matters.
    const struct {
        const char* name;
        std::string input;
        ArchiveReader::Error error;
    } cases[] = {
        {"nothing", "", ArchiveReader::Error::EndOfFile},
        {"marker cut", bytes({0xFF, 0xFE}), ArchiveReader::Error::EndOfFile},
        {"length missing", bytes({0xFF, 0xFE, 0xFF}), ArchiveReader::Error::EndOfFile},
        {"one unit short", bytes({0xFF, 0xFE, 0xFF, 2, 'P', 0, 'I'}), ArchiveReader::Error::EndOfFile},
        {"single-byte text cut", bytes({4, 'D', 'e', 'u'}), ArchiveReader::Error::EndOfFile},
        {"32-bit length of 2^31 - 1", bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a', 0}),
         ArchiveReader::Error::EndOfFile},
        {"64-bit length of 2^31 - 1",
         bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0}),
         ArchiveReader::Error::EndOfFile},
        {"64-bit length of 2^31",
         bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0x80, 0, 0, 0, 0}),
         ArchiveReader::Error::BadFormat},
        {"64-bit length of 2^64 - 1",
         bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
         ArchiveReader::Error::BadFormat},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ArchiveReader reader(c.input);
        // The preset text shows that a failed read leaves the caller's variable alone.
        std::string text = "unchanged";
        EXPECT_FALSE(reader.readText(text));
        EXPECT_EQ(reader.error(), c.error);
        EXPECT_EQ(text, "unchanged");
    }
}

TEST(ArchiveReaderTest, FirstFailureSticks)
{
    // An integer needs four bytes. As a text, the same three would be a length of 1 and one
    // character, so the second read fails only because the first one did.
    ArchiveReader reader(bytes({1, 0, 0}));
    std::int32_t value = 7;
    EXPECT_FALSE(reader.readInt32(value));
    EXPECT_EQ(value, 7);
    std::string text;
    EXPECT_FALSE(reader.readText(text)) << "the three bytes left would make a text, but the reader failed";
    EXPECT_EQ(reader.error(), ArchiveReader::Error::EndOfFile);
}

} // namespace
