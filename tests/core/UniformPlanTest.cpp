/*
 * Checks the plan that finds, for each grade, the least number of points that reaches it when all
 * open semester cells and exams get the same number, and checks the German texts made from such a
 * plan. The first tests run uniformPlan on whole sheets, from a fresh one to one with everything
 * entered. The text tests build their plans by hand with planOf, so their figures do not depend on
 * the evaluation. Grades are held in tenths, so 10 is 1,0 and 40 is 4,0.
 */
#include "core/UniformPlan.h"

#include "core/AssumedPoints.h"
#include "core/Evaluation.h"
#include "core/KurswahlUebernehmen.h"
#include "core/SheetEvaluation.h"
#include "core/SheetReset.h"
#include "core/UniformPlanTexts.h"
#include "tests/support/ExampleSheets.h"
#include "tests/support/KurswahlFixtures.h"
#include "tests/support/SheetFixtures.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace
{

// The sheet right after the course choice of the worked example: every cell and exam open.
CNotenblatt freshSheet(ArtPf5 fifth = ArtPf5::Muendlich, const char* fifthSubject = "Eng")
{
    CNotenblatt sheet;
    resetSheet(sheet);
    Kurswahl wahl = exampleWahl();
    // The fifth exam has to be changed before KurswahlUebernehmen, which carries the choice over
    // into the sheet.
    wahl.artPf5 = fifth;
    wahl.pf5 = fifthSubject;
    KurswahlUebernehmen(wahl, sheet);
    return sheet;
}

// Takes the expected number of open cells from the sheet itself, since on a fresh sheet the
// offered cells are still blank.
int offeredCells(const CNotenblatt& sheet)
{
    int offered = 0;
    for (const CFach& row : sheet.rows) {
        for (const CHalbjahr& cell : row.cells())
            offered += cell.offered() != 0 ? 1 : 0;
    }
    return offered;
}

// With every cell open, p points everywhere make 16·p in the LK block, 24·p in the GK block and
// 20·p in the exam block: the total is 60·p, and 5 points are the least that pass.
std::optional<int> freshSheetPoints(int grade)
{
    // The first hit is the least p. For grade 10 it is 14, a total of 840, because 13 points make
    // only 780; for grade 40 it is 5, a total of 300.
    for (int p = 5; p <= 15; ++p) {
        if (gradeTenths(averageGrade(60 * p)) <= grade)
            return p;
    }
    return std::nullopt;
}

TEST(UniformPlanTest, CountsTheOpenCellsAndFindsThePointsOfEveryGrade)
{
    const CNotenblatt fresh = freshSheet();
    const UniformPlan plan = uniformPlan(fresh);
    EXPECT_EQ(plan.openSemesters, offeredCells(fresh));
    EXPECT_EQ(plan.openExams, 5);
    // One target for each tenth from 1,0 to 4,0: 40 - 10 + 1 = 31.
    ASSERT_EQ(plan.uniform.size(), 31u);
    for (const UniformTarget& target : plan.uniform) {
        SCOPED_TRACE(target.grade);
        EXPECT_EQ(target.points, freshSheetPoints(target.grade));
    }
    EXPECT_EQ(plan.passWith, 5);
    EXPECT_EQ(plan.pointsFor(10), 14);
    EXPECT_EQ(plan.pointsFor(40), 5);
}

TEST(UniformPlanTest, OpenCellsAndPassingPoints)
{
    using Make = std::function<CNotenblatt()>;
    // blockingRule tells apart the two meanings of an empty passWith: it is empty when nothing is
    // open, and names a rule when the open places cannot bring a pass.
    const struct {
        const char* name;
        Make make;
        int openSemesters;
        int openExams;
        std::optional<int> passWith;
        std::string blockingRule;
    } cases[] = {
        {"everything entered", annaBergerPassed, 0, 0, std::nullopt, ""},
        // Q3 and Q4 of the twelve rows, less TW-Er, which ends after Q1.
        // Three exams need 5 points.
        {"Anna Berger in Q2", annaBergerInQ2, 22, 5, 5, ""},
        // An exam of 0 points fails the sheet.
        {"only exams 4 and 5",
         [] {
             return annaBergerAwaiting({4, 5});
         },
         0, 2, 1, ""},
        {"a zero in Q1 blocks whatever comes",
         [] {
             CNotenblatt sheet = annaBergerInQ2();
             // This cell was already entered, so the open counts stay at 22 and 5, but no number
             // in the open places can make up for the zero.
             sheet.row(5).cell(0).writePoints(0);
             return sheet;
         },
         22, 5, std::nullopt, "Kein Kurs darf 0 Punkte sein !"},
        {"an unreadable points text is no open cell",
         [] {
             CNotenblatt sheet = annaBergerPassed();
             // Only a blank cell is open. This text is neither blank nor a grade, so the plan
             // looks like that of a finished sheet.
             sheet.row(5).cell(0).setPointsText("-1");
             return sheet;
         },
         0, 0, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const UniformPlan plan = uniformPlan(c.make());
        EXPECT_EQ(plan.openSemesters, c.openSemesters);
        EXPECT_EQ(plan.openExams, c.openExams);
        // With nothing open the list of targets is empty, not 31 targets without points.
        EXPECT_EQ(plan.uniform.size(), plan.hasOpenCells() ? 31u : 0u);
        EXPECT_EQ(plan.passWith, c.passWith);
        EXPECT_EQ(plan.blockingRule, c.blockingRule);
    }
}

// The copy of the LK that holds the special learning achievement keeps disabled lists: the form
// never lets a grade in, and the rules wait for none.
TEST(UniformPlanTest, TheCopyOfAnLkWithTheSpecialLearningAchievementIsNeverOpen)
{
    const CNotenblatt sheet = freshSheet(ArtPf5::BLL, "PI");
    // Makes sure that row 4 really holds the LK copy; otherwise the checks below would prove
    // nothing about it.
    ASSERT_EQ(sheet.row(4).code(), "PI");
    const UniformPlan plan = uniformPlan(sheet);
    // The four cells of row 4 are offered but not open, hence the difference of 4.
    EXPECT_EQ(plan.openSemesters, offeredCells(sheet) - 4);
    for (const SemesterCell& cell : openSemesterCells(sheet))
        EXPECT_NE(cell.row, 4);
    EXPECT_EQ(plan.passWith, 5);
}

// With no semester open and ticks that are already the best, the plan is the exam targets.
TEST(UniformPlanTest, WithOnlyExamsOpenItIsTheExamTargets)
{
    CNotenblatt sheet = passingSheet();
    // A single blank is how an open exam is stored. Exams 1 to 3 are read from writtenExam, 4 and
    // 5 from oralExam, each at its number less one, so these two are exams 2 and 4.
    sheet.writtenExam[1] = " ";
    sheet.oralExam[3] = " ";
    const UniformPlan plan = uniformPlan(sheet);
    EXPECT_EQ(plan.openSemesters, 0);
    EXPECT_EQ(plan.openExams, 2);
    EXPECT_EQ(plan.uniform, examTargets(sheet).uniform);
}

// The plan brings in the best semesters: Anna Berger's own ticks leave 5 points behind.
TEST(UniformPlanTest, TheCandidatesBringInTheBestSemesters)
{
    const CNotenblatt sheet = annaBergerAwaiting({4, 5});
    const CNotenblatt planned = plannedSheet(sheet, 10);
    EXPECT_EQ(planned.oralExam[3], "10");
    EXPECT_EQ(planned.oralExam[4], "10");
    // Exams do not count in the GK block and no semester was open, so the 5 points come from the
    // changed ticks alone.
    EXPECT_EQ(gkBlockSum(planned), gkBlockSum(sheet) + 5);
    EXPECT_TRUE(evaluateSheet(planned).passed);
}

// Builds a plan without a sheet. The arguments are not checked against each other, so a test can
// set up just the figures that its text needs.
UniformPlan planOf(int semesters, int exams, std::optional<int> passWith, std::vector<std::pair<int, int>> reached,
                   std::string blockingRule = {})
{
    UniformPlan plan;
    plan.openSemesters = semesters;
    plan.openExams = exams;
    // Starts with all 31 grades out of reach; a grade that no pair covers stays that way.
    for (int grade = kBestGrade; grade <= kWorstPassingGrade; ++grade)
        plan.uniform.push_back({grade, std::nullopt});
    // Each pair: from this grade on, at least these points.
    for (const auto& [grade, points] : reached) {
        // Pairs are applied in the order given, and a later one overwrites from its grade on: {10,
        // 15} and then {15, 12} leave 15 points at grades 10 to 14 and 12 points from grade 15.
        for (UniformTarget& target : plan.uniform) {
            if (target.grade >= grade)
                target.points = points;
        }
    }
    // Taken as given and not derived from the pairs.
    plan.passWith = passWith;
    plan.blockingRule = std::move(blockingRule);
    return plan;
}

TEST(UniformPlanTextsTest, TheFormsLine)
{
    // The line names the pass and then the best grade that the student's own points reach. With 11
    // points the 12 for 1,5 are out of reach, so it stays at 2,0 with 10. With 5 points the best
    // grade is 3,4, which takes no more than the pass itself, so no grade is named.
    const UniformPlan anna = planOf(16, 5, 5, {{10, 15}, {15, 12}, {20, 10}, {25, 8}, {34, 5}});
    const struct {
        const char* name;
        UniformPlan plan;
        int ownPoints;
        std::string line;
    } cases[] = {
        {"nothing open", UniformPlan{}, 10, ""},
        {"own level reaches 2,0", anna, 10,
         "Noch offen: 16 Halbjahre und 5 Prüfungen – bestehen mit je 5 Punkten, Note 2,0 mit je 10 Punkten"},
        {"own level between two steps", anna, 11,
         "Noch offen: 16 Halbjahre und 5 Prüfungen – bestehen mit je 5 Punkten, Note 2,0 mit je 10 Punkten"},
        {"own level at the pass", anna, 5, "Noch offen: 16 Halbjahre und 5 Prüfungen – bestehen mit je 5 Punkten"},
        {"own level below the pass", anna, 3, "Noch offen: 16 Halbjahre und 5 Prüfungen – bestehen mit je 5 Punkten"},
        {"one of each, one point", planOf(1, 1, 1, {{40, 1}, {39, 7}}), 9,
         "Noch offen: 1 Halbjahr und 1 Prüfung – bestehen mit je 1 Punkt, Note 3,9 mit je 7 Punkten"},
        {"only exams", planOf(0, 2, 0, {{20, 13}, {40, 0}}), 13,
         "Noch offen: 2 Prüfungen – bestehen mit je 0 Punkten, Note 2,0 mit je 13 Punkten"},
        {"out of reach", planOf(3, 0, std::nullopt, {}, "Kein Kurs darf 0 Punkte sein !"), 10,
         "Noch offen: 3 Halbjahre – bestehen auch mit je 15 Punkten nicht möglich"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(openCellsLine(c.plan, c.ownPoints), c.line);
    }
}

TEST(UniformPlanTextsTest, TheSummaryLines)
{
    using Lines = std::vector<std::string>;
    // With nothing open the summary says so, where the form's line stays empty.
    EXPECT_EQ(planSummaryLines(UniformPlan{}), Lines{"  Plan: kein Halbjahr und keine Prüfung mehr offen"});
    // A grade is listed only where the points change: 3.9 needs 6 points like 3.8 and is skipped.
    // Grades have a decimal point here, but a comma in the form's line.
    EXPECT_EQ(planSummaryLines(planOf(16, 5, 5, {{38, 6}, {40, 5}})),
              (Lines{"  Plan: 16 Halbjahre und 5 Prüfungen offen, bestehen mit je 5 Punkten",
                     "  Plan je Note, gleiche Punkte in jedem offenen Halbjahr und jeder offenen Prüfung: 3.8 ab 6, "
                     "4.0 ab 5"}));
    // Unlike the form's line, the summary adds the blocking rule in brackets; the line for each
    // grade falls away.
    EXPECT_EQ(planSummaryLines(planOf(1, 0, std::nullopt, {}, "Kein Kurs darf 0 Punkte sein !")),
              Lines{"  Plan: 1 Halbjahr offen, Bestehen auch mit je 15 Punkten nicht möglich (Kein Kurs darf 0 "
                    "Punkte sein !)"});
}

TEST(UniformPlanTextsTest, WhatIsMissingWhileSemestersAreOpen)
{
    const ExamTargetTexts texts = planTargetTexts(planOf(16, 5, 5, {{19, 12}, {30, 8}, {40, 5}}));
    EXPECT_EQ(texts.lead, (std::vector<std::string>{"Noch offen: 16 Halbjahre und 5 Prüfungen.",
                                                    "So viele Punkte brauchen Sie mindestens, wenn Sie in jedem "
                                                    "offenen Halbjahr und jeder offenen Prüfung gleich viele Punkte "
                                                    "erreichen:"}));
    EXPECT_EQ(texts.pointsHeader, "je offenes Halbjahr und Prüfung mindestens");
    // Grades 10 to 18 have no points, so the table starts at 1,9 and has 40 - 19 + 1 = 22 rows; a
    // note says that nothing better can be reached.
    ASSERT_EQ(texts.rows.size(), 22u);
    EXPECT_EQ(texts.rows.front(), (ExamTargetRow{"1,9", "12 Punkte"}));
    EXPECT_EQ(texts.rows.back(), (ExamTargetRow{"4,0 (bestanden)", "5 Punkte"}));
    EXPECT_EQ(texts.notes,
              (std::vector<std::string>{
                  "Zum Bestehen brauchen Sie in jedem offenen Halbjahr und jeder offenen Prüfung mindestens 5 Punkte.",
                  "Eine bessere Note als 1,9 ist nicht mehr zu erreichen.",
                  "Eingebracht sind dabei die besten Grundkurs-Halbjahre, wie „Beste Wertung“ sie wählt.",
                  "Was jede offene Prüfung allein bringen muss, steht hier, sobald alle Halbjahre eingetragen sind."}));

    // With 1,0 in reach the table has all 31 rows. As no exam is open either, two notes are
    // expected instead of four, and the header speaks of semesters alone.
    const ExamTargetTexts semestersOnly = planTargetTexts(planOf(2, 0, 3, {{10, 3}}));
    EXPECT_EQ(semestersOnly.pointsHeader, "in jedem offenen Halbjahr mindestens");
    EXPECT_EQ(semestersOnly.rows.size(), 31u);
    EXPECT_EQ(semestersOnly.notes.size(), 2u);

    // Without a passWith the lead says that even 15 points are not enough, the table is empty, and
    // the blocking rule is given as the reason.
    const ExamTargetTexts hopeless =
        planTargetTexts(planOf(3, 1, std::nullopt, {}, "In den LKs müssen 80 Punkte erreicht werden!"));
    EXPECT_EQ(hopeless.lead, (std::vector<std::string>{"Noch offen: 3 Halbjahre und 1 Prüfung.",
                                                       "Bestehen ist auch mit 15 Punkten in jedem offenen Halbjahr "
                                                       "und jeder offenen Prüfung nicht möglich."}));
    EXPECT_TRUE(hopeless.rows.empty());
    EXPECT_EQ(hopeless.notes, std::vector<std::string>{"Grund: In den LKs müssen 80 Punkte erreicht werden!"});
}

TEST(UniformPlanTextsTest, WhyBestChoiceStartsWithTheForecast)
{
    // The forecast assumes the points needed to pass, whatever the student's own level: 5 in the
    // first case although ownPoints is 10. Only when no pass is possible does it fall back on
    // ownPoints, 9 in the last case. The closing sentence about exams counted with 0 points
    // belongs to plans that still have open exams.
    const struct {
        const char* name;
        UniformPlan plan;
        int ownPoints;
        int points;
        std::string note;
    } cases[] = {
        {"semesters and exams open", planOf(22, 5, 5, {{40, 5}}), 10, 5,
         "Noch fehlen die Noten von 22 Halbjahren, so ist keine zulässige Wertung möglich. Die Prognose nimmt darum "
         "in jedem offenen Halbjahr 5 Punkte an: so viele brauchen Sie mindestens zum Bestehen (siehe „Was fehlt "
         "noch?“). Gesamt und Note der Prognose zählen die offenen Prüfungen noch mit 0 Punkten."},
        {"one semester, the exams taken", planOf(1, 0, 7, {{40, 7}}), 12, 7,
         "Noch fehlt die Note eines Halbjahres, so ist keine zulässige Wertung möglich. Die Prognose nimmt darum in "
         "jedem offenen Halbjahr 7 Punkte an: so viele brauchen Sie mindestens zum Bestehen (siehe „Was fehlt "
         "noch?“)."},
        {"out of reach", planOf(3, 0, std::nullopt, {}), 9, 9,
         "Noch fehlen die Noten von 3 Halbjahren, so ist keine zulässige Wertung möglich. Bestehen ist auch mit 15 "
         "Punkten in jedem offenen Halbjahr nicht möglich; die Prognose nimmt darum den Schnitt Ihrer "
         "Grundkurs-Halbjahre an, 9 Punkte."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(plannedForecastPoints(c.plan, c.ownPoints), c.points);
        // The note spells out the number that plannedForecastPoints returns, so both must follow
        // the same choice between passWith and ownPoints.
        EXPECT_EQ(plannedForecastNote(c.plan, c.ownPoints), c.note);
    }
}

} // namespace
