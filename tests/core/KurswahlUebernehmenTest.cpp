/*
 * Checks how KurswahlUebernehmen lays out a grade sheet from a course choice and what it takes
 * over from the sheet that was there before. Most tests select twice: the first call creates the
 * rows, points and ticks are then written into them, and the second call shows what has travelled
 * with its subject. codesOf() and cellsOf() turn rows and cells into short texts for comparison.
 * The label of the fifth exam and the reminders are separate calls made on the finished sheet.
 */
#include "core/KurswahlUebernehmen.h"

#include "core/Evaluation.h"
#include "core/SubjectCodes.h"
#include "tests/support/KurswahlFixtures.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{

using Codes = std::vector<std::string>;

// Lists the subject codes from top to bottom without the empty rows, whose code is "NB". A gap
// between two rows therefore does not show in the result.
Codes codesOf(const CNotenblatt& sheet)
{
    Codes codes;
    for (const CFach& row : sheet.rows) {
        if (row.code() != "NB")
            codes.push_back(row.code());
    }
    return codes;
}

// Per cell: points text, then "m" when mandatory and "c" when counted, e.g. "7c", " mc", "-"
// for a cell that is not offered.
std::vector<std::string> cellsOf(const CFach& row)
{
    std::vector<std::string> cells;
    for (const CHalbjahr& cell : row.cells()) {
        // Points or flags left in a cell that is not offered are hidden by the "-"; a test that
        // cares about them has to read the cell itself.
        if (cell.offered() == 0) {
            cells.emplace_back("-");
            continue;
        }
        std::string text = cell.pointsText();
        // Both flags are read separately, because a cell can be mandatory without being counted,
        // as in the BLL row beside an LK. A mandatory, counted cell with 11 points gives "11mc".
        if (cell.mandatory())
            text += 'm';
        if (cell.counted())
            text += 'c';
        cells.push_back(text);
    }
    return cells;
}

// Fills the cells from Q1 on, so at most four values may be given. -1 writes a blank, 16 writes
// "Attest", and a cell that is not offered ignores its value.
void writePoints(CFach& row, std::initializer_list<int> points)
{
    int q = 0;
    for (int value : points)
        row.cell(q++).writePoints(value);
}

// Works on its own copy of the sheet, so a caller sees the result only by assigning it. Without a
// second argument the selection starts from an empty sheet.
CNotenblatt selected(const Kurswahl& wahl, CNotenblatt sheet = {})
{
    KurswahlUebernehmen(wahl, sheet);
    return sheet;
}

TEST(KurswahlUebernehmenTest, FirstSelectionOnAFreshSheetCarriesNothing)
{
    CNotenblatt sheet = selected(exampleWahl());
    EXPECT_EQ(codesOf(sheet),
              (Codes{"Deu", "PI", "Mat", "Ge", "Eng", "Phy", "Reli", "PoWi", "TL", "TW-Er", "Sport", "D.Lit"}));
    // Rows 0 to 4 are the exam subjects: two LKs, three written exams, two oral ones. The rows
    // below must have LK flag 0 and the exam form "false", which stands for no exam.
    const struct {
        int lkFlag;
        const char* examForm;
    } exams[] = {{1, "Schrftlich"}, {1, "Schrftlich"}, {0, "Schrftlich"}, {0, "Mündlich"}, {0, "Mündlich"}};
    for (int r = 0; r < CNotenblatt::kRows; ++r) {
        const CFach& row = sheet.row(r);
        EXPECT_EQ(row.lkFlag(), r < 5 ? exams[r].lkFlag : 0) << r;
        EXPECT_EQ(row.examForm(), r < 5 ? exams[r].examForm : "false") << r;
        for (const CHalbjahr& cell : row.cells())
            EXPECT_EQ(cell.pointsText(), " ") << r;
    }
    using Cells = std::vector<std::string>;
    // The code Ge forces only Q3 and Q4. Being an exam subject adds the counted flag in Q1 and Q2
    // without making them mandatory.
    EXPECT_EQ(cellsOf(sheet.row(3)), (Cells{" c", " c", " mc", " mc"})) << "Ge as exam subject";
    EXPECT_EQ(cellsOf(sheet.row(6)), (Cells{" ", " ", " ", " "})) << "Reli";
    EXPECT_EQ(cellsOf(sheet.row(9)), (Cells{" ", "-", "-", "-"})) << "TW-Er";
    // A row with the code D.Lit by itself offers Q3 and Q4 but forces neither; the mandatory flags
    // come from the selection.
    EXPECT_EQ(cellsOf(sheet.row(11)), (Cells{"-", "-", " mc", " mc"})) << "D.Lit";

    updateFifthExamLabel(sheet);
    EXPECT_EQ(sheet.fifthExamLabel, "(mdl)");
    RuleMessageList messages;
    addSelectionReminders(sheet, messages);
    // 18 is below 24, the number from which EnoughCountedRaisesNoReminder expects an empty list.
    EXPECT_EQ(messages.numbers(), (std::vector<int>{7, 8})) << "18 GK semesters counted";
}

