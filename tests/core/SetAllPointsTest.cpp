/*
 * Checks that one call writes the same points into the offered cells and the exams of a sheet, and
 * that a refused call changes nothing. A sheet that was only reset is refused, so the accepted
 * calls start from selectedSheet, which also enters the example choice.
 */
#include "core/SetAllPoints.h"

#include "core/KurswahlUebernehmen.h"
#include "core/RuleMessages.h"
#include "core/SheetReset.h"
#include "tests/support/KurswahlFixtures.h"

#include <gtest/gtest.h>

namespace
{

CNotenblatt selectedSheet()
{
    CNotenblatt sheet;
    resetSheet(sheet);
    KurswahlUebernehmen(exampleWahl(), sheet);
    sheet.oralExam = {"1", "2", "3", "4", "5"};
    return sheet;
}

TEST(SetAllPointsTest, WritesEveryOfferedCellAndTheExams)
{
    CNotenblatt sheet = selectedSheet();
    ASSERT_TRUE(setAllPoints(sheet, 5));
    EXPECT_EQ(sheet.writtenExam, (std::array<std::string, 3>{"5", "5", "5"}));
    // The first three oral entries keep the "1", "2" and "3" from selectedSheet, so only exams 4
    // and 5 are written here.
    EXPECT_EQ(sheet.oralExam, (std::array<std::string, 5>{"1", "2", "3", "5", "5"}));
    for (const CFach& row : sheet.rows) {
        for (const CHalbjahr& cell : row.cells())
            EXPECT_EQ(cell.pointsText(), cell.offered() ? "5" : " ") << row.code();
    }
}

TEST(SetAllPointsTest, RefusesWithoutSelectionOrForNoGrade)
{
    CNotenblatt fresh;
    resetSheet(fresh);
    const CNotenblatt before = fresh;
    EXPECT_FALSE(setAllPoints(fresh, 5));
    EXPECT_EQ(fresh, before);
    EXPECT_EQ(withoutUnderscores(kChooseCoursesFirstText), "Bitte erst Prüfungsfächer wählen.");

    for (int n : {-1, 16, 17}) {
        CNotenblatt sheet = selectedSheet();
        const CNotenblatt unchanged = sheet;
        EXPECT_FALSE(setAllPoints(sheet, n)) << n;
        EXPECT_EQ(sheet, unchanged) << n;
    }
    CNotenblatt sheet = selectedSheet();
    // Both ends of the range count as grades, 0 included; the second call overwrites the first,
    // which leaves "15".
    EXPECT_TRUE(setAllPoints(sheet, 0));
    EXPECT_TRUE(setAllPoints(sheet, 15));
    EXPECT_EQ(sheet.writtenExam[0], "15");
}

} // namespace
