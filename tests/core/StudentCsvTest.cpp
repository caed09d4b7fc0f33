#include "core/StudentCsv.h"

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
    StudentRow row;
    row.file = "ben.zsn";
    row.readable = true;
    row.studentName = "Ben Schmidt";
    row.className = "BG 13;b";
    row.lkBlock = 110;
    row.gkCount = 24;
    row.gkBlock = 215;
    row.examBlock = 136;
    row.total = 461;
    row.grade = "3.10";
    row.resultText = kFailedText;
    row.messages = {"Erste Meldung", "Zweite \"Meldung\""};

    EXPECT_EQ(studentCsvHeader(),
              "Datei;Name;Klasse;LK-Block;GK-Anzahl;GK-Block;Prüfungsblock;Gesamt;Note;Ergebnis;Meldungen\r\n");
    EXPECT_EQ(studentCsvLine(row), "ben.zsn;Ben Schmidt;\"BG 13;b\";110;24;215;136;461;3,10;"
                                   "Das Abitur ist nicht bestanden!;\"Erste Meldung | Zweite \"\"Meldung\"\"\"\r\n");
    EXPECT_EQ(studentCsvLine(unreadableStudentRow("kaputt.zsn", "Unerwartetes Dateiformat.")),
              "kaputt.zsn;;;;;;;;;Unerwartetes Dateiformat.;\r\n");
}

} // namespace
