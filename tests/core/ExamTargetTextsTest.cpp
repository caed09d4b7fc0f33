/*
 * Checks the German sentences and the table rows that are made from computed exam targets. Each
 * sheet goes through examTargets first, and the result is passed to examTargetTexts together with
 * the same sheet, which supplies details such as the subject codes. The lead lines, the notes and
 * the rows are then looked at separately. Expected texts are compared literally, so a change of
 * wording, decimal comma or singular form has to be made here too.
 */
#include "core/ExamTargetTexts.h"

#include "tests/support/ExampleSheets.h"
#include "tests/support/SheetFixtures.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// The change runs on a private copy of the passing sheet, so a case states only what differs from
// it and cannot affect another case.
CNotenblatt passingWith(const std::function<void(CNotenblatt&)>& change)
{
    CNotenblatt sheet = passingSheet();
    change(sheet);
    return sheet;
}

bool holds(const std::vector<std::string>& lines, const std::string& line)
{
    // Whole lines are compared, so a sentence that merely contains the expected text does not
    // count.
    return std::ranges::find(lines, line) != lines.end();
}

TEST(ExamTargetTextsTest, SentencesForEachSituation)
{
    const struct {
        const char* name;
        CNotenblatt sheet;
        std::vector<std::string> lead;
        std::vector<std::string> notes;
    } cases[] = {
        {"two open",
         passingWith([](CNotenblatt& s) {
             // The blanks for exams 1 to 3 do not make those exams open, because their written
             // results are entered; only exams 4 and 5 are reported.
             s.oralExam = {" ", " ", " ", " ", " "};
         }),
         {"Noch offen sind 2 Prüfungen: 4. Prüfungsfach (Ge) und 5. Prüfungsfach (Eng).",
          "So viele Punkte brauchen Sie mindestens, wenn Sie in jeder offenen Prüfung gleich viele Punkte "
          "erreichen:"},
         {"Zum Bestehen brauchen Sie in jeder offenen Prüfung mindestens 1 Punkt.",
          "Eine bessere Note als 2,1 ist nicht mehr zu erreichen."}},
        {"one open",
         passingWith([](CNotenblatt& s) { s.writtenExam[2] = " "; }),
         {"Noch offen ist die Prüfung im 3. Prüfungsfach (Mat)."},
         {}},
        {"no course chosen yet",
         [] {
             // A default sheet has no course codes for the exam subjects, so the sentence names
             // them without the code in brackets.
             CNotenblatt sheet;
             sheet.writtenExam.fill(" ");
             sheet.oralExam.fill(" ");
             return sheet;
         }(),
         {"Noch offen sind 5 Prüfungen: 1. Prüfungsfach, 2. Prüfungsfach, 3. Prüfungsfach, 4. Prüfungsfach und 5. "
          "Prüfungsfach.",
          "Bestehen ist mit den offenen Prüfungen nicht mehr möglich, auch nicht mit 15 Punkten in jeder."},
         {"Grund: Sie haben zu wenig GKS eingebracht, bitte wählen sie 24!"}},
        {"passed",
         annaBergerPassed(),
         {"Alle Prüfungen sind eingetragen, die Durchschnittsnote ist 2,1.", "Noch 3 Punkte bis zur Note 2,0."},
         {"Mündliche Zusatzprüfung im 1. Prüfungsfach (Deu): ab 14 Punkten wird die Note besser.",
          "Mündliche Zusatzprüfung im 2. Prüfungsfach (PI): ab 12 Punkten wird die Note besser.",
          "Die mündliche Zusatzprüfung zählt ein Drittel der Prüfung und kann das Ergebnis auch senken."}},
        {"no oral improves",
         passingSheet(),
         {"Noch 7 Punkte bis zur Note 2,2."},
         {"Mündliche Zusatzprüfung im 1. Prüfungsfach (Deu): eine bessere Note ist damit nicht zu erreichen."}},
        {"one point short",
         passingWith([](CNotenblatt& s) {
             // The oral of 11 adds 4 points and the course 2, which lifts 600 to 606. Grade 2.2
             // starts at 607, so the text must use the singular "Punkt".
             s.oralExam[4] = "11";
             s.row(2).cell(0).writePoints(12);
         }),
         {"Noch 1 Punkt bis zur Note 2,2."},
         {}},
        {"failed, an oral helps",
         benSchmidtFailed(),
         {"Alle Prüfungen sind eingetragen, das Abitur ist so nicht bestanden."},
         {"Mündliche Zusatzprüfung im 1. Prüfungsfach (Mat): mit mindestens 7 Punkten ist das Abitur bestanden.",
          "Mündliche Zusatzprüfung im 3. Prüfungsfach (Deu): damit allein ist das Abitur nicht zu bestehen."}},
        {"failed for good",
         passingWith([](CNotenblatt& s) {
             s.row(0).writeAllPoints(2);
             s.row(1).writeAllPoints(2);
         }),
         {},
         {"Bestehen ist auch mit einer mündlichen Zusatzprüfung nicht mehr möglich.",
          "Grund: Es müssen mindestens 6 LKs über 5 Punkten sein !"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ExamTargetTexts texts = examTargetTexts(examTargets(c.sheet), c.sheet);
        // Only the listed lines are looked for. Extra lines and a different order go unnoticed,
        // and an empty list, as in "failed for good", checks nothing.
        for (const std::string& line : c.lead)
            EXPECT_TRUE(holds(texts.lead, line)) << line;
        for (const std::string& line : c.notes)
            EXPECT_TRUE(holds(texts.notes, line)) << line;
    }
}

TEST(ExamTargetTextsTest, TableRunsFromTheBestGradeToThePass)
{
    CNotenblatt sheet = passingSheet();
    sheet.oralExam[3] = " ";
    sheet.oralExam[4] = " ";
    const ExamTargetTexts texts = examTargetTexts(examTargets(sheet), sheet);
    // 520 + 8p points: 2.1 needs 14, 2.3 needs 9, the pass 1 point.
    ASSERT_EQ(texts.rows.size(), 20u);
    // The table starts at 2.1 because 15 points in both exams give 640, and 2.0 needs 643. From
    // 2.1 to 4.0 there are 20 grades, one row each.
    EXPECT_EQ(texts.rows.front(), (ExamTargetRow{"2,1", "14 Punkte"}));
    EXPECT_EQ(texts.rows[2], (ExamTargetRow{"2,3", "9 Punkte"}));
    EXPECT_EQ(texts.rows.back(), (ExamTargetRow{"4,0 (bestanden)", "1 Punkt"}));

    CNotenblatt unreachable = sheet;
    // Only the four LK semesters of row 1 keep their 10 points, while the pass rule asks for six,
    // so no exam result can help and no row remains.
    unreachable.row(0).writeAllPoints(2);
    EXPECT_TRUE(examTargetTexts(examTargets(unreachable), unreachable).rows.empty());
    EXPECT_TRUE(examTargetTexts(examTargets(passingSheet()), passingSheet()).rows.empty());
}

} // namespace
