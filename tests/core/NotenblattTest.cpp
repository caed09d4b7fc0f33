/*
 * Checks the grade sheet from the inside out: the semester cell with its points text and flags,
 * the subject row whose code decides which semesters are offered and mandatory, and the whole
 * sheet with its search by code and its reset. The cell tests pin what the rows rely on, namely
 * that points enter only offered cells and that mandatory switches on counted. The row tests then
 * show which of these values survive a change of code.
 */
#include "core/Notenblatt.h"

#include "core/SheetReset.h"

#include <gtest/gtest.h>

namespace
{

// The order is offered, counted, mandatory, so {1, 1, 0} is a semester that counts by choice.
struct Flags {
    int offered, counted, mandatory;
};

void expectCells(const CFach& row, const std::array<Flags, 4>& expected)
{
    for (int q = 0; q < 4; ++q) {
        // Names the semester in a failure message; index 0 is Q1.
        SCOPED_TRACE("Q" + std::to_string(q + 1));
        EXPECT_EQ(row.cell(q).offered(), expected[static_cast<std::size_t>(q)].offered);
        EXPECT_EQ(row.cell(q).counted(), expected[static_cast<std::size_t>(q)].counted);
        EXPECT_EQ(row.cell(q).mandatory(), expected[static_cast<std::size_t>(q)].mandatory);
    }
}

TEST(CHalbjahrTest, ReadsThePointsValueOfItsText)
{
    // A single blank means no points and reads as -1, but an empty text reads as 0, like text
    // without digits. Digits at the start are enough: "12x" gives 12.
    const std::pair<const char*, int> cases[] = {{" ", -1},  {"Attest", 16}, {"0", 0},   {"7", 7},
                                                 {"15", 15}, {"", 0},        {"abc", 0}, {"12x", 12}};
    for (const auto& [text, value] : cases) {
        CHalbjahr cell;
        // Stores the text as given, even though this new cell is not offered; writePoints() would
        // ignore the value.
        cell.setPointsText(text);
        EXPECT_EQ(cell.readPoints(), value) << '"' << text << '"';
    }
}

TEST(CHalbjahrTest, WritesOnlyKnownValuesIntoOfferedCells)
{
    CHalbjahr cell;
    cell.writePoints(7);
    EXPECT_EQ(cell.pointsText(), " ") << "a cell that is not offered ignores writes";

    cell.setOffered(1);
    cell.writePoints(16);
    EXPECT_EQ(cell.pointsText(), "Attest");
    EXPECT_EQ(cell.readPoints(), 16);
    // 17 and -2 lie just outside the range from -1 to 16 and must leave the former entry in place,
    // not blank it.
    cell.writePoints(17);
    cell.writePoints(-2);
    EXPECT_EQ(cell.pointsText(), "Attest");
    cell.writePoints(0);
    EXPECT_EQ(cell.pointsText(), "0");
    cell.writePoints(-1);
    EXPECT_EQ(cell.pointsText(), " ");
}

TEST(CHalbjahrTest, MandatoryImpliesCountedButNotBack)
{
    CHalbjahr cell;
    cell.setMandatory(1);
    EXPECT_EQ(cell.counted(), 1);
    cell.setMandatory(0);
    EXPECT_EQ(cell.mandatory(), 0);
    // Taking mandatory back leaves the tick, so code that wants a free semester has to clear
    // counted as well.
    EXPECT_EQ(cell.counted(), 1);
}

TEST(CFachTest, NewRowIsEmpty)
{
    const CFach row;
    EXPECT_EQ(row.code(), "NB");
    EXPECT_EQ(row.examForm(), "false");
    EXPECT_EQ(row.lkFlag(), 0);
    expectCells(row, {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}});
    for (const CHalbjahr& cell : row.cells())
        EXPECT_EQ(cell.readPoints(), -1);
}

