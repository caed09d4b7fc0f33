/*
 * Tests reading a course choice back out of a grade sheet. KurswahlUebernehmen() writes a choice
 * into a sheet, and readKurswahl() takes it out again, filling in a choice that may already hold
 * earlier values. What the sheet can't tell stays as it was. Reading may also change the sheet,
 * since rows with retired courses become D.Lit rows, and one message is returned for each of them.
 */
#include "core/KurswahlFromSheet.h"

#include "core/KurswahlUebernehmen.h"
#include "core/RetiredCourses.h"
#include "tests/support/KurswahlFixtures.h"

#include <gtest/gtest.h>

namespace
{

using Texts = std::vector<std::string>;

CNotenblatt exampleSheet()
{
    CNotenblatt sheet;
    KurswahlUebernehmen(exampleWahl(), sheet);
    return sheet;
}

TEST(KurswahlFromSheetTest, ReadsTheChoiceBackFromARebuiltSheet)
{
    Kurswahl wahl;
    wahl.ethik = true;
    wahl.franzFreiwillig = true;
    CNotenblatt sheet = exampleSheet();
    // readKurswahl() takes the sheet by a reference it can write through, so the copy proves that
    // a sheet without retired courses is left alone.
    const CNotenblatt before = sheet;
    EXPECT_TRUE(readKurswahl(sheet, wahl).empty());
    EXPECT_EQ(sheet, before);

    Kurswahl expected = exampleWahl();
    expected.franzFreiwillig = true; // the sheet does not say; the earlier value stays
    EXPECT_EQ(wahl, expected);
}

TEST(KurswahlFromSheetTest, FreshSheetKeepsTheEarlierChoiceBesidesTheCodes)
{
    Kurswahl wahl = exampleWahl();
    wahl.physik = false;
    wahl.franzBelegt = true;
    CNotenblatt sheet;
    EXPECT_TRUE(readKurswahl(sheet, wahl).empty());
    // The codes are taken from the sheet even when it holds only "NB", so they replace those of
    // the earlier choice.
    EXPECT_EQ(wahl.lk1, "NB");
    EXPECT_EQ(wahl.pf5, "NB");
    EXPECT_EQ(wahl.artPf5, ArtPf5::Muendlich);
    EXPECT_FALSE(wahl.physik);
    EXPECT_TRUE(wahl.religion);
    EXPECT_TRUE(wahl.franzBelegt);
}

TEST(KurswahlFromSheetTest, SheetRowsSetScienceDenominationFrenchAndKind)
{
    Kurswahl wahl = exampleWahl();
    wahl.artPf5 = ArtPf5::BLL;
    wahl.pf5 = "Franz";
    wahl.pf4 = "Ethik";
    wahl.religion = false;
    wahl.ethik = true;
    wahl.franzBelegt = true;
    wahl.physik = false;
    CNotenblatt sheet;
    KurswahlUebernehmen(wahl, sheet);

    Kurswahl read;
    // Starts with the denomination opposite to the one in the sheet, so the test passes only if
    // reading clears it.
    read.religion = true;
    readKurswahl(sheet, read);
    EXPECT_EQ(read, wahl);
}

struct RetiredCase {
    const char* code;
    const char* message;
    // Points and marks as expected after the migration, not as entered before it.
    std::array<const char*, 4> points;
    std::array<int, 4> counted;
};

TEST(KurswahlFromSheetTest, RetiredAdditionalCoursesBecomeDLitWithANoticeEach)
{
    const RetiredCase cases[] = {
        {"SchZ", kSchZMigratedText, {" ", " ", "7", "9"}, {0, 0, 1, 1}},
        {"BewT", kBewTMigratedText, {" ", " ", "7", "9"}, {0, 0, 1, 1}},
        // Offered in Q2 and Q3: its points and ticks move to Q3 and Q4.
        {"Sze.In", kSzeInMigratedText, {" ", "7", "7", "9"}, {0, 0, 1, 1}},
    };
    for (const RetiredCase& c : cases) {
        SCOPED_TRACE(c.code);
        CNotenblatt sheet = exampleSheet();
        const int row = sheet.rowOf("D.Lit");
        CFach& retired = sheet.row(row);
        retired.setCode(c.code);
        // Clears the marks left by the example choice, so that only the two set below can count.
        retired.setAllCounted(0);
        // Finds the first half-year the course is offered in. Sze.In starts in Q2, so 7 goes to Q2
        // and 9 to Q3; after the migration they stand in Q3 and Q4. Q2 still holds its 7, but is
        // neither offered nor counted.
        const int first = retired.cell(1).offered() ? 1 : 2;
        retired.cell(first).writePoints(7);
        retired.cell(first + 1).writePoints(9);
        retired.cell(first).setCounted(1);
        retired.cell(first + 1).setCounted(1);

        Kurswahl wahl;
        EXPECT_EQ(readKurswahl(sheet, wahl), Texts{c.message});
        const CFach& migrated = sheet.row(row);
        EXPECT_EQ(migrated.code(), "D.Lit");
        for (int q = 0; q < 4; ++q) {
            EXPECT_EQ(migrated.cell(q).offered(), q >= 2 ? 1 : 0) << "Q" << q + 1;
            EXPECT_EQ(migrated.cell(q).pointsText(), c.points[static_cast<std::size_t>(q)]) << "Q" << q + 1;
            EXPECT_EQ(migrated.cell(q).counted(), c.counted[static_cast<std::size_t>(q)]) << "Q" << q + 1;
        }

        // Cancelling keeps the migration; confirming carries the points into the new D.Lit row.
        KurswahlUebernehmen(exampleWahl(), sheet);
        EXPECT_EQ(sheet.row(row).cell(2).pointsText(), "7");
        EXPECT_EQ(sheet.row(row).cell(3).pointsText(), "9");
    }
}

TEST(KurswahlFromSheetTest, MessagesComeInRowOrder)
{
    CNotenblatt sheet = exampleSheet();
    // The codes are placed in an order different from that of the cases above, so the messages
    // must follow the rows 13, 15 and 17.
    sheet.row(13).setCode("BewT");
    sheet.row(15).setCode("SchZ");
    sheet.row(17).setCode("Sze.In");
    Kurswahl wahl;
    EXPECT_EQ(readKurswahl(sheet, wahl), (Texts{kBewTMigratedText, kSchZMigratedText, kSzeInMigratedText}));
    EXPECT_TRUE(readKurswahl(sheet, wahl).empty()) << "migrated once";
}

} // namespace