TEST(KurswahlUebernehmenTest, ChangingTheOralExamKeepsTheFormerExamRowsEntries)
{
    CNotenblatt sheet = selected(exampleWahl());
    writePoints(sheet.row(3), {7, 8, 9, 10});    // Ge
    writePoints(sheet.row(6), {11, 12, 13, 14}); // Reli
    // A single tick on Reli as GK. Once Reli is an exam subject all four semesters count, so this
    // tick makes no difference to the row expected below.
    sheet.row(6).cell(0).setCounted(1);
    sheet.writtenExam = {"1", "2", "3"};

    Kurswahl wahl = exampleWahl();
    wahl.pf4 = "Reli";
    sheet = selected(wahl, sheet);
    using Cells = std::vector<std::string>;
    // Reli takes over exam row 3, and Ge goes to its fixed place after Phy instead of to the end,
    // so points have to follow the code and not the row number.
    EXPECT_EQ(codesOf(sheet),
              (Codes{"Deu", "PI", "Mat", "Reli", "Eng", "Phy", "Ge", "PoWi", "TL", "TW-Er", "Sport", "D.Lit"}));
    EXPECT_EQ(cellsOf(sheet.row(6)), (Cells{"7c", "8c", "9mc", "10mc"})) << "Ge with its Q1 and Q2 choices";
    EXPECT_EQ(cellsOf(sheet.row(3)), (Cells{"11c", "12c", "13c", "14c"})) << "Reli as exam subject";
    EXPECT_EQ(sheet.writtenExam, (std::array<std::string, 3>{"1", "2", "3"}));

    // The user's own choices on the GK travel on with the next selection.
    sheet.row(6).cell(1).setCounted(0);
    wahl.artPf5 = ArtPf5::Praesentation;
    sheet = selected(wahl, sheet);
    // Q2 was free and stays unticked, while Q1 keeps its tick and Q3 and Q4 remain mandatory. A
    // selection that ticked the former exam subject again would show "8c".
    EXPECT_EQ(cellsOf(sheet.row(6)), (Cells{"7c", "8", "9mc", "10mc"}));
    EXPECT_EQ(sheet.row(4).examForm(), "Präsentation");
}

TEST(KurswahlUebernehmenTest, RetiredProjectCourseGivesWayToDLit)
{
    CNotenblatt sheet = selected(exampleWahl());
    const int dLit = sheet.rowOf("D.Lit");
    // The code must change before the points are written: D.Lit does not offer Q2 and would ignore
    // them, while TW-Pr offers just that semester.
    sheet.row(dLit).setCode("TW-Pr");
    sheet.row(dLit).cell(1).writePoints(9);
    sheet.row(dLit).cell(1).setCounted(1);

    sheet = selected(exampleWahl(), sheet);
    EXPECT_EQ(sheet.rowOf("TW-Pr"), -1);
    EXPECT_EQ(cellsOf(sheet.row(dLit)), (std::vector<std::string>{"-", "-", " mc", " mc"}));
    // cellsOf() prints "-" for Q2 whatever it holds, so the text is read directly to show that the
    // 9 points are gone.
    EXPECT_EQ(sheet.row(dLit).cell(1).pointsText(), " ");
}

// A choice whose fifth subject repeats an LK. lkRow is the row of that LK, and code is expected
// both there and in row 4.
struct LkBllCase {
    const char* name;
    std::function<void(Kurswahl&)> change;
    int lkRow;
    const char* code;
};

const LkBllCase kLkBllCases[] = {
    {"in the second LK",
     [](Kurswahl& w) {
         w.pf5 = "PI";
         w.artPf5 = ArtPf5::BLL;
     },
     1, "PI"},
    {"in the first LK",
     [](Kurswahl& w) {
         // Mat moves up from third subject to first LK and Deu takes its place, so Mat appears
         // only as LK and as BLL subject.
         w.lk1 = "Mat";
         w.pf3 = "Deu";
         w.pf5 = "Mat";
         w.artPf5 = ArtPf5::BLL;
     },
     0, "Mat"},
};

