/*
 * Checks how the student's name and class become a file stem: surname, first names and the class
 * without its blanks, joined by underscores. An empty part takes its underscore with it, and a
 * sheet with neither name nor class gives an empty stem.
 */
#include "core/SheetFileName.h"

#include <gtest/gtest.h>

TEST(SheetFileNameTest, SurnameFirstNameAndClass)
{
    const struct {
        const char* what;
        const char* name;
        const char* className;
        const char* expected;
    } cases[] = {
        {"first name before the surname", "Anna Berger", "BG 13a", "Berger_Anna_BG13a"},
        {"surname before a comma", "Berger, Anna", "BG 13a", "Berger_Anna_BG13a"},
        {"two first names", "Anna Lena Berger", "BG13a", "Berger_Anna_Lena_BG13a"},
        {"blanks around the words", "  Anna   Berger ", " BG 13 a ", "Berger_Anna_BG13a"},
        {"one word only", "Berger", "", "Berger"},
        {"class only", "", "BG 13a", "BG13a"},
        {"nobody named", "", "", ""},
        {"blanks only", "   ", " ", ""},
        {"umlauts stay", "Jörg Müller", "BG 13b", "Müller_Jörg_BG13b"},
        {"characters file systems refuse are dropped", "An/na Ber:ger*", "BG?13<a>|", "Berger_Anna_BG13a"},
        {"a path cannot be named", "../..", "/", ""},
        {"control characters are dropped", "Anna\nBerger", "BG\x01", "AnnaBerger_BG"},
    };
    // A control character is dropped, not read as a blank: "Anna\nBerger" becomes the single word
    // "AnnaBerger" and is not turned round to "Berger_Anna".
    for (const auto& c : cases) {
        CNotenblatt sheet;
        sheet.studentName = c.name;
        sheet.className = c.className;
        EXPECT_EQ(proposedFileStem(sheet), c.expected) << c.what;
    }
}
