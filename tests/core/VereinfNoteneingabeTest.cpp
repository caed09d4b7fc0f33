/*
 * Checks the path of points from a grade sheet into the columns of the simplified entry and back.
 * prepareVereinfNoteneingabe copies the sheet into columns of four texts, one for each semester;
 * the tests type into these texts, and transferVereinfNoteneingabe writes the ticked semesters
 * back into the sheet. The cells used here mostly start at 10 points in passingSheet(), so a 10
 * after a transfer shows that nothing was written. One last test, apart from this path, checks the
 * wording of the admission note.
 */
#include "core/VereinfNoteneingabe.h"

#include "core/AdmissionNote.h"
#include "tests/support/SheetFixtures.h"

#include <gtest/gtest.h>

namespace
{

using namespace passing;

// Returns a reference into the entry, so an assignment through it counts as typing into the form.
// An unknown code throws, which fails the test instead of letting it go on with a wrong column.
CNotenSpalte& column(VereinfNoteneingabe& entry, const std::string& code)
{
    for (CNotenSpalte& c : entry.columns) {
        if (c.code == code)
            return c;
    }
    throw std::logic_error("no column " + code);
}

TEST(VereinfNoteneingabeTest, PreparesColumnsFromTheSheet)
{
    CNotenblatt sheet = passingSheet();
    sheet.row(kSport).cell(1).setPointsText("Attest");
    sheet.row(kDLit).cell(2).writePoints(13);
    VereinfNoteneingabe entry = prepareVereinfNoteneingabe(sheet);

    EXPECT_TRUE(entry.showPhysics);
    // Columns are also reached by position, as with kBiologyColumn below, so their order is part
    // of the contract.
    EXPECT_EQ(entry.columns[1].code, "D.Lit");
    EXPECT_EQ(entry.columns[6].code, "Reli");
    EXPECT_EQ(entry.columns[9].code, "PI");
    EXPECT_EQ(column(entry, "Sport").entries, (std::array<std::string, 4>{"10", "A", "10", "10"}));
    // A single space stands for a semester without points on a subject that is on the sheet. Four
    // empty texts, as for Franz below, mean that the subject is not on the sheet.
    EXPECT_EQ(column(entry, "D.Lit").entries, (std::array<std::string, 4>{" ", " ", "13", "10"}));
    EXPECT_EQ(column(entry, "Franz").entries, (std::array<std::string, 4>{}));
}

TEST(VereinfNoteneingabeTest, AdditionalColumnShowsTheSemestersOfItsCourse)
{
    const struct {
        const char* code;
        bool q2, q3, q4;
    } cases[] = {{"D.Lit", false, true, true},
                 {"SchZ", false, true, true},
                 {"Sze.In", true, true, false},
                 {"TW-Pr", true, false, false}};
    for (const auto& c : cases) {
        const AdditionalColumnFields fields = additionalColumnFields(c.code);
        EXPECT_EQ(fields.q2, c.q2) << c.code;
        EXPECT_EQ(fields.q3, c.q3) << c.code;
        EXPECT_EQ(fields.q4, c.q4) << c.code;
    }
}

TEST(VereinfNoteneingabeTest, TransfersOnlyTickedSemestersByTheEntryRules)
{
    // The typed text goes into Q2, index 1. In the Sport column both the letter and 16 become
    // Attest, while 16 for Mat is dropped and leaves the 10.
    const struct {
        const char* name;
        const char* code;
        int row;
        const char* typed;
        const char* expected;
    } cases[] = {
        {"a number", "Ge", 3, "7", "7"},
        {"a single space is not transferred", "Ge", 3, " ", "10"},
        {"an emptied field is not transferred", "Ge", 3, "", "10"},
        {"blanks only are not transferred", "Ge", 3, "   ", "10"},
        {"a tab is not transferred", "Ge", 3, "\t", "10"},
        {"an emptied Sport field is not transferred", "Sport", kSport, "", "10"},
        {"16 outside the Sport column is skipped", "Mat", 2, "16", "10"},
        {"a negative number is skipped", "Mat", 2, "-3", "10"},
        {"Sport A", "Sport", kSport, "A", "Attest"},
        {"Sport a", "Sport", kSport, "a", "Attest"},
        {"Sport 16", "Sport", kSport, "16", "Attest"},
        {"Sport text reads as 0", "Sport", kSport, "krank", "0"},
        {"leading blanks and digits", "TL", kTL, "  12abc", "12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CNotenblatt sheet = passingSheet();
        VereinfNoteneingabe entry = prepareVereinfNoteneingabe(sheet);
        column(entry, c.code).entries[1] = c.typed;
        // Q3 gets a differing value too, so a transfer that ignored the ticks would show up as 3
        // instead of 10.
        column(entry, c.code).entries[2] = "3";

        // Runs first because it must leave the sheet equal to a fresh one, which also gives the
        // second transfer a clean start.
        transferVereinfNoteneingabe(entry, {0, 0, 0, 0}, sheet);
        EXPECT_EQ(sheet, passingSheet()) << "nothing ticked changes nothing";

        transferVereinfNoteneingabe(entry, {0, 1, 0, 0}, sheet);
        EXPECT_EQ(sheet.row(c.row).cell(1).pointsText(), c.expected);
        EXPECT_EQ(sheet.row(c.row).cell(2).pointsText(), "10") << "Q3 was not ticked";
    }
}

TEST(VereinfNoteneingabeTest, CellsNotOfferedTakeOnlyAttest)
{
    CNotenblatt sheet = passingSheet();
    // Takes Sport Q1 out of the offer. The 9 typed for D.Lit and TW-Er must be dropped, yet the A
    // still arrives as Attest.
    sheet.row(kSport).cell(0).setOffered(0);
    VereinfNoteneingabe entry = prepareVereinfNoteneingabe(sheet);
    column(entry, "D.Lit").entries[0] = "9";
    column(entry, "TW-Er").entries[1] = "9";
    column(entry, "Sport").entries[0] = "A";
    transferVereinfNoteneingabe(entry, {1, 1, 0, 0}, sheet);
    EXPECT_EQ(sheet.row(kDLit).cell(0).pointsText(), " ");
    EXPECT_EQ(sheet.row(kTWEr).cell(1).pointsText(), " ");
    EXPECT_EQ(sheet.row(kSport).cell(0).pointsText(), "Attest");
}

TEST(VereinfNoteneingabeTest, SubjectsMissingFromTheSheetAreIgnored)
{
    CNotenblatt sheet = passingSheet();
    sheet.row(13).set("Franz", 0, "false"); // behind the first empty row: not on the sheet
    VereinfNoteneingabe entry = prepareVereinfNoteneingabe(sheet);
    EXPECT_EQ(column(entry, "Franz").entries, (std::array<std::string, 4>{}));
    column(entry, "Franz").entries = {"4", "4", "4", "4"};
    // Copied after row 13 was filled, so the comparison also covers the Franz row that the
    // transfer must not touch.
    const CNotenblatt before = sheet;
    transferVereinfNoteneingabe(entry, {1, 1, 1, 1}, sheet);
    EXPECT_EQ(sheet, before);
}

TEST(VereinfNoteneingabeTest, TheLaterScienceRowIsShownAndTheOtherKeepsItsPoints)
{
    CNotenblatt sheet = passingSheet();
    // Bio joins a sheet that already has physics. Only the shown science is written: Bio goes from
    // 6 to 8, physics stays at 10.
    sheet.row(12).set("Bio", 0, "false");
    sheet.row(12).writeAllPoints(6);
    VereinfNoteneingabe entry = prepareVereinfNoteneingabe(sheet);
    EXPECT_FALSE(entry.showPhysics);
    entry.columns[VereinfNoteneingabe::kBiologyColumn].entries = {"8", "8", "8", "8"};
    transferVereinfNoteneingabe(entry, {1, 1, 1, 1}, sheet);
    EXPECT_EQ(sheet.row(12).cell(3).pointsText(), "8");
    EXPECT_EQ(sheet.row(kPhy).cell(3).pointsText(), "10");
}

TEST(AdmissionNoteTest, DatesWithoutLeadingZeros)
{
    // The arguments run day, month, year, then whether the student is admitted.
    EXPECT_EQ(admissionNote(5, 3, 2026, true), "Der Schüler wurde am 5. 3. 2026. zur Abiturprüfung zugelassen!");
    EXPECT_EQ(admissionNote(17, 11, 2025, false),
              "Der Schüler wurde am 17. 11. 2025. nicht zur Abiturprüfung zugelassen!");
}

} // namespace
