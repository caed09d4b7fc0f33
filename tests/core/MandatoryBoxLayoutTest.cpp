/*
 * Checks where layoutMandatoryBoxes puts the numbered boxes for counted semesters, the subject
 * names and the mark for the limit of 24. countOf() builds the input from short patterns, and
 * namesOf() and coloursOf() reduce a layout to texts that are easy to compare. Expected positions
 * are written as sums of frame offset, margin, box sides and row gaps, so a failing line shows
 * which part has moved.
 */
#include "core/MandatoryBoxLayout.h"

#include "tests/support/KurswahlFixtures.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace
{

// Two different offsets other than zero, so that a forgotten or swapped one changes the result.
constexpr int kLeft = 11;
constexpr int kTop = 331;

// A count whose rows carry the given codes, each with its cells forced: 'r' mandatory, 'w'
// merely counted, '-' free.
PflichtHalbjahre countOf(std::initializer_list<std::pair<const char*, const char*>> rows)
{
    PflichtHalbjahre count;
    std::size_t i = 0;
    for (const auto& [code, cells] : rows) {
        CFach& row = count.arbeitszeilen.at(i++);
        // Must come before the loop, because a code sets flags of its own, such as Q3 and Q4 for
        // Ge. The loop then overwrites both flags in all four cells.
        row.setCode(code);
        for (int q = 0; q < 4; ++q) {
            row.cell(q).setMandatory(cells[q] == 'r' ? 1 : 0);
            // Follows setMandatory(), which switches counted on with 1 but does not switch it off
            // with 0. A "-" therefore needs this explicit 0.
            row.cell(q).setCounted(cells[q] == '-' ? 0 : 1);
        }
    }
    return count;
}

std::vector<std::string> namesOf(const MandatoryBoxLayout& layout)
{
    std::vector<std::string> names;
    for (const PlacedText& name : layout.names)
        names.push_back(name.text);
    return names;
}

std::string coloursOf(const MandatoryBoxLayout& layout)
{
    std::string colours;
    for (const MandatoryBox& box : layout.boxes)
        colours += box.mandatory ? 'r' : 'w';
    return colours;
}

} // namespace

TEST(MandatoryBoxLayoutTest, GeometryComesFromTheFrameByIntegerDivision)
{
    // The values are box side, box top, height of the names and left margin. Going to 447 and 64
    // moves only the box top, because the other divisions drop the remainder.
    EXPECT_EQ(BoxGeometry::fromFrame(446, 63), (BoxGeometry{13, 29, 46, 9}));
    EXPECT_EQ(BoxGeometry::fromFrame(447, 64), (BoxGeometry{13, 30, 46, 9}));
    EXPECT_EQ(BoxGeometry::fromFrame(480, 70), (BoxGeometry{15, 33, 54, 9}));
}

TEST(MandatoryBoxLayoutTest, LimitStandsAfterTheTwentyFourthBoxPosition)
{
    // Fourteen boxes in six rows of side 13: left + 9 + 6 * 2 + 13 * 24 - 3.
    const PflichtHalbjahre count = countOf(
        {{"Mat", "rrrr"}, {"Eng", "rr--"}, {"Ge", "--rr"}, {"TL", "rr--"}, {"D.Lit", "rr--"}, {"PoWi", "ww--"}});
    const MandatoryBoxLayout layout = layoutMandatoryBoxes(count, "Deu", BoxGeometry::fromFrame(446, 63), kLeft, kTop);
    ASSERT_EQ(layout.boxes.size(), 14u);
    EXPECT_EQ(layout.drawnRows, 6);
    // 9 + 12 + 312 - 3 gives 330. The limit is placed for 24 boxes although only 14 are drawn, but
    // its gaps come from the six rows present.
    EXPECT_EQ(layout.limitX, kLeft + 330);
    EXPECT_EQ(layout.limitTop, kTop + 29 - 10);
    EXPECT_EQ(layout.limitBottom, kTop + 46);
    EXPECT_EQ(layout.limitText, (PlacedText{kLeft + 321, kTop + 9, "max"}));
}

