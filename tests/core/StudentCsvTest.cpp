/*
 * Checks how an evaluated grade file becomes one line of a semicolon-separated table. Texts pass
 * through three steps on the way: control characters and undecodable bytes are replaced, a leading
 * formula sign gets an apostrophe, and the field is quoted where its content requires it. The
 * tests take csvField and withoutFormula alone first, then whole lines from studentCsvLine, where
 * the steps meet.
 */
#include "core/StudentCsv.h"

#include "core/SheetEvaluation.h"

#include <gtest/gtest.h>

namespace
{

TEST(StudentCsvTest, FieldIsQuotedOnlyWhenItMustBe)
{
    // The separator is the semicolon, so a comma needs no quotes. A semicolon, a double quote, a
    // line feed or a carriage return does, and a double quote inside is doubled.
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {"", ""},
        {"Anna Berger", "Anna Berger"},
        {"Weiß, Clara", "Weiß, Clara"},
        {"13a;13b", "\"13a;13b\""},
        {"Der \"Kleine\"", "\"Der \"\"Kleine\"\"\""},
        {"zwei\nZeilen", "\"zwei\nZeilen\""},
        {"Wagen\rRücklauf", "\"Wagen\rRücklauf\""},
        {"'einfach'", "'einfach'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(csvField(c.text), c.field) << c.text;
}

TEST(StudentCsvTest, LinesOfAReadableAndAnUnreadableFile)
{
    GradeFileEvaluation row;
    row.fileName = "ben.zsn";
    row.readable = true;
    row.studentName = "Ben Schmidt";
    row.className = "BG 13;b";
    row.lk[kLkBlockTotal] = 110;
    row.gkCount = 24;
    row.gkSum = 215;
    row.examBlock = 136;
    row.total = 461;
    row.grade = "3.10";
    row.resultText = kFailedText;
    // The messages share the last field, joined by " | "; the quotes in the second one force
    // quotes around the whole field.
    row.messages = {"Erste Meldung", "Zweite \"Meldung\""};

    EXPECT_EQ(studentCsvHeader(),
              "Datei;Name;Klasse;LK-Block;GK-Anzahl;GK-Block;Prüfungsblock;Gesamt;Note;Ergebnis;Meldungen\r\n");
    EXPECT_EQ(studentCsvLine(row), "ben.zsn;Ben Schmidt;\"BG 13;b\";110;24;215;136;461;3,10;"
                                   "Das Abitur ist nicht bestanden!;\"Erste Meldung | Zweite \"\"Meldung\"\"\"\r\n");
    // The year overview's export leaves the grade of a failed sheet out, as the window does.
    EXPECT_EQ(studentCsvLine(row, FailedGrade::Left), "ben.zsn;Ben Schmidt;\"BG 13;b\";110;24;215;136;461;;"
                                                      "Das Abitur ist nicht bestanden!;\"Erste Meldung | Zweite "
                                                      "\"\"Meldung\"\"\"\r\n");
    row.passed = true;
    // resultText still holds the failed text, so this also shows that the passed flag decides
    // whether the grade is left out.
    EXPECT_EQ(studentCsvLine(row, FailedGrade::Left), studentCsvLine(row));
    GradeFileEvaluation unreadable;
    unreadable.fileName = "kaputt.zsn";
    unreadable.error = "Unerwartetes Dateiformat.";
    // The line keeps its eleven columns: the error stands in the tenth, "Ergebnis", and the
    // figures stay empty instead of showing 0.
    EXPECT_EQ(studentCsvLine(unreadable), "kaputt.zsn;;;;;;;;;Unerwartetes Dateiformat.;\r\n");
}

TEST(StudentCsvTest, TextThatASpreadsheetWouldRunStaysText)
{
    // Only the first character matters: "Anna = Berger" stays as it is.
    const struct {
        const char* text;
        const char* cell;
    } cases[] = {
        {"=HYPERLINK(\"http://x\",\"y\")", "'=HYPERLINK(\"http://x\",\"y\")"},
        {"=cmd|' /C calc'!A0", "'=cmd|' /C calc'!A0"},
        {"+1+1", "'+1+1"},
        {"-2+3", "'-2+3"},
        {"@SUMME(A1)", "'@SUMME(A1)"},
        {"\t=1", "'\t=1"},
        {"\r=1", "'\r=1"},
        {"", ""},
        {"Anna = Berger", "Anna = Berger"},
        {"'Anna'", "'Anna'"},
        {"2,10", "2,10"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withoutFormula(c.text), c.cell) << c.text;

    // In a line, the names are neutralised and quoted where they must be; the figures stay numbers.
    GradeFileEvaluation row;
    row.fileName = "-anna.zsn";
    row.readable = true;
    row.studentName = "=HYPERLINK(\"http://x\";\"y\")";
    row.className = "@13a";
    row.lk[kLkBlockTotal] = 176;
    row.gkCount = 24;
    row.total = 640;
    row.grade = "2.10";
    row.resultText = kPassedText;
    // The apostrophe goes in before the quoting and so ends up inside the quotes.
    EXPECT_EQ(studentCsvLine(row), "'-anna.zsn;\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\";'@13a;176;24;0;0;640;2,10;"
                                   "Das Abitur ist bestanden!;\r\n");
}

// A file name such as "e<ESC>]0;PWNED<BEL>.zsn" must not retitle the terminal that shows --csv.
TEST(StudentCsvTest, NamesShowControlCharactersAsReplacement)
{
    const std::string r = "\xEF\xBF\xBD";
    GradeFileEvaluation row;
    row.fileName = "e\x1B]0;PWNED\x07.zsn";
    row.readable = true;
    // The length is needed: without it the string would end at the NUL after "Anna".
    row.studentName = std::string("Anna\0Berger", 11);
    // Both line break characters are replaced before quoting is decided, so this field needs no
    // quotes, while the semicolon in the file name still does.
    row.className = "BG\r\n13a";
    row.grade = "2.10";
    row.resultText = kPassedText;
    EXPECT_EQ(studentCsvLine(row), "\"e" + r + "]0;PWNED" + r + ".zsn\";Anna" + r + "Berger;BG" + r + r +
                                       "13a;0;0;0;0;0;2,10;Das Abitur ist bestanden!;\r\n");
    GradeFileEvaluation unreadable;
    unreadable.fileName = "M\xFCller.zsn";
    unreadable.error = "Unerwartetes Dateiformat.";
    EXPECT_EQ(studentCsvLine(unreadable), "M" + r + "ller.zsn;;;;;;;;;Unerwartetes Dateiformat.;\r\n");
}

} // namespace
