/*
 * Checks bestCountedChoice, which picks the free semesters to count so that the GK sum is as high
 * as the rules allow, together with the gain texts and the forecast built on it. The hand-made
 * tests mostly change a fresh passingSheet() and compare the result with worked sums. The property
 * test at the end draws random sheets and compares the choice with a search through the admissible
 * ticks. That search finds the free cells by its own definition but uses tickRulesHold and
 * gkBlockSum as judges, so it tests the choice and not those rules.
 */
#include "core/BestCountedChoice.h"

#include "core/AssumedPoints.h"
#include "core/BestChoiceOutcome.h"
#include "core/Evaluation.h"
#include "core/GridControlStates.h"
#include "core/KurswahlPruefen.h"
#include "core/KurswahlUebernehmen.h"
#include "core/PflichtHalbjahre.h"
#include "core/RuleMessageTable.h"
#include "core/SubjectCodes.h"
#include "tests/support/RandomChoices.h"
#include "tests/support/SheetFixtures.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <random>

namespace
{

using namespace passing;

// Gives a reference into the sheet, so setting something through it changes the sheet itself.
CHalbjahr& at(CNotenblatt& sheet, const SemesterCell& cell)
{
    return sheet.row(cell.row).cell(cell.q);
}

const CHalbjahr& at(const CNotenblatt& sheet, const SemesterCell& cell)
{
    return sheet.row(cell.row).cell(cell.q);
}

std::vector<RuleMessage> noMessages()
{
    return {};
}

// ---------------------------------------------------------------------------------------------
// Hand-made cases: each rule steering the choice, or making it impossible.

struct HandMadeCase {
    const char* name;
    // Applied to a fresh passingSheet() in each round, so no case sees the changes of another.
    std::function<void(CNotenblatt&)> change;
    bool possible;
    // For an impossible case the expected sum is 0.
    int gkSum;
    // Cells whose tick differs from the sheet after `change`. The lists are compared element by
    // element, so they must stand in order of row and then semester.
    std::vector<SemesterCell> changed;
    std::vector<RuleMessage> unmet;
};

// The additional course as an older file may hold it: its block is free to choose.
void freeAdditionalCourse(CNotenblatt& s, int q3Points, int q4Points)
{
    // Cells 2 and 3 are Q3 and Q4. Only the mandatory mark goes; whether they are counted stays as
    // the sheet has it.
    s.row(kDLit).cell(2).setMandatory(0);
    s.row(kDLit).cell(3).setMandatory(0);
    points(s, kDLit, {2}, q3Points);
    points(s, kDLit, {3}, q4Points);
}

TEST(BestCountedChoiceTest, EachRuleSteersTheChoice)
{
    // The unchanged sheet gives 240, that is 24 semesters of 10 points, and the sums below can be
    // worked out from there.
    const HandMadeCase cases[] = {
        {"the passing sheet is best as it is", [](CNotenblatt&) {}, true, 240, {}, noMessages()},
        {"at most three Sport semesters",
         [](CNotenblatt& s) {
             // Sport brings 15 + 14 + 13 = 42 and its 12 has to stay out. It replaces two Reli
             // semesters of 10 and the PoWi semester of 9, so 239 - 29 + 42 = 252.
             points(s, kSport, {0}, 15);
             points(s, kSport, {1}, 14);
             points(s, kSport, {2}, 13);
             points(s, kSport, {3}, 12);
             points(s, kPoWi, {1}, 9);
         },
         true,
         252,
         {{kReli, 0}, {kReli, 1}, {kPoWi, 1}, {kSport, 0}, {kSport, 1}, {kSport, 2}},
         noMessages()},
        {"two TL semesters even with 3 points",
         [](CNotenblatt& s) {
             // Two counted semesters fall from 10 to 3 points: 240 - 14 = 226. Better semesters
             // are free, yet the two must stay.
             points(s, kTL, {0, 1, 2, 3}, 3);
         },
         true,
         226,
         {},
         noMessages()},
        {"one PoWi semester even with 2 points",
         [](CNotenblatt& s) {
             // Of the two counted PoWi semesters only the one with 1 point can make way for Sport.
             // The 2 points stay: 22 x 10 + 2 + 11 = 233.
             points(s, kPoWi, {0}, 2);
             points(s, kPoWi, {1, 2, 3}, 1);
             points(s, kSport, {0}, 11);
         },
         true,
         233,
         {{kPoWi, 1}, {kSport, 0}},
         noMessages()},
        {"the additional course only as a block, else PoWi in Q3 and Q4",
         [](CNotenblatt& s) { freeAdditionalCourse(s, 15, 1); },
         true,
         240,
         {{kPoWi, 2}, {kPoWi, 3}, {kDLit, 2}, {kDLit, 3}},
         noMessages()},
        {"without the additional course an early PoWi semester too",
         [](CNotenblatt& s) {
             // The block is worth 9 + 1 = 10, less than PoWi's 10 + 10 in Q3 and Q4. Leaving it
             // out also ties down one early PoWi semester, so the sum is 20 x 10 + 2 + 10 + 10 +
             // 11 = 233.
             freeAdditionalCourse(s, 9, 1);
             points(s, kPoWi, {0}, 2);
             points(s, kPoWi, {1}, 1);
             points(s, kSport, {0}, 11);
         },
         true,
         233,
         {{kPoWi, 1}, {kPoWi, 2}, {kPoWi, 3}, {kSport, 0}, {kDLit, 2}, {kDLit, 3}},
         noMessages()},
        {"a smaller sum without a semester under 5",
         [](CNotenblatt& s) {
             // Puts six semesters at 4 points, two of them in the GK row kPhy, so that one more
             // under 5 is too many.
             points(s, 0, {0, 1}, 4);
             points(s, 1, {0, 1}, 4);
             points(s, kPhy, {0, 1}, 4);
             for (int row : {kReli, kPoWi, kTL, kTWEr, kSport})
                 s.row(row).writeAllPoints(9);
             // The block's 15 + 4 = 19 beats PoWi's 9 + 9 = 18, but its 4 is one more semester
             // under 5. The choice has to take the sum that is one point smaller.
             freeAdditionalCourse(s, 15, 4);
         },
         true,
         220,
         {{kPoWi, 2}, {kPoWi, 3}, {kDLit, 2}, {kDLit, 3}},
         noMessages()},
        {"an Attest is never counted",
         [](CNotenblatt& s) {
             s.row(kSport).cell(0).setPointsText("Attest");
             // The tick is set on the "Attest" by hand and taken from Reli, so the count starts at
             // 24 with a cell that may not count. Sport Q2 takes its place: 23 x 10 + 15 = 245.
             s.row(kSport).cell(0).setCounted(1);
             s.row(kReli).cell(0).setCounted(0);
             points(s, kSport, {1}, 15);
         },
         true,
         245,
         {{kSport, 0}, {kSport, 1}},
         noMessages()},
        {"blank semesters fill the count",
         [](CNotenblatt& s) {
             // Too few semesters with points are left, so two blank ones are counted with nothing:
             // 22 x 10 = 220. They are ticked already, hence no changes.
             for (int row : {kReli, kTWEr, kSport})
                 s.row(row).writeAllPoints(CHalbjahr::kNoGrade);
             points(s, kPoWi, {2, 3}, CHalbjahr::kNoGrade);
             points(s, kTL, {2, 3}, CHalbjahr::kNoGrade);
         },
         true,
         220,
         {},
         noMessages()},
        {"TW-Pr lets one late PoWi semester do",
         [](CNotenblatt& s) {
             // Without the additional course and with "TW-Pr" in the sheet, PoWi Q4 with 12 points
             // is enough and Q3 with 2 stays out: 23 x 10 + 12 = 242.
             s.row(kDLit) = CFach();
             s.row(kTWEr).setCode(code::kTWPr);
             points(s, kTWEr, {1}, 10);
             points(s, kPoWi, {2}, 2);
             points(s, kPoWi, {3}, 12);
         },
         true,
         242,
         {{kPoWi, 3}, {kTWEr, 1}},
         noMessages()},
        {"PoWi as an exam subject keeps a poor block",
         [](CNotenblatt& s) {
             // Row 3 becomes an oral exam in PoWi, and the old PoWi row becomes a plain course in
             // Ge, so PoWi stands in the sheet only once.
             s.row(3).set(code::kPoWi, 0, examform::kOral);
             s.row(3).setAllCounted(1);
             s.row(3).writeAllPoints(10);
             s.row(kPoWi) = CFach(code::kGe, 0, examform::kNone);
             s.row(kPoWi).writeAllPoints(10);
             // The block stays although other free semesters have 10 points: 22 x 10 + 3 + 3 =
             // 226.
             freeAdditionalCourse(s, 3, 3);
         },
         true,
         226,
         {},
         noMessages()},
        {"a GK block of exactly 120",
         [](CNotenblatt& s) {
             // 24 x 5 = 120 meets the limit exactly, which must still count as passed.
             for (int row = 2; row < CNotenblatt::kRows; ++row)
                 s.row(row).writeAllPoints(5);
         },
         true,
         120,
         {},
         noMessages()},
        {"a GK block of 119",
         [](CNotenblatt& s) {
             for (int row = 2; row < CNotenblatt::kRows; ++row)
                 s.row(row).writeAllPoints(5);
             // This cell is not among the free ones, so the choice cannot avoid it: 23 x 5 + 4 =
             // 119.
             points(s, kPhy, {0}, 4);
         },
         false,
         0,
         {},
         {RuleMessage::GkBlockUnder120}},
        {"more than 24 mandatory semesters",
         [](CNotenblatt& s) {
             // Twelve cells become mandatory here, on top of those that were so already, which is
             // more than the 24 places hold.
             for (int row : {kReli, kPoWi, kTL}) {
                 for (CHalbjahr& cell : s.row(row).cells())
                     cell.setMandatory(1);
             }
         },
         false,
         0,
         {},
         {RuleMessage::TooManyGk}},
        {"too few courses",
         [](CNotenblatt& s) {
             // An empty CFach offers no semesters, so too few cells remain to reach 24.
             for (int row : {kPhy, kReli, kTWEr, kSport})
                 s.row(row) = CFach();
         },
         false,
         0,
         {},
         {RuleMessage::TooFewGk}},
        {"Q3 and Q4 still blank",
         [](CNotenblatt& s) {
             // Blank semesters count as under 5, so an unfinished sheet fails on this rule. The
             // forecast tests below fill such gaps with assumed points.
             for (CFach& row : s.rows) {
                 row.cell(2).writePoints(CHalbjahr::kNoGrade);
                 row.cell(3).writePoints(CHalbjahr::kNoGrade);
             }
         },
         false,
         0,
         {},
         {RuleMessage::TooManyUnderFive}},
    };
    for (const HandMadeCase& c : cases) {
        SCOPED_TRACE(c.name);
        CNotenblatt sheet = passingSheet();
        c.change(sheet);
        const CountedChoice choice = bestCountedChoice(sheet);
        EXPECT_EQ(choice.possible, c.possible);
        EXPECT_EQ(choice.gkSum, c.gkSum);
        EXPECT_EQ(choice.changed, c.changed);
        EXPECT_EQ(choice.unmet, c.unmet);
        if (choice.possible) {
            // The sum and the ticks of the choice are checked once more on the sheet itself, so a
            // wrong sum or a broken rule shows even when the table agrees.
            applyCountedChoice(choice, sheet);
            EXPECT_TRUE(tickRulesHold(sheet));
            EXPECT_EQ(gkBlockSum(sheet), c.gkSum);
        }
    }
}

TEST(BestCountedChoiceTest, TheFreeCellsAreOfferedNotMandatoryAndEnabled)
{
    CNotenblatt sheet = passingSheet();
    // Compared in order, row by row and then by semester. kTWEr gives only Q1, and the other four
    // rows give all of theirs: 4 x 4 + 1 = 17 cells.
    const std::vector<SemesterCell> expected{
        {kReli, 0}, {kReli, 1}, {kReli, 2}, {kReli, 3}, {kPoWi, 0},  {kPoWi, 1},  {kPoWi, 2},  {kPoWi, 3},  {kTL, 0},
        {kTL, 1},   {kTL, 2},   {kTL, 3},   {kTWEr, 0}, {kSport, 0}, {kSport, 1}, {kSport, 2}, {kSport, 3},
    };
    EXPECT_EQ(freeCountedCells(sheet), expected);

    // A special learning achievement in "Ge" frees its row's Q1 and Q2.
    sheet.row(4).set(code::kGe, 0, examform::kBLL);
    const std::vector<SemesterCell> cells = freeCountedCells(sheet);
    // Row 4 lies above the others, so its cells come first in the list.
    EXPECT_EQ(cells.front(), (SemesterCell{4, 0}));
    EXPECT_EQ(cells[1], (SemesterCell{4, 1}));
    EXPECT_EQ(cells.size(), expected.size() + 2);
}

// The fifth exam decides which cells of row 4 are free. Its mandatory semesters get 3 points and
// every other semester 10, so a choice that took a mandatory semester for free would drop it.
TEST(BestCountedChoiceTest, TheFifthExamRowFreesOnlyWhatItsFormAllows)
{
    struct FifthRowCase {
        const char* name;
        std::string lk1;
        std::string lk2;
        std::string pf3;
        std::string pf4;
        std::string pf5;
        // Matters together with the subject: the same "BLL" frees the row for one subject and
        // leaves it fixed for another.
        ArtPf5 kind;
        // The selection refuses a "BLL" in German, but an older file may hold one, as it may
        // hold mandatory semesters that the selection would not set.
        bool selectable;
        // Semesters of row 4, counted from 0 for Q1, that are made mandatory after the selection
        // has been taken over.
        std::vector<int> mandatoryByHand;
        std::vector<int> expectedFree;
    };
    const FifthRowCase cases[] = {
        {"an oral fifth exam", "Deu", "PI", "Mat", "Ge", "Eng", ArtPf5::Muendlich, true, {}, {}},
        {"a presentation", "Deu", "PI", "Mat", "Ge", "Eng", ArtPf5::Praesentation, true, {}, {}},
        {"BLL in the second LK", "Deu", "GMT", "Mat", "Ge", "GMT", ArtPf5::BLL, true, {}, {}},
        {"BLL in the first LK", "Mat", "PI", "Deu", "Ge", "Mat", ArtPf5::BLL, true, {}, {}},
        {"BLL in Phy", "Deu", "PI", "Mat", "Ge", "Phy", ArtPf5::BLL, true, {}, {}},
        {"BLL in Deu", "Mat", "PI", "Eng", "Ge", "Deu", ArtPf5::BLL, false, {}, {}},
        {"BLL in Eng", "Deu", "PI", "Mat", "Ge", "Eng", ArtPf5::BLL, true, {}, {}},
        {"BLL in Mat", "Deu", "PI", "Eng", "Ge", "Mat", ArtPf5::BLL, true, {}, {}},
        {"BLL in Bio", "Deu", "PI", "Mat", "Ge", "Bio", ArtPf5::BLL, true, {}, {}},
        {"BLL in Ge: Q1 and Q2", "Deu", "PI", "Mat", "Eng", "Ge", ArtPf5::BLL, true, {}, {0, 1}},
        {"BLL in Franz: never its mandatory Q3 and Q4",
         "Deu",
         "GMT",
         "Mat",
         "Ge",
         "Franz",
         ArtPf5::BLL,
         true,
         {},
         {0, 1}},
        {"BLL in PoWi with a mandatory Q1", "Deu", "PI", "Mat", "Ge", "PoWi", ArtPf5::BLL, true, {0}, {1, 2, 3}},
        {"BLL in Reli with mandatory Q3 and Q4", "Deu", "PI", "Mat", "Ge", "Reli", ArtPf5::BLL, true, {2, 3}, {0, 1}},
    };
    for (const FifthRowCase& c : cases) {
        SCOPED_TRACE(c.name);
        Kurswahl wahl;
        wahl.lk1 = c.lk1;
        wahl.lk2 = c.lk2;
        wahl.pf3 = c.pf3;
        wahl.pf4 = c.pf4;
        wahl.pf5 = c.pf5;
        wahl.artPf5 = c.kind;
        wahl.religion = true;
        wahl.franzBelegt = true;
        // Physics is chosen in every case but the one whose fifth exam is Bio.
        wahl.physik = c.pf5 != "Bio";
        // The verdict is only compared. The sheet is built from a refused selection too, because
        // such a sheet must still be handled.
        EXPECT_EQ(KurswahlPruefen(wahl, PflichtHalbjahreZaehlen(wahl).pflichtAnzahl).accepted(), c.selectable);
        CNotenblatt sheet;
        KurswahlUebernehmen(wahl, sheet);
        ASSERT_EQ(sheet.row(4).code(), c.pf5);
        for (int q : c.mandatoryByHand)
            sheet.row(4).cell(q).setMandatory(1);
        for (CFach& row : sheet.rows) {
            for (CHalbjahr& cell : row.cells())
                cell.writePoints(cell.mandatory() != 0 && &row == &sheet.row(4) ? 3 : 10);
        }
        sheet.writtenExam = {"10", "10", "10"};
        sheet.oralExam = {" ", " ", " ", "10", "10"};

        std::vector<int> free;
        for (const SemesterCell& cell : freeCountedCells(sheet)) {
            if (cell.row == 4)
                free.push_back(cell.q);
        }
        EXPECT_EQ(free, c.expectedFree);
        const CountedChoice choice = bestCountedChoice(sheet);
        // `changed` lists the differences as the choice reports them; the loop further down looks
        // at the ticks really set, so a change missing from the list is noticed as well.
        for (const SemesterCell& cell : choice.changed)
            EXPECT_EQ(at(sheet, cell).mandatory(), 0) << "row " << cell.row << ", Q" << cell.q + 1;
        CNotenblatt applied = sheet;
        applyCountedChoice(choice, applied);
        for (int q = 0; q < 4; ++q) {
            if (sheet.row(4).cell(q).mandatory() != 0) {
                EXPECT_EQ(applied.row(4).cell(q).counted(), sheet.row(4).cell(q).counted()) << "Q" << q + 1;
            }
        }
    }
}

// A French "BLL" with its mandatory Q3 and Q4 brought in with few points: the best choice keeps
// them, so there is nothing to gain, for the window's hint, --best and the year's gain column.
TEST(BestChoiceOutcomeTest, AFrenchBllKeepsItsMandatorySemesters)
{
    const CNotenblatt sheet = franzBllSheet();
    // The hint is only of use on a sheet that already holds the rules, so this is made sure of
    // first.
    ASSERT_TRUE(tickRulesHold(sheet));
    const BestChoiceOutcome outcome = bestChoiceOutcome(sheet);
    EXPECT_TRUE(outcome.alreadyBest());
    EXPECT_TRUE(outcome.choice.changed.empty());
    EXPECT_EQ(outcome.gain(), 0);

    // The forecast: 12 points assumed where Q3 and Q4 are still open bring a gain, but never
    // from Franz.
    CNotenblatt open = sheet;
    // Franz keeps its few points while four other courses are opened. The forecast then has better
    // semesters to choose from, and still must not touch row 4.
    for (const char* code : {"Reli", "PoWi", "TL", "Sport"}) {
        for (int q : {2, 3})
            open.row(open.rowOf(code)).cell(q).writePoints(CHalbjahr::kNoGrade);
    }
    const CountedChoice forecast = bestCountedChoice(withAssumedPoints(open, 12));
    // Ends the test here if nothing was found, since the checks on the changed cells would say
    // little about an impossible choice.
    ASSERT_TRUE(forecast.possible);
    EXPECT_FALSE(forecast.changed.empty());
    for (const SemesterCell& cell : forecast.changed)
        EXPECT_NE(cell.row, 4) << "Q" << cell.q + 1;
}

TEST(BestCountedChoiceTest, ApplyingChangesOnlyTheFreeCells)
{
    CNotenblatt sheet = passingSheet();
    points(sheet, kSport, {2}, 14);
    const CountedChoice choice = bestCountedChoice(sheet);
    ASSERT_TRUE(choice.possible);
    CNotenblatt applied = sheet;
    applyCountedChoice(choice, applied);
    EXPECT_EQ(applied.row(kSport).cell(2).counted(), 1);
    // Undoes the expected change, and the loop puts back every other tick listed as changed. If
    // the sheets are equal then, applying touched no points, no mandatory marks and no unlisted
    // tick.
    applied.row(kSport).cell(2).setCounted(0);
    for (const SemesterCell& cell : choice.changed)
        at(applied, cell).setCounted(at(sheet, cell).counted());
    EXPECT_EQ(applied, sheet);
}

// ---------------------------------------------------------------------------------------------
// The gain as the window and the command line show it.

TEST(BestChoiceOutcomeTest, GainTotalAndGrade)
{
    CNotenblatt sheet = passingSheet();
    // The 15 and the 12 replace two semesters of 10 points: 27 - 20 = 7, which takes the total
    // from 600 to 607.
    points(sheet, kSport, {0}, 15);
    points(sheet, kSport, {1}, 12);
    const BestChoiceOutcome outcome = bestChoiceOutcome(sheet);
    EXPECT_EQ(outcome.gain(), 7);
    EXPECT_TRUE(outcome.better());
    EXPECT_FALSE(outcome.alreadyBest());
    EXPECT_EQ(gainText(outcome), "+7 Punkte: Gesamt 600 → 607, Note 2,3 → 2,2");
    EXPECT_EQ(betterChoiceHint(outcome), "Bessere Wertung möglich: +7 Punkte");
    EXPECT_EQ(ticksAdded(outcome.choice), (std::vector<SemesterCell>{{kSport, 0}, {kSport, 1}}));
    // As many ticks go as come, because the number of counted semesters stays at 24.
    EXPECT_EQ(ticksRemoved(outcome.choice).size(), 2u);

    const BestChoiceOutcome best = bestChoiceOutcome(passingSheet());
    EXPECT_TRUE(best.alreadyBest());
    EXPECT_FALSE(best.better());
    EXPECT_EQ(best.gain(), 0);
}

TEST(BestChoiceOutcomeTest, TextsOfGradesCellsAndUnmetRules)
{
    // The grade 0.0 is shown as a dash, not as "0,0".
    const std::pair<float, const char*> grades[] = {{1.0f, "1,0"}, {2.1f, "2,1"}, {4.0f, "4,0"}, {0.0f, "–"}};
    for (const auto& [grade, text] : grades)
        EXPECT_EQ(gradeWithComma(grade), text);
    EXPECT_EQ(gradeWithComma(averageGrade(640)), "2,1");
    EXPECT_EQ(cellName(passingSheet(), {kSport, 2}), "Sport Q3");
    // Filled by hand to get a gain of exactly one point, for which the text must say "Punkt" and
    // not "Punkte".
    BestChoiceOutcome onePoint;
    onePoint.choice.possible = true;
    onePoint.gkSumBefore = 240;
    onePoint.gkSumAfter = 241;
    EXPECT_EQ(betterChoiceHint(onePoint), "Bessere Wertung möglich: +1 Punkt");
    CountedChoice impossible;
    // The texts come in the order of the unmet rules.
    impossible.unmet = {RuleMessage::TooFewGk, RuleMessage::GkBlockUnder120};
    EXPECT_EQ(unmetRuleTexts(impossible),
              (std::vector<std::string>{"Sie haben zu wenig GKS eingebracht, bitte wählen sie 24!",
                                        "In den GKs müssen 120 Punkte erreicht werden!"}));
}

// ---------------------------------------------------------------------------------------------
// The forecast.

TEST(AssumedPointsTest, OpenSemestersTakeTheAssumedPoints)
{
    CNotenblatt sheet = passingSheet();
    EXPECT_FALSE(hasOpenSemesters(sheet));
    // Without open semesters the sheet comes back equal, whatever points are assumed.
    EXPECT_EQ(withAssumedPoints(sheet, 3), sheet);
    for (CFach& row : sheet.rows) {
        row.cell(2).writePoints(CHalbjahr::kNoGrade);
        row.cell(3).writePoints(CHalbjahr::kNoGrade);
    }
    // An "Attest" is an entry and not a gap, so it must survive the filling.
    sheet.row(kSport).cell(1).setPointsText("Attest");
    EXPECT_TRUE(hasOpenSemesters(sheet));
    const CNotenblatt assumed = withAssumedPoints(sheet, 12);
    EXPECT_FALSE(hasOpenSemesters(assumed));
    // Row 0 is an LK: the assumed points go there too, not only into the GK rows.
    EXPECT_EQ(assumed.row(0).cell(3).readPoints(), 12);
    EXPECT_EQ(assumed.row(kDLit).cell(2).readPoints(), 12);
    EXPECT_EQ(assumed.row(kDLit).cell(0).readPoints(), CHalbjahr::kNoGrade) << "not offered";
    EXPECT_EQ(assumed.row(kSport).cell(1).pointsText(), "Attest");
    // Points already entered keep their value; only gaps take the 12.
    EXPECT_EQ(assumed.row(kSport).cell(0).readPoints(), 10);
}

TEST(AssumedPointsTest, DefaultIsTheRoundedDownMeanOfTheEnteredGkSemesters)
{
    struct Case {
        const char* name;
        std::function<void(CNotenblatt&)> change;
        int expected;
    };
    const Case cases[] = {
        {"ten everywhere", [](CNotenblatt&) {}, 10},
        {"the LKs do not count", [](CNotenblatt& s) { s.row(0).writeAllPoints(15); }, 10},
        {"one semester more rounds down",
         [](CNotenblatt& s) {
             // The two entries add 4 + 5 = 9 points, spread over many semesters of 10. The mean
             // stays between 10 and 11 and is rounded down.
             points(s, kSport, {0}, 14);
             points(s, kReli, {0}, 15);
         },
         10},
        {"blanks and Attest are left out",
         [](CNotenblatt& s) {
             for (int row = 2; row < CNotenblatt::kRows; ++row)
                 s.row(row).writeAllPoints(CHalbjahr::kNoGrade);
             // Only two entries count: (7 + 8) / 2 = 7.5, rounded down to 7. An "Attest" taken as
             // 0 points would give 15 / 3 = 5.
             points(s, kReli, {0}, 7);
             points(s, kReli, {1}, 8);
             s.row(kSport).cell(0).setPointsText("Attest");
         },
         7},
        {"nothing entered",
         [](CNotenblatt& s) {
             // There is no mean without entries, so a fixed value of 5 is expected.
             for (CFach& row : s.rows)
                 row.writeAllPoints(CHalbjahr::kNoGrade);
         },
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CNotenblatt sheet = passingSheet();
        c.change(sheet);
        EXPECT_EQ(defaultAssumedPoints(sheet), c.expected);
    }
}

TEST(AssumedPointsTest, TheForecastOfAStudentInTheMiddleOfTheCourseIsPossible)
{
    CNotenblatt sheet = passingSheet();
    for (CFach& row : sheet.rows) {
        row.cell(2).writePoints(CHalbjahr::kNoGrade);
        row.cell(3).writePoints(CHalbjahr::kNoGrade);
    }
    EXPECT_FALSE(bestCountedChoice(sheet).possible);
    // Q1 and Q2 hold 10 points each, so the default is 10 and the filled sheet reaches 24 x 10 =
    // 240 again.
    const CountedChoice forecast = bestCountedChoice(withAssumedPoints(sheet, defaultAssumedPoints(sheet)));
    EXPECT_TRUE(forecast.possible);
    EXPECT_EQ(forecast.gkSum, 240);
}

// ---------------------------------------------------------------------------------------------
// The proof: the choice against every admissible tick of the free cells, judged by the rule
// checks themselves.

// The free cells read from their definition, apart from freeCountedCells and the form's
// control states: the offered, not mandatory cells of rows 4 to 14, where row 4 gives only those
// that its fifth exam leaves free. A "BLL" in a basic course other than Phy, Deu, Eng, Mat and
// Bio frees the row (Ge only in Q1 and Q2); any other fifth exam, or a "BLL" in an advanced
// course, frees none.
std::vector<SemesterCell> cellsFreeByDefinition(const CNotenblatt& sheet)
{
    const CFach& fifth = sheet.row(4);
    const std::string& fifthCode = fifth.code();
    // Rows 0 and 1 hold the advanced courses; a "BLL" in one of them leaves row 4 fixed.
    const bool lkBll = fifthCode == sheet.row(0).code() || fifthCode == sheet.row(1).code();
    const bool fixedBll =
        fifthCode == "Phy" || fifthCode == "Deu" || fifthCode == "Eng" || fifthCode == "Mat" || fifthCode == "Bio";
    const auto fifthRowFrees = [&](int q) {
        if (fifth.examForm() != "BLL" || lkBll || fixedBll)
            return false;
        return fifthCode != "Ge" || q < 2;
    };
    std::vector<SemesterCell> cells;
    // The order, row first and then semester, has to match freeCountedCells, since the property
    // test compares the two lists as they are.
    for (int r = 4; r <= 14; ++r) {
        for (int q = 0; q < 4; ++q) {
            const CHalbjahr& cell = sheet.row(r).cell(q);
            if (cell.offered() != 0 && cell.mandatory() == 0 && (r != 4 || fifthRowFrees(q)))
                cells.push_back({r, q});
        }
    }
    return cells;
}

// What the search found: `changes` counts the cells whose tick differs from the sheet given. The
// other numbers mean something only when `possible` is true.
struct BruteForce {
    bool possible = false;
    int gkSum = 0;
    int changes = 0;
};

// Works on its own copy of the sheet, setting ticks on the way down and taking them back on the
// way up. m_changes must follow each of these steps, because judge() reads it together with the
// sheet.
class BruteForceSearch
{
public:
    explicit BruteForceSearch(CNotenblatt sheet) : m_sheet(std::move(sheet))
    {
        for (const SemesterCell& cell : cellsFreeByDefinition(m_sheet)) {
            CHalbjahr& c = at(m_sheet, cell);
            const bool ticked = c.counted() == 1;
            c.setCounted(0);
            // Each removed tick counts as a change until choose() sets it again. With two ticks
            // before, one kept and one moved to another cell, that is 2 - 1 + 1 = 2 changes.
            m_changes += ticked ? 1 : 0;
            // An "Attest" is not offered to the search. If it was ticked, the removal remains a
            // change for good.
            if (c.readPoints() != CHalbjahr::kAttest)
                m_cells.push_back({cell, ticked, 0});
        }
        // Taken after the loop, so only cells that are not free are counted. It is negative when
        // these alone exceed the required number, and then no choice can exist.
        m_missing = kRequiredGkSemesters - countCountedGk(m_sheet);
    }

    // The number of ticks of exactly the missing count.
    double ways() const
    {
        double ways = 1.0;
        // Builds the binomial coefficient factor by factor: for 5 cells and 2 missing, 5 / 1 and
        // then 5 x 4 / 2 = 10. With fewer cells than missing ticks a factor becomes 0. Doubles
        // keep large results from overflowing.
        for (int k = 0; k < m_missing; ++k)
            ways = ways * static_cast<double>(static_cast<int>(m_cells.size()) - k) / (k + 1);
        return m_missing < 0 ? 0.0 : ways;
    }

    // Only ticks that count exactly 24 and no "Attest" can let the count rules hold, and a
    // branch that cannot reach the best sum found so far is left; everything else is left to
    // the rule checks.
    BruteForce run()
    {
        // The shares must be known before the sort, and they are measured while no free cell is
        // ticked.
        for (Cell& cell : m_cells)
            cell.points = sumShare(cell.cell);
        // The cells with the most points first, so that a good choice is found early and bounds
        // the rest.
        std::stable_sort(m_cells.begin(), m_cells.end(),
                         [](const Cell& a, const Cell& b) { return a.points > b.points; });
        if (m_missing >= 0)
            choose(0, m_missing, gkBlockSum(m_sheet));
        return m_best;
    }

private:
    struct Cell {
        SemesterCell cell;
        // Whether the sheet given to the search had the cell ticked.
        bool ticked;
        int points;
    };

    // What ticking the cell adds to the GK sum.
    int sumShare(const SemesterCell& cell)
    {
        // Measured as a difference of sums and not read from the cell, so it agrees with
        // gkBlockSum. The search adds these shares up, which needs a share to be the same whatever
        // else is ticked.
        const int before = gkBlockSum(m_sheet);
        at(m_sheet, cell).setCounted(1);
        const int share = gkBlockSum(m_sheet) - before;
        at(m_sheet, cell).setCounted(0);
        return share;
    }

    // Decides the cells from `next` on, with `left` ticks still to set and `sum` reached so far.
    // Each cell is first tried with a tick and then without one, so every selection of the right
    // size is met unless a bound cuts it off.
    void choose(std::size_t next, int left, int sum)
    {
        if (left == 0) {
            judge();
            return;
        }
        if (m_cells.size() - next < static_cast<std::size_t>(left))
            return;
        int bound = sum;
        // The cells are sorted by points, so the next `left` ones give the most that this branch
        // can still add.
        for (std::size_t i = next; i < next + static_cast<std::size_t>(left); ++i)
            bound += m_cells[i].points;
        // Only a smaller bound ends the branch. An equal one must be followed, as it may lead to
        // the same sum with fewer changes.
        if (m_best.possible && bound < m_best.gkSum)
            return;
        const Cell& cell = m_cells[next];
        // Ticking a cell that was ticked before takes back the change counted in the constructor;
        // ticking another one adds a change.
        const int change = cell.ticked ? -1 : 1;
        at(m_sheet, cell.cell).setCounted(1);
        m_changes += change;
        choose(next + 1, left - 1, sum + cell.points);
        // The tick and the count have to be taken back before the second branch, which leaves this
        // cell out.
        at(m_sheet, cell.cell).setCounted(0);
        m_changes -= change;
        choose(next + 1, left, sum);
    }

    void judge()
    {
        const int sum = gkBlockSum(m_sheet);
        // A larger sum wins, and between equal sums the one with fewer changes. The property test
        // expects the same tie-break from bestCountedChoice.
        const bool notBetter = sum < m_best.gkSum || (sum == m_best.gkSum && m_changes >= m_best.changes);
        if (m_best.possible && notBetter)
            return;
        // Comes last because the rule checks are the slow part; ticks that cannot improve the
        // result never get here.
        if (tickRulesHold(m_sheet))
            m_best = {true, sum, m_changes};
    }

    CNotenblatt m_sheet;
    std::vector<Cell> m_cells;
    int m_missing = 0;
    int m_changes = 0;
    BruteForce m_best;
};

// A sheet of a random accepted choice with random entries, its points drawn from one of a few
// kinds of student so that admissible and impossible sheets both come up often.
class RandomSheets
{
public:
    // The selections and the entries come from two generators with different seeds, so they do not
    // run through the same numbers.
    explicit RandomSheets(unsigned seed) : m_choices(seed), m_random(seed + 1) {}

    // A new choice every few sheets; building one costs more than the rest.
    CNotenblatt next()
    {
        // The count starts at 0, so the first call builds a layout, and then every eighth one
        // does.
        if (m_sheetsOfChoice++ % kSheetsPerChoice == 0) {
            Kurswahl wahl = m_choices.next();
            // Draws again until a selection is accepted, so refused ones never become a layout.
            while (!KurswahlPruefen(wahl, PflichtHalbjahreZaehlen(wahl).pflichtAnzahl).accepted())
                wahl = m_choices.next();
            m_layout = CNotenblatt();
            KurswahlUebernehmen(wahl, m_layout);
        }
        // Works on a copy, so the entries and the older courses of one sheet do not reach the next
        // sheet with the same layout.
        CNotenblatt sheet = m_layout;
        m_choices.fillIn(sheet);
        // The form hides the boxes of cells that are not offered; none of them is ticked.
        for (CFach& row : sheet.rows) {
            for (CHalbjahr& cell : row.cells())
                cell.setCounted(cell.offered() != 0 ? cell.counted() : 0);
        }
        olderCourses(sheet);
        // Shares in percent, drawn once per sheet. With 20 under five and 12 blank, rolls 0 to 11
        // leave a cell blank, 12 to 31 give 0 to 4 points and the rest 5 to 15.
        const int underFive = pick({0, 2, 6, 20});
        const int blank = pick({0, 0, 2, 12});
        for (CFach& row : sheet.rows) {
            for (CHalbjahr& cell : row.cells()) {
                const int roll = pick(100);
                // Asked first, so in Sport the rolls 0 to 7 give an "Attest" even where they would
                // otherwise mean blank.
                if (row.code() == code::kSport && roll < 8)
                    cell.writePoints(CHalbjahr::kAttest);
                else if (roll < blank)
                    cell.writePoints(CHalbjahr::kNoGrade);
                else if (roll < blank + underFive)
                    cell.writePoints(pick(5));
                else
                    cell.writePoints(5 + pick(11));
            }
        }
        return sheet;
    }

private:
    // Rows that only older files hold: an additional course without mandatory semesters, a
    // retired one, mandatory semesters in a "BLL" row, and "TW-Pr".
    void olderCourses(CNotenblatt& sheet)
    {
        const int additional = sheet.rowOf(code::kDLit);
        if (additional >= 0 && pick(3) == 0) {
            CFach& row = sheet.row(additional);
            // kDLit stands twice, so two draws in five keep the code as it is.
            const char* codes[] = {code::kDLit, code::kDLit, code::kSzeIn, code::kSchZ, code::kBewT};
            row.setCode(codes[pick(5)]);
            // The ticks are drawn again one by one, so the sheet may start with half a block
            // counted.
            for (CHalbjahr& cell : row.cells())
                cell.setCounted(cell.offered() != 0 ? pick(2) : 0);
        }
        // Mandatory semesters in a fifth exam's "BLL" row, whose boxes the form may leave enabled.
        CFach& fifth = sheet.row(4);
        if (fifth.examForm() == examform::kBLL && pick(3) == 0) {
            for (CHalbjahr& cell : fifth.cells()) {
                // Only offered semesters are made mandatory, each with an even chance.
                if (cell.offered() != 0 && pick(2) == 0)
                    cell.setMandatory(1);
            }
        }
        const int tw = sheet.rowOf("TW-Er");
        if (tw >= 0 && pick(6) == 0) {
            sheet.row(tw).setCode(code::kTWPr);
            sheet.row(tw).cell(1).setCounted(pick(2));
        }
    }

    // The distribution includes both ends, hence n - 1: pick(5) gives 0 to 4. `n` must be at least
    // 1.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    int pick(std::initializer_list<int> values) { return values.begin()[pick(static_cast<int>(values.size()))]; }

    static constexpr int kSheetsPerChoice = 8;

    RandomChoices m_choices;
    std::mt19937 m_random;
    CNotenblatt m_layout;
    int m_sheetsOfChoice = 0;
};

// The 24 best points among the free cells, ticked whatever the rules say.
bool bestPointsHoldTheRules(CNotenblatt sheet)
{
    std::vector<SemesterCell> cells;
    for (const SemesterCell& cell : cellsFreeByDefinition(sheet)) {
        // The sheet is a copy of the caller's, so the ticks can be cleared freely.
        at(sheet, cell).setCounted(0);
        if (at(sheet, cell).readPoints() != CHalbjahr::kAttest)
            cells.push_back(cell);
    }
    std::stable_sort(cells.begin(), cells.end(), [&sheet](const SemesterCell& a, const SemesterCell& b) {
        return at(sheet, a).readPoints() > at(sheet, b).readPoints();
    });
    // The clamp covers both ends: nothing is ticked when the fixed cells already reach the number,
    // and no more cells than there are.
    const int missing = std::clamp(kRequiredGkSemesters - countCountedGk(sheet), 0, static_cast<int>(cells.size()));
    for (int i = 0; i < missing; ++i)
        at(sheet, cells[static_cast<std::size_t>(i)]).setCounted(1);
    return tickRulesHold(sheet);
}

bool isTickMessage(RuleMessage message)
{
    return ruleMessageRow(message).followsTicks;
}

// Whether the form leaves a mandatory semester's box enabled, as the fifth exam's row may.
bool hasEnabledMandatoryBox(const CNotenblatt& sheet)
{
    // Asks the form's own control states, so the count shows how often an enabled box must not be
    // taken for a free one.
    const GridControlStates states = gridControlStates(sheet, GridMode::Selection);
    for (int r = kFirstCountedBoxRow; r < kGridRows; ++r) {
        for (int q = 0; q < 4; ++q) {
            if (states[static_cast<std::size_t>(r)][static_cast<std::size_t>(q)].boxEnabled &&
                sheet.row(r).cell(q).mandatory() != 0)
                return true;
        }
    }
    return false;
}

// What holds for every choice, cheap enough for every sheet.
void expectSoundChoice(const CNotenblatt& sheet, const CountedChoice& choice)
{
    if (!choice.possible) {
        EXPECT_TRUE(choice.assignment.empty());
        EXPECT_FALSE(choice.unmet.empty());
        // Each reason given must be one that depends on the ticks, since only those can make a
        // choice impossible.
        EXPECT_TRUE(std::all_of(choice.unmet.begin(), choice.unmet.end(), isTickMessage));
        return;
    }
    EXPECT_TRUE(choice.unmet.empty());
    CNotenblatt applied = sheet;
    applyCountedChoice(choice, applied);
    EXPECT_TRUE(tickRulesHold(applied));
    EXPECT_EQ(gkBlockSum(applied), choice.gkSum);
    std::vector<SemesterCell> changed;
    for (const SemesterCell& cell : freeCountedCells(sheet)) {
        EXPECT_LE(at(applied, cell).counted(), 1);
        // Any old value other than 1 is taken as not ticked, so such a cell is listed only when
        // the choice ticks it.
        if (at(applied, cell).counted() != (at(sheet, cell).counted() == 1 ? 1 : 0))
            changed.push_back(cell);
    }
    EXPECT_EQ(choice.changed, changed);
}

TEST(BestCountedChoicePropertyTest, EqualsTheBruteForceOverEveryTickOfTheFreeCells)
{
    // The rule checks are the judge, and they are slow without optimisation: the brute force
    // takes the sheets whose free cells allow at most this many ticks of the missing count.
    constexpr double kMostWays = 1000.0;
    // The fixed seed brings the same sheets in each run with the same standard library, so a
    // failure can be repeated by its sheet number.
    RandomSheets sheets(20240917u);
    int checked = 0, possible = 0, impossible = 0, bestPointsBreakRules = 0, enabledMandatory = 0;
    std::size_t mostFree = 0;
    // Stops after the first sheet that fails, so the output is about one sheet only.
    for (int i = 0; i < 4000 && !testing::Test::HasFailure(); ++i) {
        const CNotenblatt sheet = sheets.next();
        SCOPED_TRACE("sheet " + std::to_string(i));
        const CountedChoice choice = bestCountedChoice(sheet);
        expectSoundChoice(sheet, choice);
        EXPECT_EQ(freeCountedCells(sheet), cellsFreeByDefinition(sheet));
        for (const SemesterCell& cell : choice.changed)
            EXPECT_EQ(at(sheet, cell).mandatory(), 0) << "row " << cell.row << ", Q" << cell.q + 1;
        enabledMandatory += hasEnabledMandatoryBox(sheet) ? 1 : 0;

        BruteForceSearch search(sheet);
        // Sheets with too many ways skip only the brute force; the checks above have already run
        // on them.
        if (search.ways() > kMostWays)
            continue;
        ++checked;
        mostFree = std::max(mostFree, cellsFreeByDefinition(sheet).size());
        const BruteForce brute = search.run();
        // Ends the test at once, because sums and changes cannot be compared when the two disagree
        // on whether a choice exists.
        ASSERT_EQ(choice.possible, brute.possible);
        if (!choice.possible) {
            ++impossible;
            continue;
        }
        ++possible;
        // Counts the sheets where simply taking the highest points would break a rule, the ones on
        // which a plain sort would fail.
        bestPointsBreakRules += bestPointsHoldTheRules(sheet) ? 0 : 1;
        EXPECT_EQ(choice.gkSum, brute.gkSum);
        EXPECT_EQ(static_cast<int>(choice.changed.size()), brute.changes);
    }
    std::cout << "brute force on " << checked << " sheets with up to " << mostFree << " free cells: " << possible
              << " possible (" << bestPointsBreakRules << " where the best points break a rule), " << impossible
              << " impossible; " << enabledMandatory << " sheets with a mandatory semester behind an enabled box\n";
    // These limits guard the test itself: if the random sheets became too simple or too much
    // alike, the comparisons would still pass while proving little.
    EXPECT_GE(checked, 400);
    EXPECT_GE(enabledMandatory, 100);
    EXPECT_GE(mostFree, 18u);
    EXPECT_GE(possible, 300);
    EXPECT_GE(bestPointsBreakRules, 100);
    EXPECT_GE(impossible, 80);
}

} // namespace
