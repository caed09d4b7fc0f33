/*
 * Checks the scoring chain on hand-built sheets, from the LK and GK block sums through the
 * weighted exams to the total and the average grade. Most tests fill a fresh or passing sheet with
 * row and cell writes or exam texts, call one of the free evaluation functions and compare with a
 * worked result. The functions read the sheet as it stands at the call, so the order of writes and
 * checks within a test matters.
 */
#include "core/Evaluation.h"

#include "tests/support/SheetFixtures.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace
{

std::string formatted(float grade)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(grade));
    return text;
}

TEST(BlockSumsTest, EmptySheetSumsToZero)
{
    const CNotenblatt sheet;
    EXPECT_EQ(lkBlockSums(sheet), (LkBlock{0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(countCountedGk(sheet), 0);
    EXPECT_EQ(gkBlockSum(sheet), 0);
}

TEST(BlockSumsTest, LkPairsDoubleAndTreatMissingGradesAsZero)
{
    CNotenblatt sheet;
    sheet.row(0).setCode("Deu");
    sheet.row(1).setCode("PI");
    // With the counted flags of row 0 cleared, its points still enter the LK sum: one cell of 10,
    // doubled, gives 20.
    sheet.row(0).setAllCounted(0);
    sheet.row(0).cell(0).writePoints(10);
    EXPECT_EQ(lkBlockSums(sheet)[0], 20);
    sheet.row(0).cell(1).writePoints(11);
    sheet.row(0).cell(3).writePoints(16);
    sheet.row(1).cell(1).writePoints(3);
    sheet.row(1).cell(2).writePoints(15);
    sheet.row(1).cell(3).writePoints(0);
    // Row 0 gives 2 * (10 + 11) = 42 and 2 * (0 + 16) = 32, row 1 gives 6 and 30. The next two
    // entries add the rows for each pair, 42 + 6 and 32 + 30, and the last is the total.
    EXPECT_EQ(lkBlockSums(sheet), (LkBlock{42, 32, 6, 30, 48, 62, 110}));
}

TEST(BlockSumsTest, GkCountTakesEveryCountedCellButSumOnlyGrades)
{
    CNotenblatt sheet;
    sheet.row(0).setCode("Deu");
    sheet.row(0).writeAllPoints(15);
    sheet.row(5).setCode("Sport");
    sheet.row(5).cell(0).setCounted(1);
    sheet.row(5).cell(0).writePoints(16);
    sheet.row(5).cell(1).setCounted(1);
    sheet.row(5).cell(2).setCounted(1);
    sheet.row(5).cell(2).writePoints(9);
    sheet.row(19).setCode("TL");
    sheet.row(19).cell(3).setCounted(1);
    sheet.row(19).cell(3).writePoints(4);
    sheet.row(12).cell(0).setCounted(1); // "NB": counted, never summed
    EXPECT_EQ(countCountedGk(sheet), 5) << "Attest, blank, row 19 and an NB row are counted";
    // Only 9 and 4 are summed. The 16 in row 5 adds nothing here, although an LK cell of 16 adds
    // its full value.
    EXPECT_EQ(gkBlockSum(sheet), 13);
    EXPECT_EQ(lkBlockSums(sheet)[kLkBlockTotal], 120) << "the LK cells never enter the GK block";
}

TEST(ExamTest, EveryWrittenAndOralPairWeighsLikeTheExactFormula)
{
    CNotenblatt sheet;
    for (int w = 0; w <= 15; ++w) {
        for (int o = 0; o <= 15; ++o) {
            sheet.writtenExam[0] = std::to_string(w);
            sheet.oralExam[0] = std::to_string(o);
            // The product is divided last and truncated: W 7 and O 8 give 88 / 3 = 29, while
            // dividing 22 by 3 first would give 28.
            ASSERT_EQ(weightedExamPoints(sheet, 1), 4 * (2 * w + o) / 3) << "W " << w << " O " << o;
        }
        sheet.oralExam[0] = " ";
        ASSERT_EQ(weightedExamPoints(sheet, 1), 4 * w);
    }
}

TEST(ExamTest, ExamPointsByKindOfExam)
{
    // In subjects 1 to 3 the written result weighs two thirds, so a lone oral 9 is worth 3 points;
    // in subject 5 an oral 13 counts in full.
    const struct {
        const char* written;
        const char* oral;
        int subject;
        float points;
        int weighted;
    } cases[] = {
        {" ", " ", 1, 0.0f, 0},       {"10", " ", 2, 10.0f, 40}, {"10", "11", 3, 31.0f / 3, 41},
        {"7", "8", 1, 22.0f / 3, 29}, {"5", "5", 2, 5.0f, 20},   {" ", "9", 3, 3.0f, 12},
        {"12", " ", 1, 12.0f, 48},    {"", " ", 1, 0.0f, 0},     {"", "0", 4, 0.0f, 0},
        {"", "13", 5, 13.0f, 52},     {"", " ", 5, 0.0f, 0},
    };
    for (const auto& c : cases) {
        CNotenblatt sheet;
        sheet.writtenExam = {c.written, c.written, c.written};
        sheet.oralExam = {c.oral, c.oral, c.oral, c.oral, c.oral};
        SCOPED_TRACE(std::string("W '") + c.written + "' O '" + c.oral + "' subject " + std::to_string(c.subject));
        EXPECT_FLOAT_EQ(examPoints(sheet, c.subject), c.points);
        EXPECT_EQ(weightedExamPoints(sheet, c.subject), c.weighted);
    }
}

TEST(ExamTest, BlockAndTotalAddUp)
{
    CNotenblatt sheet = passingSheet();
    for (CFach& row : sheet.rows)
        row.writeAllPoints(15);
    sheet.writtenExam = {"15", "15", "15"};
    sheet.oralExam = {" ", " ", " ", "15", "15"};
    EXPECT_EQ(examBlockSum(sheet), 300);
    EXPECT_EQ(totalPoints(sheet), 900);

    sheet.writtenExam = {"5", "5", "5"};
    sheet.oralExam = {"5", "5", "5", "5", "5"};
    EXPECT_EQ(examBlockSum(sheet), 100);
}

TEST(ExamTest, AbsurdExamTextsStayWithinBounds)
{
    CNotenblatt sheet = passingSheet();
    sheet.writtenExam[0] = "9999999999";
    sheet.oralExam[0] = "9999999999";
    sheet.writtenExam[1] = "-9999999999";
    sheet.oralExam[3] = "2147483647";
    EXPECT_EQ(weightedExamPoints(sheet, 1), 1000000);
    EXPECT_EQ(weightedExamPoints(sheet, 2), -1000000);
    EXPECT_EQ(weightedExamPoints(sheet, 4), 1000000);
    // The capped exams 1 and 2 cancel out, leaving exam 4 at the cap and exams 3 and 5 with 40
    // each.
    EXPECT_EQ(examBlockSum(sheet), 1000000 + 40 + 40);
    EXPECT_EQ(totalPoints(sheet), examBlockSum(sheet) + 160 + 240);
}

TEST(GradeTest, BoundariesOfTheGradeTable)
{
    // Both edges of a band are listed, since an off-by-one shows only there. The 4.0 band runs
    // from 300 down to 1, and totals of 0 or less give 0.
    const std::pair<int, const char*> cases[] = {
        {900, "1.00"}, {823, "1.00"}, {822, "1.10"}, {805, "1.10"}, {804, "1.20"}, {600, "2.30"},
        {337, "3.70"}, {336, "3.80"}, {319, "3.80"}, {318, "3.90"}, {301, "3.90"}, {300, "4.00"},
        {299, "4.00"}, {1, "4.00"},   {0, "0.00"},   {-20, "0.00"},
    };
    for (const auto& [total, grade] : cases)
        EXPECT_EQ(formatted(averageGrade(total)), grade) << total;
}

TEST(GradeTest, EveryBandOfEighteenPointsIsOneTenth)
{
    // Band 1 covers 805 to 822 and band 29 covers 301 to 318. The loop ends there because the 4.0
    // band is wider than 18 points.
    for (int n = 1; n <= 29; ++n) {
        const float expected = static_cast<float>(10 + n) / 10.0f;
        EXPECT_EQ(averageGrade(822 - 18 * n + 1), expected) << n;
        EXPECT_EQ(averageGrade(822 - 18 * (n - 1)), expected) << n;
    }
}

} // namespace
