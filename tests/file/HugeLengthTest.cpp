#include "core/SheetReset.h"
#include "file/GradeFile.h"

#include <gtest/gtest.h>
#include <string>

// Runs under a low address-space limit: a length prefix that claims more than the file holds
// must be refused before anything of that size is allocated.
namespace
{

std::string hundredByteFile(const std::string& prefix)
{
    std::string file = prefix;
    file.resize(100, '\0');
    return file;
}

TEST(HugeLengthTest, RefusedAtOnceWithoutAllocating)
{
    const struct {
        const char* name;
        std::string prefix;
        const char* error;
    } cases[] = {
        {"UTF-16, 64-bit length 2^40",
         std::string("\xFF\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x00\x00\x00\x00\x00\x01\x00\x00", 18), kOpenFailedText},
        {"UTF-16, 32-bit length 2^31 - 1", std::string("\xFF\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x7F", 10),
         kUnexpectedFormatText},
        {"UTF-16, 32-bit length 2^32 - 2", std::string("\xFF\xFE\xFF\xFF\xFF\xFF\xFE\xFF\xFF\xFF", 10),
         kUnexpectedFormatText},
        {"single-byte, 64-bit length 2^31 - 1",
         std::string("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x7F\x00\x00\x00\x00", 15), kUnexpectedFormatText},
        {"single-byte, 32-bit length 2^31 - 1", std::string("\xFF\xFF\xFF\xFF\xFF\xFF\x7F", 7), kUnexpectedFormatText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CNotenblatt sheet;
        resetSheet(sheet);
        const GradeFileLoad load = loadGradeFile(hundredByteFile(c.prefix), sheet);
        EXPECT_FALSE(load.ok);
        EXPECT_EQ(load.error, c.error);
    }
}

} // namespace