TEST(MandatoryBoxLayoutTest, BoxesRunOnAcrossRowsWithTwoPixelsBetweenRows)
{
    const PflichtHalbjahre count = countOf({{"Mat", "rrrr"}, {"Ge", "wwrr"}, {"D.Lit", "rr--"}});
    const BoxGeometry geometry = BoxGeometry::fromFrame(446, 63);
    const MandatoryBoxLayout layout = layoutMandatoryBoxes(count, "Deu", geometry, kLeft, kTop);
    // The row with the code D.Lit is labelled "Zus.K"; the other two names equal their codes.
    EXPECT_EQ(namesOf(layout), (std::vector<std::string>{"Mat", "Ge", "Zus.K"}));
    EXPECT_EQ(coloursOf(layout), "rrrrwwrrrr");

    const int x0 = kLeft + 9;
    EXPECT_EQ(layout.names[0], (PlacedText{x0, kTop + 46, "Mat"}));
    // A name starts where its first box starts: 13 pixels for each box before it and 2 for each
    // row before it.
    EXPECT_EQ(layout.names[1].x, x0 + 4 * 13 + 2);
    EXPECT_EQ(layout.names[2].x, x0 + 8 * 13 + 4);
    EXPECT_EQ(layout.boxes[0], (MandatoryBox{x0, kTop + 29, 13, true, {x0 + 4, kTop + 19, "1"}}));
    EXPECT_EQ(layout.boxes[4].x, x0 + 4 * 13 + 2);
    // Numbers of one digit stand four pixels in, from ten on two. on the number starts two pixels in instead of four.
    EXPECT_EQ(layout.boxes[8].number, (PlacedText{x0 + 8 * 13 + 4 + 4, kTop + 19, "9"}));
    // The tenth box has nine boxes and two row gaps before it, 117 + 4 pixels, and its number with
    // two digits starts 2 pixels further in.
    EXPECT_EQ(layout.boxes[9].number, (PlacedText{x0 + 9 * 13 + 4 + 2, kTop + 19, "10"}));
}

TEST(MandatoryBoxLayoutTest, FirstLkAndRowsWithoutCountedSemestersGetNoBoxes)
{
    const MandatoryBoxLayout layout =
        layoutMandatoryBoxes(PflichtHalbjahreZaehlen(exampleWahl()), "Deu", BoxGeometry::fromFrame(446, 63), 0, 0);
    // The worked example: 21 forced semesters; "Deu" is the first LK, "Ethik", "Reli", "Bio"
    // and the empty French row have none.
    EXPECT_EQ(namesOf(layout), (std::vector<std::string>{"Mat", "Eng", "Phy", "Ge", "TL", "Zus.K", "PoWi"}));
    // Mat, Eng and Phy give twelve mandatory boxes, Ge gives two merely counted and two mandatory
    // ones, and TL, Zus.K and PoWi share the last five, 21 in all.
    EXPECT_EQ(coloursOf(layout), "rrrrrrrrrrrrwwrrrrrrr");
    EXPECT_EQ(layout.boxes.back().number.text, "21");
    // Seven drawn rows add 14 pixels of gaps; the frame offset is 0 here.
    EXPECT_EQ(layout.limitX, 9 + 14 + 312 - 3);
}

TEST(MandatoryBoxLayoutTest, NewDialogDrawsOnlyTheLimit)
{
    const MandatoryBoxLayout layout =
        layoutMandatoryBoxes(PflichtHalbjahre{}, "Mat", BoxGeometry::fromFrame(446, 63), kLeft, kTop);
    EXPECT_TRUE(layout.boxes.empty());
    EXPECT_TRUE(layout.names.empty());
    // Without rows there are no gaps to add, so the limit stands at the margin plus 24 box sides
    // less 3.
    EXPECT_EQ(layout.limitX, kLeft + 9 + 312 - 3);
}