TEST(KurswahlUebernehmenTest, BllInAnLkRepeatsItsRow)
{
    for (const LkBllCase& c : kLkBllCases) {
        SCOPED_TRACE(c.name);
        Kurswahl wahl = exampleWahl();
        c.change(wahl);
        CNotenblatt sheet = selected(wahl);
        EXPECT_EQ(sheet.row(c.lkRow).code(), c.code);
        EXPECT_EQ(sheet.row(c.lkRow).lkFlag(), 1);
        EXPECT_EQ(sheet.row(c.lkRow).examForm(), "Schrftlich");
        // Both rows are addressed by index, since rowOf() returns only the first row with a code
        // and would miss this one.
        EXPECT_EQ(sheet.row(4).code(), c.code);
        EXPECT_EQ(sheet.row(4).lkFlag(), 0);
        EXPECT_EQ(sheet.row(4).examForm(), "BLL");
        // Mandatory but not counted. setMandatory(1) sets the counted flag as well, so that flag
        // has to be cleared afterwards for this result.
        EXPECT_EQ(cellsOf(sheet.row(4)), (std::vector<std::string>{" m", " m", " m", " m"}));
        updateFifthExamLabel(sheet);
        EXPECT_EQ(sheet.fifthExamLabel, "(BLL)");
    }
}

TEST(KurswahlUebernehmenTest, SelectingTwiceWithBllInAnLkLosesNoPoints)
{
    for (const LkBllCase& c : kLkBllCases) {
        SCOPED_TRACE(c.name);
        Kurswahl wahl = exampleWahl();
        c.change(wahl);
        CNotenblatt sheet = selected(wahl);
        // Different points tell the two rows with the same code apart. Carrying over by code alone
        // would find the LK first and put 11 into both.
        sheet.row(c.lkRow).writeAllPoints(11);
        sheet.row(4).writeAllPoints(3);

        sheet = selected(wahl, sheet);
        for (int q = 0; q < 4; ++q) {
            EXPECT_EQ(sheet.row(c.lkRow).cell(q).pointsText(), "11");
            EXPECT_EQ(sheet.row(4).cell(q).pointsText(), "3");
        }

        // Without the special learning achievement the LK keeps its own points.
        wahl.artPf5 = ArtPf5::Muendlich;
        wahl.pf5 = "Ge";
        // Ge was the example's fourth subject and is now the fifth, so the fourth needs another
        // one that the case does not use yet.
        wahl.pf4 = c.lkRow == 0 ? "Eng" : "PoWi";
        sheet = selected(wahl, sheet);
        EXPECT_EQ(sheet.row(c.lkRow).cell(0).pointsText(), "11");
        EXPECT_EQ(sheet.row(4).code(), "Ge");
    }
}

TEST(KurswahlUebernehmenTest, VoluntaryFrenchIsFreeAndKeepsItsChoices)
{
    Kurswahl wahl = exampleWahl();
    wahl.franzBelegt = true;
    wahl.franzFreiwillig = true;
    CNotenblatt sheet = selected(wahl);
    const int franz = sheet.rowOf("Franz");
    // Row 12 follows the twelve rows of the example. The test must stop here if Franz is missing,
    // because -1 would be used as an index below.
    ASSERT_EQ(franz, 12);
    using Cells = std::vector<std::string>;
    // The code Franz by itself forces Q3 and Q4; the voluntary choice has to remove both the
    // mandatory and the counted flags.
    EXPECT_EQ(cellsOf(sheet.row(franz)), (Cells{" ", " ", " ", " "})) << "no tick without a former Franz row";

    writePoints(sheet.row(franz), {4, 5, 6, 7});
    sheet.row(franz).cell(0).setCounted(1);
    sheet.row(franz).cell(3).setCounted(1);
    sheet = selected(wahl, sheet);
    EXPECT_EQ(cellsOf(sheet.row(franz)), (Cells{"4c", "5", "6", "7c"}));

    wahl.franzFreiwillig = false;
    sheet = selected(wahl, sheet);
    // Q3 and Q4 become mandatory, and Q3 thereby gains a tick it did not have. Q1 and Q2 stay as
    // the user left them.
    EXPECT_EQ(cellsOf(sheet.row(franz)), (Cells{"4c", "5", "6mc", "7mc"})) << "taken, not voluntary";
}

