#include "file/GradeFile.h"
#include "file/GradeFileRead.h"
#include "tests/support/ExampleSheets.h"
#include "tests/support/YearSheets.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;

const fs::path kSource = ZENSIO_SOURCE_DIR;
// Broken on purpose; GradeFileTest holds their messages.
const fs::path kDamaged = kSource / "tests/file/errors";
// Files of other kinds named ".zsn".
const fs::path kForeign = kSource / "tests/file/foreign";

std::vector<fs::path> gradeFilesUnder(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::recursive_directory_iterator(); ++entry) {
        if (entry->is_directory() && (entry->path() == kDamaged || entry->path() == kForeign))
            entry.disable_recursion_pending();
        else if (entry->is_regular_file() && entry->path().extension() == ".zsn")
            files.push_back(entry->path());
    }
    return files;
}

// Refusing bytes after the last field must not refuse a file that the program, an older version
// or the fuzzer's seeds hold.
TEST(KnownFilesTest, EveryGradeFileOfTheProjectLoads)
{
    std::vector<fs::path> files;
    for (const char* folder : {"examples", "fuzz/seeds", "tests"}) {
        const std::vector<fs::path> found = gradeFilesUnder(kSource / folder);
        files.insert(files.end(), found.begin(), found.end());
    }
    for (const char* known : {"examples/bestanden.zsn", "fuzz/seeds/langer-name.zsn"})
        EXPECT_NE(std::find(files.begin(), files.end(), kSource / known), files.end()) << known;
    for (const fs::path& file : files) {
        const LoadedGradeFile loaded = loadFreshGradeFile(file.string());
        EXPECT_TRUE(loaded.ok()) << file << ": " << loaded.error;
    }
}

TEST(KnownFilesTest, EverySheetTheProgramWritesLoads)
{
    std::vector<ExampleFile> sheets = exampleFiles();
    for (std::vector<ExampleFile> more : {openExamFiles(), yearOfStudents(200)})
        sheets.insert(sheets.end(), more.begin(), more.end());
    for (const ExampleFile& file : sheets) {
        const LoadedGradeFile loaded = loadFreshGradeFileBytes(storeGradeFile(file.sheet));
        EXPECT_TRUE(loaded.ok()) << file.fileName << ": " << loaded.error;
    }
}

// Each of these loaded as a student with total 0 while the reader stopped after the last field
// and never looked at what followed.
TEST(KnownFilesTest, FilesOfOtherKindsAreRefused)
{
    const struct {
        const char* name;
        const char* kind;
    } cases[] = {
        {"notiz-markdown.zsn", "a Markdown note"},
        {"programm-elf.zsn", "a whole ELF program: an exit call alone, gcc -nostdlib -static -s"},
        {"bericht-pdf.zsn", "a report PDF written by zensio --pdf"},
        {"tabelle-xlsx.zsn", "a workbook written by the year overview"},
        {"zufall.zsn", "8 KiB of random bytes: Python's random.Random(25)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const LoadedGradeFile loaded = loadFreshGradeFile((kForeign / c.name).string());
        EXPECT_EQ(loaded.failure, LoadFailure::Damaged);
        EXPECT_EQ(loaded.error, kUnexpectedFormatText);
    }
}

} // namespace
