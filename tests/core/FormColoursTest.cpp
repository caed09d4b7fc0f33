/*
 * Checks two colour rules of the grade sheet against tables: whether a result field's text shows
 * in red, and which frame a half-year cell gets. The first rule depends on the field and its text
 * alone, so its cases need no sheet. The second depends on the row, the points and the counted
 * mark, so each case changes one cell of a new passing sheet and asks for that cell's colour. The
 * name in a case becomes part of the test name.
 */
#include "core/CellFrames.h"
#include "core/ResultColours.h"
#include "core/SheetEvaluation.h"
#include "tests/support/SheetFixtures.h"

#include <gtest/gtest.h>

namespace
{

struct ColourCase {
    const char* name;
    // The field decides how the text is judged: points are red below a minimum, while a grade is
    // red above 4.00, because a higher grade is worse.
    ResultField field;
    const char* shown;
    bool red;
};

class ResultColourTest : public testing::TestWithParam<ColourCase>
{
};

TEST_P(ResultColourTest, RedExactlyBelowTheMinimum)
{
    const ColourCase& c = GetParam();
    // The quotes make an empty text visible in the failure message.
    EXPECT_EQ(showsInRed(c.field, c.shown), c.red) << '"' << c.shown << '"';
}

// Each limit is tested on both sides: for LkBlockTotal, 79 is red and 80 is not. An empty text
// counts as below the minimum for ExamBlock and Total, but stays uncoloured for Grade and Verdict.
INSTANTIATE_TEST_SUITE_P(Table, ResultColourTest,
                         testing::Values(ColourCase{"ExamBlock99", ResultField::ExamBlock, "99", true},
                                         ColourCase{"ExamBlock100", ResultField::ExamBlock, "100", false},
                                         ColourCase{"ExamBlockEmpty", ResultField::ExamBlock, "", true},
                                         ColourCase{"LkBlockTotal79", ResultField::LkBlockTotal, "79", true},
                                         ColourCase{"LkBlockTotal80", ResultField::LkBlockTotal, "80", false},
                                         ColourCase{"GkBlockSum119", ResultField::GkBlockSum, "119", true},
                                         ColourCase{"GkBlockSum120", ResultField::GkBlockSum, "120", false},
                                         ColourCase{"GkCount23", ResultField::GkCount, "23", true},
                                         ColourCase{"GkCount24", ResultField::GkCount, "24", false},
                                         ColourCase{"GkCount25", ResultField::GkCount, "25", false},
                                         ColourCase{"Total299", ResultField::Total, "299", true},
                                         ColourCase{"Total300", ResultField::Total, "300", false},
                                         ColourCase{"TotalEmpty", ResultField::Total, "", true},
                                         ColourCase{"Grade4_00", ResultField::Grade, "4.00", false},
                                         ColourCase{"Grade4_01", ResultField::Grade, "4.01", true},
                                         ColourCase{"Grade1_00", ResultField::Grade, "1.00", false},
                                         ColourCase{"GradeEmpty", ResultField::Grade, "", false},
                                         ColourCase{"VerdictFailed", ResultField::Verdict, kFailedText, true},
                                         ColourCase{"VerdictPassed", ResultField::Verdict, kPassedText, false},
                                         ColourCase{"VerdictEmpty", ResultField::Verdict, "", false}),
                         [](const testing::TestParamInfo<ColourCase>& param) { return std::string(param.param.name); });

struct FrameCase {
    const char* name;
    int row;
    const char* points;
    int counted;
    FrameColour colour;
};

class CellFrameTest : public testing::TestWithParam<FrameCase>
{
};

TEST_P(CellFrameTest, FollowsTheFrameTable)
{
    const FrameCase& c = GetParam();
    CNotenblatt sheet = passingSheet();
    // Cell indexes start at 0, so this is Q2. The rest of the sheet stays as passingSheet() made
    // it.
    CHalbjahr& cell = sheet.row(c.row).cell(1);
    cell.setPointsText(c.points);
    cell.setCounted(c.counted);
    EXPECT_EQ(cellFrameColour(sheet, c.row, 1), c.colour);
}

// An LK cell with 4 points is red with or without the counted mark, and an empty one is red too.
// In the other rows used here a weak cell is yellow when it counts: 3 points in kPhy give yellow
// with 1 and black with 0. Row 2 follows this second rule although it is an exam row. From 5
// points on the frame is black.
INSTANTIATE_TEST_SUITE_P(Table, CellFrameTest,
                         testing::Values(FrameCase{"LkFourCounted", 0, "4", 1, FrameColour::Red},
                                         FrameCase{"LkFourUncounted", 1, "4", 0, FrameColour::Red},
                                         FrameCase{"LkEmpty", 0, " ", 0, FrameColour::Red},
                                         FrameCase{"LkFive", 0, "5", 0, FrameColour::Black},
                                         FrameCase{"LkAttest", 0, "Attest", 0, FrameColour::Black},
                                         FrameCase{"GkThreeCounted", passing::kPhy, "3", 1, FrameColour::Yellow},
                                         FrameCase{"GkThreeUncounted", passing::kPhy, "3", 0, FrameColour::Black},
                                         FrameCase{"GkEmptyCounted", passing::kReli, " ", 1, FrameColour::Yellow},
                                         FrameCase{"GkFiveCounted", passing::kReli, "5", 1, FrameColour::Black},
                                         FrameCase{"ExamRowFourCounted", 2, "4", 1, FrameColour::Yellow}),
                         [](const testing::TestParamInfo<FrameCase>& param) { return std::string(param.param.name); });

} // namespace