TEST(KurswahlUebernehmenTest, AttestTravelsWithTheSportRow)
{
    CNotenblatt sheet = selected(exampleWahl());
    const int sport = sheet.rowOf("Sport");
    // 16 is stored as "Attest" and -1 as a blank, so the row mixes all three kinds of entry.
    writePoints(sheet.row(sport), {16, 10, -1, 16});
    Kurswahl wahl = exampleWahl();
    wahl.ethik = true;
    wahl.religion = false;
    wahl.franzBelegt = true;
    wahl.pf4 = "Franz";
    sheet = selected(wahl, sheet);
    // Ethik comes in for Reli and Ge moves down from the exam rows, which makes one row more above
    // Sport. Carrying over by position would miss the entries.
    EXPECT_EQ(sheet.rowOf("Sport"), sport + 1) << "Ge and Ethik now stand above it";
    EXPECT_EQ(cellsOf(sheet.row(sport + 1)), (std::vector<std::string>{"Attest", "10", " ", "Attest"}));
}

TEST(KurswahlUebernehmenTest, BllInAGkKeepsTheUsersTicks)
{
    Kurswahl wahl = exampleWahl();
    wahl.pf5 = "PoWi";
    wahl.pf4 = "Eng";
    wahl.artPf5 = ArtPf5::BLL;
    CNotenblatt sheet = selected(wahl);
    ASSERT_EQ(sheet.row(4).code(), "PoWi");
    using Cells = std::vector<std::string>;
    EXPECT_EQ(cellsOf(sheet.row(4)), (Cells{" ", " ", " ", " "})) << "PoWi forces nothing";

    writePoints(sheet.row(4), {9, 9, 9, 9});
    sheet.row(4).cell(0).setCounted(1);
    sheet.row(4).cell(1).setCounted(1);
    // Taken before the second selection, which must neither add ticks to the BLL row nor remove
    // the two set by hand.
    const int countBefore = countCountedGk(sheet);
    sheet = selected(wahl, sheet);
    EXPECT_EQ(cellsOf(sheet.row(4)), (Cells{"9c", "9c", "9", "9"}));
    EXPECT_EQ(countCountedGk(sheet), countBefore);
}

TEST(KurswahlUebernehmenTest, RowsAfterAGapAreStillCarriedOver)
{
    CNotenblatt sheet = selected(exampleWahl());
    const int sport = sheet.rowOf("Sport");
    writePoints(sheet.row(sport), {12, 12, 12, 12});
    CFach empty;
    // The row above Sport becomes an empty one with the code "NB", and its former content is
    // dropped with the local variable. A search through the old sheet that stopped at the first
    // "NB" would lose the Sport points.
    CFach::swap(sheet.row(sport - 1), empty); // an older sheet with an empty row in between

    sheet = selected(exampleWahl(), sheet);
    EXPECT_EQ(sheet.row(sheet.rowOf("Sport")).cell(2).pointsText(), "12");
}

TEST(KurswahlUebernehmenTest, EnoughCountedRaisesNoReminder)
{
    CNotenblatt sheet = selected(exampleWahl());
    for (int r : {5, 6, 7})
        sheet.row(r).setAllCounted(1); // Phy is mandatory anyway; Reli and PoWi add eight
    // Makes sure the condition for silence holds: the 18 semesters of the example plus eight from
    // Reli and PoWi give 26.
    ASSERT_GE(countCountedGk(sheet), 24);
    RuleMessageList messages;
    addSelectionReminders(sheet, messages);
    EXPECT_TRUE(messages.numbers().empty());
}

TEST(KurswahlUebernehmenTest, LabelFollowsTheFifthExamForm)
{
    const std::pair<const char*, const char*> cases[] = {
        {"BLL", "(BLL)"}, {"Mündlich", "(mdl)"}, {"Präsentation", "(präsi)"}, {"false", "(alt)"}};
    for (const auto& [form, label] : cases) {
        CNotenblatt sheet;
        // Stands for a label from an earlier selection. The exam form "false" must leave it as it
        // is instead of clearing it.
        sheet.fifthExamLabel = "(alt)";
        sheet.row(4).setExamForm(form);
        updateFifthExamLabel(sheet);
        EXPECT_EQ(sheet.fifthExamLabel, label) << form;
    }
}

} // namespace
