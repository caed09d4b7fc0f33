#include "core/KurswahlFromSheet.h"

#include "core/SubjectCodes.h"

bool migrateRetiredCourse(CFach& row)
{
    const std::string retired = row.code();
    if (retired != code::kSchZ && retired != code::kSzeIn && retired != code::kBewT)
        return false;

    const CFach before = row;
    row.setCode(code::kDLit);
    if (retired == code::kSzeIn) {
        for (int q : {2, 3}) {
            row.cell(q).writePoints(before.cell(q - 1).readPoints());
            row.cell(q).setCounted(before.cell(q - 1).counted());
        }
    }
    // Q1 and Q2 of "D.Lit" are not offered: a tick left there would count hidden points.
    row.cell(0).setCounted(0);
    row.cell(1).setCounted(0);
    return true;
}

std::vector<std::string> readKurswahl(CNotenblatt& sheet, Kurswahl& wahl)
{
    std::vector<std::string> messages;
    for (CFach& row : sheet.rows) {
        const std::string code = row.code();
        if (code == "Bio")
            wahl.physik = false;
        else if (code == "Phy")
            wahl.physik = true;

        if (code == code::kSchZ || code == code::kSzeIn || code == code::kBewT) {
            migrateRetiredCourse(row);
            messages.emplace_back(code == code::kSchZ    ? kSchZMigratedText
                                  : code == code::kSzeIn ? kSzeInMigratedText
                                                         : kBewTMigratedText);
        }

        if (code == "Ethik") {
            wahl.ethik = true;
            wahl.religion = false;
        } else if (code == "Reli") {
            wahl.religion = true;
            wahl.ethik = false;
        }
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
    return messages;
}