TEST(CFachTest, CodeGivesOfferedAndMandatorySemesters)
{
    // Codes are matched with regard to case: "Deu" forces all four semesters, while "deu" is
    // merely offered in all of them, like PoWi.
    const struct {
        const char* code;
        std::array<Flags, 4> cells;
    } cases[] = {
        {"Deu", {{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}}}},
        {"TW", {{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}}}},
        {"MB", {{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}}}},
        {"Ge", {{{1, 0, 0}, {1, 0, 0}, {1, 1, 1}, {1, 1, 1}}}},
        {"Franz", {{{1, 0, 0}, {1, 0, 0}, {1, 1, 1}, {1, 1, 1}}}},
        {"PoWi", {{{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}}}},
        {"D.Lit", {{{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}}}},
        {"SchZ", {{{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}}}},
        {"BewT", {{{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}}}},
        {"Sze.In", {{{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 0, 0}}}},
        {"TW-Er", {{{1, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}},
        {"TW-Pr", {{{0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 0, 0}}}},
        {"deu", {{{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        expectCells(CFach(c.code, 0, "false"), c.cells);
    }
}

TEST(CFachTest, NewCodeKeepsCountedFlagsAndNbKeepsOffered)
{
    CFach row("Mat", 0, "false");
    row.setCode("Reli");
    // Mat had forced and thereby counted all four semesters. Reli withdraws only the mandatory
    // flags.
    expectCells(row, {{{1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}}});

    CFach unCounted("PoWi", 0, "false");
    unCounted.cell(0).setCounted(1);
    unCounted.setCode("Ge");
    // The tick in Q1 stays, and Ge adds its own mandatory semesters Q3 and Q4.
    expectCells(unCounted, {{{1, 1, 0}, {1, 0, 0}, {1, 1, 1}, {1, 1, 1}}});

    CFach scenic("PoWi", 0, "false");
    scenic.setCode("Sze.In");
    scenic.setCode("NB");
    // Emptying the row does not reset the offered flags: Q2 and Q3 are still those of Sze.In.
    expectCells(scenic, {{{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 0, 0}}});
}

TEST(CFachTest, SetKeepsPointsAndWriteAllSkipsCellsNotOffered)
{
    CFach row("TW-Pr", 0, "false");
    // TW-Pr offers Q2 alone, so the other three cells keep their blank.
    row.writeAllPoints(5);
    EXPECT_EQ(row.cell(0).pointsText(), " ");
    EXPECT_EQ(row.cell(1).pointsText(), "5");
    EXPECT_EQ(row.cell(2).pointsText(), " ");
    EXPECT_EQ(row.cell(3).pointsText(), " ");

    row.set("Sport", 0, "Mündlich");
    // Sport replaces the code and exam form, but the 5 written under TW-Pr remains; whoever reuses
    // a row has to clear old points separately.
    EXPECT_EQ(row.cell(1).pointsText(), "5");
    EXPECT_EQ(row.examForm(), "Mündlich");
}

TEST(CFachTest, SwapExchangesWholeRows)
{
    CFach a("Deu", 1, "Schrftlich");
    a.writeAllPoints(9);
    CFach b("Sport", 0, "false");
    b.cell(2).setCounted(1);
    // Copies taken before the exchange serve as the expected values afterwards.
    const CFach oldA = a, oldB = b;
    CFach::swap(a, b);
    EXPECT_EQ(a, oldB);
    EXPECT_EQ(b, oldA);
    // Swapping a row with itself must not empty it.
    CFach::swap(a, a);
    EXPECT_EQ(a, oldB);
}

TEST(CNotenblattTest, RowOfFindsTheFirstRowWithTheCode)
{
    CNotenblatt sheet;
    sheet.row(7).setCode("Sport");
    sheet.row(9).setCode("Sport");
    EXPECT_EQ(sheet.rowOf("Sport"), 7);
    EXPECT_EQ(sheet.rowOf("sport"), -1);
    // Empty rows share the code "NB", so searching for it finds the first free row, here row 0.
    EXPECT_EQ(sheet.rowOf("NB"), 0);
}

} // namespace

namespace
{

TEST(SheetResetTest, ResetStartsANewStudentButKeepsTheVerdictAndUnlockFlag)
{
    CNotenblatt sheet;
    sheet.row(3).set("Ge", 0, "Mündlich");
    sheet.row(3).writeAllPoints(9);
    sheet.studentName = "Alex";
    sheet.className = "12b";
    sheet.remarks = "Nachprüfung";
    sheet.admissionText = "zugelassen";
    sheet.fifthExamLabel = "(mdl)";
    sheet.resultText = "Das Abitur ist bestanden!";
    sheet.coursesUnlocked = 1;
    sheet.writtenExam = {"1", "2", "3"};

    resetSheet(sheet);

    // Starts from a default sheet, so row 3, the names, the remarks, the admission text and the
    // label must all be back at their defaults.
    CNotenblatt expected;
    // The reset puts a single blank into each exam result, three written and five oral, and "1",
    // "2", "3" must be gone.
    expected.writtenExam = {" ", " ", " "};
    expected.oralExam = {" ", " ", " ", " ", " "};
    expected.resultText = "Das Abitur ist bestanden!";
    expected.coursesUnlocked = 1;
    EXPECT_EQ(sheet, expected);
}

} // namespace
