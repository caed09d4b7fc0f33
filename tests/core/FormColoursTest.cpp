#include "core/CellFrames.h"
#include "core/ResultColours.h"
#include "core/SheetEvaluation.h"
#include "tests/support/SheetFixtures.h"

#include <gtest/gtest.h>

namespace
{

struct ColourCase {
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
    EXPECT_EQ(showsInRed(c.field, c.shown), c.red) << '"' << c.shown << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Table, ResultColourTest,
    testing::Values(ColourCase{ResultField::ExamBlock, "99", true}, ColourCase{ResultField::ExamBlock, "100", false},
                    ColourCase{ResultField::ExamBlock, "", true}, ColourCase{ResultField::LkBlockTotal, "79", true},
                    ColourCase{ResultField::LkBlockTotal, "80", false},
                    ColourCase{ResultField::GkBlockSum, "119", true}, ColourCase{ResultField::GkBlockSum, "120", false},
                    ColourCase{ResultField::GkCount, "23", true}, ColourCase{ResultField::GkCount, "24", false},
                    ColourCase{ResultField::GkCount, "25", false}, ColourCase{ResultField::Total, "299", true},
                    ColourCase{ResultField::Total, "300", false}, ColourCase{ResultField::Total, "", true},
                    ColourCase{ResultField::Grade, "4.00", false}, ColourCase{ResultField::Grade, "4.01", true},
                    ColourCase{ResultField::Grade, "1.00", false}, ColourCase{ResultField::Grade, "", false},
                    ColourCase{ResultField::Verdict, kFailedText, true},
                    ColourCase{ResultField::Verdict, kPassedText, false}, ColourCase{ResultField::Verdict, "", false}));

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
    CHalbjahr& cell = sheet.row(c.row).cell(1);
    cell.setPointsText(c.points);
    cell.setCounted(c.counted);
    EXPECT_EQ(cellFrameColour(sheet, c.row, 1), c.colour);
}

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
