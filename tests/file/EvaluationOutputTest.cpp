/*
 * Checks the evaluation of grade files from stored bytes to printed text. Example sheets go
 * through storeGradeFile, are evaluated into a GradeFileEvaluation, and come out as a JSON line, a
 * plain summary or a CSV line; writeEvaluations does this for a list of files and folders and
 * returns 1 as soon as one of them could not be evaluated. The options targets and best add
 * further parts to the output, which must leave the rest unchanged. Tests that need real files
 * write them into a folder of their own.
 */
#include "file/EvaluationOutput.h"

#include "core/BestCountedChoice.h"
#include "core/EvaluationJson.h"
#include "core/EvaluationSummary.h"
#include "core/StudentCsv.h"
#include "file/EvaluateGradeFile.h"
#include "file/GradeFile.h"
#include "tests/support/ExampleSheets.h"
#include "tests/support/SheetFixtures.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// Googletest builds a new object for each test, so folder and error stream start afresh each time.
class EvaluationOutputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Named after the test: ctest runs each test in its own process, side by side, and under
        // the sanitizers every process puts the fixture at the same address.
        m_folder = std::filesystem::path(::testing::TempDir()) /
                   (std::string("zensio-evaluate-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_folder);
    }
    // Also takes subfolders that a test has created.
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    // Writes in binary mode so that no byte is changed as a line ending. The temporary stream
    // closes at the end of its statement, so the file is complete when its path is returned. A
    // subfolder in the name must already exist.
    std::string write(const std::string& name, const std::string& bytes)
    {
        const std::filesystem::path path = m_folder / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    std::filesystem::path m_folder;
    // Takes the error output where a test does not look at it; the test that compares error texts
    // has streams of its own.
    std::ostringstream m_err;
};

TEST_F(EvaluationOutputTest, JsonLineOfAFailedStudent)
{
    // The bytes come straight from memory, and the name is only a label. The numbers hang
    // together: 16 + 12 + 36 + 40 + 32 = 136 for the exams, 26 + 26 = 52 and 30 + 28 = 58 give the
    // LK block of 110, and 110 + 215 + 136 = 461. "ok" means that the file could be read, not that
    // the student passed.
    const GradeFileEvaluation evaluation = evaluateGradeFileBytes("ben.zsn", storeGradeFile(benSchmidtFailed()));
    EXPECT_EQ(evaluationJson(evaluation),
              "{\"file\": \"ben.zsn\", \"ok\": true, \"notices\": [], \"weightedExam\": [16, 12, 36, 40, 32], "
              "\"examBlock\": 136, \"lk\": [26, 30, 26, 28, 52, 58, 110], \"gkCount\": 24, \"gkSum\": 215, "
              "\"total\": 461, \"grade\": \"3.10\", \"passed\": false, "
              "\"resultText\": \"Das Abitur ist nicht bestanden!\", "
              "\"messages\": [\"Eine LK Prüfung muss über 5 Punkten sein !\"]}");
}

TEST_F(EvaluationOutputTest, RecordOfAReadableAndAnUnreadableFile)
{
    const std::string benPath = write("ben.zsn", storeGradeFile(benSchmidtFailed()));
    const GradeFileEvaluation ben = evaluateGradeFile(benPath);
    EXPECT_TRUE(ben.readable);
    EXPECT_EQ(ben.path, benPath);
    EXPECT_EQ(ben.fileName, "ben.zsn");
    EXPECT_EQ(ben.studentName, benSchmidtFailed().studentName);
    EXPECT_EQ(ben.lkBlock(), 110);
    EXPECT_EQ(ben.gkCount, 24);
    EXPECT_EQ(ben.gkSum, 215);
    EXPECT_EQ(ben.examBlock, 136);
    EXPECT_EQ(ben.total, 461);
    EXPECT_EQ(ben.grade, "3.10");
    EXPECT_FALSE(ben.passed);
    // True for a sheet that was read but not passed, and below also for a file that could not be
    // read.
    EXPECT_TRUE(ben.failing());
    EXPECT_EQ(ben.messages, std::vector<std::string>{"Eine LK Prüfung muss über 5 Punkten sein !"});

    // This file is never written, so opening it fails. The record still carries path and name, so
    // the output can say which file is meant.
    const std::string missingPath = (m_folder / "fehlt.zsn").string();
    const GradeFileEvaluation missing = evaluateGradeFile(missingPath);
    EXPECT_FALSE(missing.readable);
    EXPECT_TRUE(missing.failing());
    EXPECT_EQ(missing.path, missingPath);
    EXPECT_EQ(missing.fileName, "fehlt.zsn");
    EXPECT_EQ(missing.error, kOpenFailedText);
}

TEST_F(EvaluationOutputTest, RetiredCourseGivesItsNotice)
{
    // A course that is no longer offered does not make the file unreadable or the result worse; it
    // only adds a notice with the code found in the file.
    const GradeFileEvaluation evaluation =
        evaluateGradeFileBytes("clara.zsn", storeGradeFile(claraWeissRetiredCourse()));
    ASSERT_TRUE(evaluation.readable);
    EXPECT_TRUE(evaluation.passed);
    EXPECT_EQ(evaluation.resultText, "Das Abitur ist bestanden!");
    // Stops the test here if the list is empty, before its first entry is read.
    ASSERT_EQ(evaluation.notices.size(), 1u);
    EXPECT_NE(evaluation.notices[0].find("SZENISCHES_INTERPRTIEREN"), std::string::npos);
}

TEST_F(EvaluationOutputTest, ZeroByteFileIsAnEmptySheet)
{
    // No bytes at all count as a sheet without entries, unlike a file that is cut off in the
    // middle, which is an error. The grade is then the text 0.00.
    const GradeFileEvaluation evaluation = evaluateGradeFileBytes("leer.zsn", "");
    ASSERT_TRUE(evaluation.readable);
    EXPECT_FALSE(evaluation.passed);
    EXPECT_EQ(evaluation.gkCount, 0);
    EXPECT_EQ(evaluation.total, 0);
    EXPECT_EQ(evaluation.grade, "0.00");
}

TEST_F(EvaluationOutputTest, DuplicateMessagesStayInTheSortedList)
{
    CNotenblatt sheet = annaBergerPassed();
    const int sport = sheet.rowOf("Sport");
    const int reli = sheet.rowOf("Reli");
    sheet.row(reli).cell(1).setCounted(0);
    sheet.row(reli).cell(2).setCounted(0);
    // Both Sport semesters get 16, which stands for Attest, and a tick. That gives two equal
    // messages, and the list has to keep both.
    for (int q : {0, 1}) {
        sheet.row(sport).cell(q).writePoints(16);
        sheet.row(sport).cell(q).setCounted(1);
    }
    const GradeFileEvaluation evaluation = evaluateGradeFileBytes("attest.zsn", storeGradeFile(sheet));
    EXPECT_EQ(evaluation.messages,
              (std::vector<std::string>{"Sie haben zu wenig GKS eingebracht, bitte wählen sie 24!",
                                        "Sport Kurse mit Attest können nicht eingebracht werden!",
                                        "Sport Kurse mit Attest können nicht eingebracht werden!"}));
}

TEST_F(EvaluationOutputTest, UnreadableFilesAreReportedAndTheOthersStillEvaluated)
{
    const std::string good = write("gut.zsn", storeGradeFile(annaBergerPassed()));
    // The first 900 bytes are the start of a valid file, so it opens but breaks off while being
    // read. That leads to the format error, not to the error for opening.
    const std::string cut = write("abgeschnitten.zsn", storeGradeFile(annaBergerPassed()).substr(0, 900));
    const std::string missing = (m_folder / "fehlt.zsn").string();
    const std::string folder = m_folder.string();
    // Inside the folder, a folder named like a grade file is one more unreadable file.
    std::filesystem::create_directory(m_folder / "ordner.zsn");

    std::ostringstream out;
    // The result is 1 because of the unreadable files, but the readable one between them must
    // still get its line.
    EXPECT_EQ(writeEvaluations({cut, good, missing, folder}, {.json = true}, out, m_err), 1);
    std::istringstream lines(out.str());
    std::string line;
    std::vector<std::string> all;
    while (std::getline(lines, line))
        all.push_back(line);
    // Three lines for the files named directly and three for the folder's contents: the cut file,
    // the good one and the folder ordner.zsn.
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(all[0], "{\"file\": \"" + cut + "\", \"ok\": false, \"error\": \"Unerwartetes Dateiformat.\"}");
    EXPECT_NE(all[1].find("\"passed\": true"), std::string::npos);
    EXPECT_EQ(all[2],
              "{\"file\": \"" + missing + "\", \"ok\": false, \"error\": \"Fehler beim Öffnen des Dokuments.\"}");
    // The folder stands for its grade files in name order.
    EXPECT_EQ(all[3], all[0]);
    EXPECT_EQ(all[4], all[1]);
    EXPECT_EQ(all[5], "{\"file\": \"" + (m_folder / "ordner.zsn").string() +
                          "\", \"ok\": false, \"error\": \"Fehler beim Öffnen des Dokuments.\"}");
}

TEST_F(EvaluationOutputTest, PlainSummaryNamesTheStudentAndTheVerdict)
{
    const std::string file = write("ben.zsn", storeGradeFile(benSchmidtFailed()));
    std::ostringstream out;
    // Returns 0 although the student failed: the result tells whether the files could be
    // evaluated, not how the students did.
    EXPECT_EQ(writeEvaluations({file}, {}, out, m_err), 0);
    const std::string summary = out.str();
    for (const char* expected :
         {"Ben Schmidt, Klasse BG 13b", "Summe 136 (min. 100)", "Summe 110 (min. 80)",
          "24 von 24 eingebracht, Punktesumme 215 (min. 120)", "Gesamt: 461 Punkte (min. 300), Durchschnittsnote 3.10",
          "Das Abitur ist nicht bestanden!", "- Eine LK Prüfung muss über 5 Punkten sein !"})
        EXPECT_NE(summary.find(expected), std::string::npos) << expected;
}

// A crafted name must neither steer the terminal nor split the summary's lines.
TEST_F(EvaluationOutputTest, PlainSummaryShowsControlCharactersAsPlaceholders)
{
    // The name carries escape sequences, a bell, DEL and U+009B, which is a control character of
    // two bytes in UTF-8. The literal is split after \x9b because the following 1 would otherwise
    // be read as part of the hex number.
    CNotenblatt sheet = benSchmidtFailed();
    sheet.studentName = "Ben\x1b]0;Titel\x07\x1b[2J\x7f\xc2\x9b"
                        "1mX\xc3\xa4";
    sheet.className = "BG\n13b";
    const std::string summary =
        evaluationSummary(evaluateGradeFileBytes("ben\x1b[31m\nrot.zsn", storeGradeFile(sheet)));
    // Had a line feed from one of the names survived, the cut would fall too early and the
    // comparison fail. The two bytes of U+009B give one placeholder, and the ä stays.
    const std::string firstLine = summary.substr(0, summary.find('\n'));
    const std::string placeholder = "\xEF\xBF\xBD";
    EXPECT_EQ(firstLine, "ben" + placeholder + "[31m" + placeholder + "rot.zsn: Ben" + placeholder + "]0;Titel" +
                             placeholder + placeholder + "[2J" + placeholder + placeholder + "1mX\xc3\xa4, Klasse BG" +
                             placeholder + "13b");
    // Only the summary's own line feeds may remain below 0x20. The cast matters where char is
    // signed, since the bytes of umlauts would then be negative and fail the comparison.
    for (char c : summary)
        EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << static_cast<int>(c);

    GradeFileEvaluation unreadable;
    // FF cannot occur in UTF-8 and gets a placeholder of its own, as does the escape character
    // after it.
    unreadable.path = "a\xff\x1b.zsn";
    unreadable.error = "Fehler beim Öffnen des Dokuments.";
    EXPECT_EQ(evaluationSummary(unreadable),
              "a" + placeholder + placeholder + ".zsn: Fehler beim Öffnen des Dokuments.\n");
}

TEST_F(EvaluationOutputTest, FileNamesAreEscapedInJson)
{
    GradeFileEvaluation evaluation;
    evaluation.path = "a\"b\\c\n\x01\xFF.zsn";
    evaluation.error = "Unerwartetes Dateiformat.";
    EXPECT_EQ(evaluationJson(evaluation), "{\"file\": \"a\\\"b\\\\c\\n\\u0001\xEF\xBF\xBD.zsn\", \"ok\": false, "
                                          "\"error\": \"Unerwartetes Dateiformat.\"}");
}

// The passing sheet with both oral exams still to come: 520 points plus 8 for each point in them.
CNotenblatt bothOralsOpen()
{
    CNotenblatt sheet = passingSheet();
    // Index 3 and 4 are exam subjects 4 and 5. A space means that there is no result yet.
    sheet.oralExam[3] = " ";
    sheet.oralExam[4] = " ";
    return sheet;
}

TEST_F(EvaluationOutputTest, JsonTargetsFollowTheMessages)
{
    const EvaluateOptions targets{.targets = true};
    const std::string ben =
        evaluationJson(evaluateGradeFileBytes("ben.zsn", storeGradeFile(benSchmidtFailed()), targets));
    const std::string withoutTargets =
        evaluationJson(evaluateGradeFileBytes("ben.zsn", storeGradeFile(benSchmidtFailed())));
    // The targets go in as the last member of the object, so the line must match the plain one up
    // to its closing brace. Ben has not passed, so there is no next grade to reach, and in exam 3
    // no additional oral result would let him pass.
    EXPECT_EQ(ben,
              withoutTargets.substr(0, withoutTargets.size() - 1) +
                  ", \"targets\": {\"open\": 0, \"toNextGrade\": null, \"uniform\": [], \"oral\": ["
                  "{\"exam\": 1, \"pass\": 7, \"nextGrade\": null}, {\"exam\": 2, \"pass\": 9, \"nextGrade\": null}, "
                  "{\"exam\": 3, \"pass\": null, \"nextGrade\": null}], \"plan\": {\"openSemesters\": 0, "
                  "\"openExams\": 0, \"uniform\": [], \"passWith\": null}}}");

    // With 14 points in both exams the total is 520 + 8 * 14 = 632, enough for 2.1. Even 15 points
    // give only 640, so 2.0 and better have null.
    const std::string open =
        evaluationJson(evaluateGradeFileBytes("offen.zsn", storeGradeFile(bothOralsOpen()), targets));
    for (const char* part :
         {"\"targets\": {\"open\": 2, \"toNextGrade\": null, \"uniform\": [{\"grade\": \"1.0\", \"points\": null}, ",
          "{\"grade\": \"2.0\", \"points\": null}, {\"grade\": \"2.1\", \"points\": 14}, ",
          "{\"grade\": \"4.0\", \"points\": 1}], \"oral\": [{\"exam\": 1, \"pass\": null, \"nextGrade\": null}"})
        EXPECT_NE(open.find(part), std::string::npos) << part;

    // Anna stands at 640 points, and 2.0 starts at 643.
    const std::string anna =
        evaluationJson(evaluateGradeFileBytes("anna.zsn", storeGradeFile(annaBergerPassed()), targets));
    EXPECT_NE(anna.find("\"toNextGrade\": 3, "), std::string::npos);
}

TEST_F(EvaluationOutputTest, PlainSummaryHasALineForEachTarget)
{
    // The lines are fragments looked for anywhere in the summary. Some end within a line, so that
    // a long list of grades need not be written out in full.
    const struct {
        const char* name;
        CNotenblatt sheet;
        std::vector<std::string> lines;
    } cases[] = {
        {"failed",
         benSchmidtFailed(),
         {"  Offene Prüfungen: 0\n", "  Nächste Note: keine, noch nicht bestanden\n",
          "  Punkte je offene Prüfung: keine Prüfung offen\n",
          "  Mündliche Zusatzprüfung im 1. Prüfungsfach: zum Bestehen mindestens 7 Punkte\n",
          "  Mündliche Zusatzprüfung im 3. Prüfungsfach: reicht nicht zum Bestehen\n"}},
        {"passed", annaBergerPassed(), {"  Nächste Note: 2.0 mit 3 Punkten mehr\n"}},
        {"two open",
         bothOralsOpen(),
         {"  Offene Prüfungen: 2 (Prüfungsfach 4, 5)\n", "  Punkte je offene Prüfung: 2.1 ab 14, 2.2 ab 11, 2.3 ab 9, ",
          ", 4.0 ab 1\n"}},
        {"cannot pass",
         [] {
             // Built in place so that the table stays in one piece. Four LK semesters at 2 points
             // break the rule of at least 6 above the limit, whatever the two open exams bring.
             CNotenblatt sheet = bothOralsOpen();
             sheet.row(0).writeAllPoints(2);
             return sheet;
         }(),
         {"  Punkte je offene Prüfung: Bestehen nicht mehr möglich (Es müssen mindestens 6 LKs über 5 Punkten sein "
          "!)\n"}},
        // Every exam result fails while semesters are blank: the plan answers instead.
        {"in the middle of the course",
         annaBergerInQ2(),
         {"  Punkte je offene Prüfung: erst wenn alle Halbjahre eingetragen sind, bis dahin siehe Plan\n",
          "  Plan: 22 Halbjahre und 5 Prüfungen offen, bestehen mit je 5 Punkten\n",
          "  Plan je Note, gleiche Punkte in jedem offenen Halbjahr und jeder offenen Prüfung: 1.1 ab 15, 1.3 ab 14, ",
          ", 3.3 ab 5\n"}},
        {"nothing open", annaBergerPassed(), {"  Plan: kein Halbjahr und keine Prüfung mehr offen\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case overwrites the same file.
        const std::string file = write("blatt.zsn", storeGradeFile(c.sheet));
        std::ostringstream withTargets;
        EXPECT_EQ(writeEvaluations({file}, {.targets = true}, withTargets, m_err), 0);
        for (const std::string& line : c.lines)
            EXPECT_NE(withTargets.str().find(line), std::string::npos) << line;
        std::ostringstream plain;
        EXPECT_EQ(writeEvaluations({file}, {}, plain, m_err), 0);
        // The plain summary must be the beginning of the one with targets, so the option only adds
        // lines at the end.
        EXPECT_EQ(withTargets.str().substr(0, plain.str().size()), plain.str());
        EXPECT_EQ(plain.str().find("Offene Prüfungen"), std::string::npos);
    }
}

// Takes the sheet by value, so the caller's stays as it is. Q3 and Q4 lose their points in each
// row, but their ticks are not touched here.
CNotenblatt inTheMiddleOfTheCourse(CNotenblatt sheet)
{
    for (CFach& row : sheet.rows) {
        row.cell(2).writePoints(CHalbjahr::kNoGrade);
        row.cell(3).writePoints(CHalbjahr::kNoGrade);
    }
    return sheet;
}

TEST_F(EvaluationOutputTest, JsonAddsTheBestChoiceOnlyWhenAskedFor)
{
    const std::string bytes = storeGradeFile(annaBergerPassed());
    const std::string plain = evaluationJson(evaluateGradeFileBytes("anna.zsn", bytes));
    const std::string best = evaluationJson(evaluateGradeFileBytes("anna.zsn", bytes, {.best = true}));
    EXPECT_EQ(plain.find("\"best\""), std::string::npos);
    // The last character is left out because the added part goes in before the closing brace. The
    // offsets below rely on this match, so the test stops here if it fails.
    ASSERT_EQ(best.substr(0, plain.size() - 1), plain.substr(0, plain.size() - 1)) << "the rest stays as it was";
    const std::string bestStart = ", \"best\": {\"possible\": true, \"gkSum\": 255, \"gkCount\": 24, \"total\": 645, "
                                  "\"grade\": \"2.00\", \"passed\": true, \"counted\": [[2, 0], [2, 1], [2, 2]";
    EXPECT_EQ(best.substr(plain.size() - 1, bestStart.size()), bestStart);
    EXPECT_NE(best.find("\"changed\": [["), std::string::npos);
    // The two brackets end the last pair and the list of changes, the two braces the best choice
    // and the whole line.
    EXPECT_EQ(best.substr(best.size() - 4), "]]}}");

    // With half the semesters blank no set of ticks meets the rules. The result then lists the
    // unmet rules in place of sums and ticks, and comparing up to the end of the line shows that
    // nothing else follows.
    const std::string impossible = evaluationJson(evaluateGradeFileBytes(
        "mitte.zsn", storeGradeFile(inTheMiddleOfTheCourse(benSchmidtFailed())), {.best = true}));
    EXPECT_EQ(impossible.substr(impossible.find(", \"best\"")),
              ", \"best\": {\"possible\": false, \"unmet\": [\"Nur 6 Kurse (davon max. 2 LKs) dürfen unter 5 Punkte "
              "sein!\", \"In den GKs müssen 120 Punkte erreicht werden!\"]}}");
}

TEST_F(EvaluationOutputTest, PlainSummaryGivesTheGainOfTheBestChoice)
{
    CNotenblatt best = annaBergerPassed();
    // Ticks the best choice on the sheet itself, so evaluating it again can find no further gain.
    applyCountedChoice(bestCountedChoice(best), best);
    // The gain is measured against the present ticks: 640 + 5 = 645. In the forecast, 10 assumed
    // points stand in for the blank semesters, so the sheet that allows no choice in the case
    // before does allow one here.
    const struct {
        const char* name;
        CNotenblatt sheet;
        EvaluateOptions request;
        std::string line;
    } cases[] = {
        {"not asked for", annaBergerPassed(), EvaluateOptions{}, ""},
        {"a gain", annaBergerPassed(), EvaluateOptions{.best = true},
         "  Beste Wertung: +5 Punkte (GK-Block 255, Gesamt 645, Note 2.00)\n"},
        {"already best", best, EvaluateOptions{.best = true},
         "  Beste Wertung: Die eingebrachten Halbjahre sind bereits die beste Wahl.\n"},
        {"not possible", inTheMiddleOfTheCourse(annaBergerPassed()), EvaluateOptions{.best = true},
         "  Beste Wertung: nicht möglich (Nur 6 Kurse (davon max. 2 LKs) dürfen unter 5 Punkte sein!)\n"},
        {"forecast", inTheMiddleOfTheCourse(annaBergerPassed()), EvaluateOptions{.best = true, .assumedPoints = 10},
         "  Beste Wertung (Prognose mit 10 Punkten): +6 Punkte (GK-Block 243, Gesamt 621, Note 2.20)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string summary =
            evaluationSummary(evaluateGradeFileBytes("anna.zsn", storeGradeFile(c.sheet), c.request));
        // Compares from the best choice to the end of the summary, so that line must also be the
        // last one. Where it is missing, the empty text stands for it.
        const std::size_t at = summary.find("  Beste Wertung");
        EXPECT_EQ(at == std::string::npos ? "" : summary.substr(at), c.line);
    }
}

// The overview's column: the gain of the best choice, or nothing where no choice can be made.
TEST_F(EvaluationOutputTest, GainOfTheBestChoiceForTheOverview)
{
    CNotenblatt better = passingSheet();
    // The passing sheet has 10 points in the semesters these two can replace, so the gain is (15 -
    // 10) + (12 - 10) = 7.
    better.row(passing::kSport).cell(0).writePoints(15);
    better.row(passing::kSport).cell(1).writePoints(12);
    CNotenblatt withoutCourseSelection = better;
    withoutCourseSelection.row(0).setCode("NB");
    const struct {
        const char* name;
        CNotenblatt sheet;
        EvaluateOptions options;
        // Zero and nothing are different answers: zero means the ticks cannot be improved, nothing
        // means there was no choice to compare with or none was asked for.
        std::optional<int> gain;
    } cases[] = {
        {"a gain", better, {.best = true}, 7},
        {"already best", passingSheet(), {.best = true}, 0},
        {"not asked for", better, {}, std::nullopt},
        {"no ticks meet the rules", inTheMiddleOfTheCourse(passingSheet()), {.best = true}, std::nullopt},
        {"no course selection", withoutCourseSelection, {.best = true}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(evaluateGradeFileBytes("blatt.zsn", storeGradeFile(c.sheet), c.options).bestGain(), c.gain);
    }
}

TEST_F(EvaluationOutputTest, CsvOfAFolderHasTheHeaderAndOneLinePerFileInNameOrder)
{
    // Ben is written before Anna, so the order of the lines has to come from the names. The text
    // file must not appear at all, and the broken grade file makes the result 1.
    write("b-ben.zsn", storeGradeFile(benSchmidtFailed()));
    write("a-anna.zsn", storeGradeFile(annaBergerPassed()));
    write("c-kaputt.zsn", "kein Notenblatt");
    write("notiz.txt", "");
    EvaluateOptions options;
    options.csv = true;
    std::ostringstream out;
    EXPECT_EQ(writeEvaluations({m_folder.string()}, options, out, m_err), 1);

    std::vector<std::string> lines;
    const std::string text = out.str();
    // Splits at CR LF and drops a rest without one; the check of the text's end below makes sure
    // that there is no such rest.
    for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    ASSERT_EQ(lines.size(), 4u) << text;
    EXPECT_TRUE(text.ends_with("\r\n"));
    EXPECT_EQ(lines[0], "Datei;Name;Klasse;LK-Block;GK-Anzahl;GK-Block;Prüfungsblock;Gesamt;Note;Ergebnis;Meldungen");
    EXPECT_TRUE(lines[1].starts_with("a-anna.zsn;Anna Berger;")) << lines[1];
    // The grade has a decimal comma here, unlike the 3.10 in JSON, which is why the columns are
    // separated by semicolons.
    EXPECT_EQ(lines[2], "b-ben.zsn;Ben Schmidt;" + benSchmidtFailed().className +
                            ";110;24;215;136;461;3,10;Das Abitur ist nicht bestanden!;"
                            "Eine LK Prüfung muss über 5 Punkten sein !");
    // The columns from Name to Note stay empty for an unreadable file. The error text can then
    // stand under Ergebnis, and the last column is empty too.
    EXPECT_TRUE(lines[3].starts_with("c-kaputt.zsn;;;;;;;;;")) << lines[3];
    EXPECT_TRUE(lines[3].ends_with(";")) << lines[3];
}

TEST_F(EvaluationOutputTest, FolderGivesTheSameLinesAsItsFilesNamedOneByOne)
{
    const std::string anna = write("anna.zsn", storeGradeFile(annaBergerPassed()));
    const std::string ben = write("ben.zsn", storeGradeFile(benSchmidtFailed()));
    // Both files are named in alphabetical order, since that is the order in which the folder
    // delivers them.
    for (const bool json : {false, true}) {
        EvaluateOptions options;
        options.json = json;
        std::ostringstream byFolder, byFiles;
        EXPECT_EQ(writeEvaluations({m_folder.string()}, options, byFolder, m_err), 0);
        EXPECT_EQ(writeEvaluations({anna, ben}, options, byFiles, m_err), 0);
        EXPECT_EQ(byFolder.str(), byFiles.str());
    }
}

// An empty folder used to print nothing and succeed, as if the year had been evaluated.
TEST_F(EvaluationOutputTest, FolderWithoutGradeFilesIsNamedAndFails)
{
    std::filesystem::create_directories(m_folder / "leer");
    // The folder is not empty on disk but holds no grade file, which has to count as the same
    // case.
    write("leer/notiz.txt", "");
    const std::string empty = (m_folder / "leer").string();
    const std::string anna = write("anna.zsn", storeGradeFile(annaBergerPassed()));
    const struct {
        const char* name;
        EvaluateOptions options;
        std::string output;
    } cases[] = {
        {"plain", {}, ""},
        {"json", {.json = true}, ""},
        {"csv", {.csv = true}, studentCsvHeader()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream out, err, withFile, withFileErr, fileAlone, fileAloneErr;
        EXPECT_EQ(writeEvaluations({empty}, c.options, out, err), 1);
        // With CSV the header is still printed, so the output remains a valid table without rows.
        EXPECT_EQ(out.str(), c.output);
        EXPECT_EQ(err.str(), "zensio: Keine .zsn-Dateien in \"" + empty + "\".\n");
        // The other arguments are still evaluated, as without the folder.
        EXPECT_EQ(writeEvaluations({empty, anna}, c.options, withFile, withFileErr), 1);
        // The file alone gives 0, so the 1 before it comes from the folder. The equal outputs also
        // show that the CSV header is printed once, not again for each argument.
        EXPECT_EQ(writeEvaluations({anna}, c.options, fileAlone, fileAloneErr), 0);
        EXPECT_EQ(withFile.str(), fileAlone.str());
        EXPECT_EQ(withFileErr.str(), err.str());
        EXPECT_EQ(fileAloneErr.str(), "");
    }
}

} // namespace
