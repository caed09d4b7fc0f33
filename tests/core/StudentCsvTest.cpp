#include "core/StudentCsv.h"

#include "core/SheetEvaluation.h"

#include <gtest/gtest.h>

namespace
{

TEST(StudentCsvTest, FieldIsQuotedOnlyWhenItMustBe)
{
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
    row.messages = {"Erste Meldung", "Zweite \"Meldung\""};

    EXPECT_EQ(studentCsvHeader(),
              "Datei;Name;Klasse;LK-Block;GK-Anzahl;GK-Block;Prüfungsblock;Gesamt;Note;Ergebnis;Meldungen\r\n");
    EXPECT_EQ(studentCsvLine(row), "ben.zsn;Ben Schmidt;\"BG 13;b\";110;24;215;136;461;3,10;"
                                   "Das Abitur ist nicht bestanden!;\"Erste Meldung | Zweite \"\"Meldung\"\"\"\r\n");
    GradeFileEvaluation unreadable;
    unreadable.fileName = "kaputt.zsn";
    unreadable.error = "Unerwartetes Dateiformat.";
    EXPECT_EQ(studentCsvLine(unreadable), "kaputt.zsn;;;;;;;;;Unerwartetes Dateiformat.;\r\n");
}

} // namespace
