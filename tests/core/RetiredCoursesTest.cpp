/*
 * Checks that rows with a retired course code are rewritten to D.Lit and that a notice comes back
 * for each of them. The same sheet goes through both migration steps, which must leave equal
 * sheets but word one notice differently. Rows with other codes must stay as they are.
 */
#include "core/RetiredCourses.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using Texts = std::vector<std::string>;

TEST(RetiredCoursesTest, NoticeTextsStandAsTheProgramShowsThem)
{
    // EXPECT_STREQ compares the characters, not the pointers, so a change of a single letter in a
    // notice fails here.
    EXPECT_STREQ(kSchZMigratedText, "Der Kurs wurde von SCHUELERZEITUNG auf DEUTSCHZUSATZ gesetz, da zukuenftig nur "
                                    "mit DEUTSCHZUSATZ gearbeitet wird!");
    EXPECT_STREQ(kBewTMigratedText, "Der Kurs wurde von BEWERBUNGSTRAINING auf DEUTSCHZUSATZ gesetz, da zukuenftig "
                                    "nur mit DEUTSCHZUSATZ gearbeitet wird!");
    EXPECT_STREQ(kSzeInLoadedText, "Der Kurs wurde von SZENISCHES_INTERPRTIEREN auf DEUTSCHZUSATZ gesetz, da "
                                   "zukuenftig nur mit DEUTSCHZUSATZ gearbeitet wird!");
    EXPECT_STREQ(kSzeInMigratedText, "Der Kurs wurde von SZENISCHES_INT auf DEUTSCHZUSATZ gesetz, da zukuenftig nur "
                                     "mit DEUTSCHZUSATZ gearbeitet wird!");
}

// The load and the course selection migrate alike and differ only in the notice for "Sze.In".
TEST(RetiredCoursesTest, EachStepGivesItsOwnNoticesInRowOrder)
{
    CNotenblatt sheet;
    // The codes are spread over rows 13, 15 and 17 so that the order of the notices can be seen to
    // follow the rows.
    sheet.row(13).setCode("BewT");
    sheet.row(15).setCode("Sze.In");
    sheet.row(17).setCode("SchZ");
    CNotenblatt loaded = sheet;
    CNotenblatt selected = sheet;
    EXPECT_EQ(replaceRetiredCourses(loaded, MigrationStep::Load),
              (Texts{kBewTMigratedText, kSzeInLoadedText, kSchZMigratedText}));
    EXPECT_EQ(replaceRetiredCourses(selected, MigrationStep::CourseSelection),
              (Texts{kBewTMigratedText, kSzeInMigratedText, kSchZMigratedText}));
    EXPECT_EQ(loaded, selected);
    for (int row : {13, 15, 17})
        EXPECT_EQ(loaded.row(row).code(), "D.Lit") << row;
    // The rows now hold D.Lit, which is no retired code, so a second run finds nothing and gives
    // no notice.
    EXPECT_TRUE(replaceRetiredCourses(loaded, MigrationStep::Load).empty()) << "migrated once";
}

TEST(RetiredCoursesTest, OtherRowsAreNotMigrated)
{
    // "schz" differs from the retired "SchZ" only in case, so codes are matched with regard to
    // case.
    for (const char* code : {"D.Lit", "TW-Pr", "NB", "schz"}) {
        CFach row(code, 0, "false");
        const CFach before = row;
        EXPECT_FALSE(migrateRetiredCourse(row)) << code;
        EXPECT_EQ(row, before) << code;
    }
}

} // namespace
