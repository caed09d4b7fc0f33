/*
 * Fills the dialog's choice from the sheet, after the retired courses in it have been replaced.
 */
#include "core/KurswahlFromSheet.h"

#include "core/RetiredCourses.h"

std::vector<std::string> readKurswahl(CNotenblatt& sheet, Kurswahl& wahl)
{
    // Must come first, because the codes read below have to be the migrated ones.
    std::vector<std::string> notices = replaceRetiredCourses(sheet, MigrationStep::CourseSelection);
    for (const CFach& row : sheet.rows) {
        const std::string& code = row.code();
        if (code == "Bio")
            wahl.physik = false;
        else if (code == "Phy")
            wahl.physik = true;

        if (code == "Ethik") {
            wahl.ethik = true;
            // Clearing the other flag lets the later row win if a sheet holds both.
            wahl.religion = false;
        } else if (code == "Reli") {
            wahl.religion = true;
            wahl.ethik = false;
        }
        // Never reset here, so a true from before survives a sheet without French.
        if (code == "Franz")
            wahl.franzBelegt = true;
    }

    wahl.lk1 = sheet.row(0).code();
    wahl.lk2 = sheet.row(1).code();
    wahl.pf3 = sheet.row(2).code();
    wahl.pf4 = sheet.row(3).code();
    wahl.pf5 = sheet.row(4).code();
    if (const auto kind = artPf5FromExamForm(sheet.row(4).examForm()))
        wahl.artPf5 = *kind;
    return notices;
}
