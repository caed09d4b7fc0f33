/*
 * Builds two passing sheets in different ways: passingSheet sets rows, ticks and mandatory
 * semesters directly, while franzBllSheet lets KurswahlUebernehmen lay out the rows from a choice.
 * The small helpers then vary such sheets for single tests.
 */
#include "tests/support/SheetFixtures.h"

#include "core/KurswahlUebernehmen.h"
#include "core/SubjectCodes.h"

CNotenblatt passingSheet()
{
    CNotenblatt sheet;
    sheet.row(0).set("Deu", 1, examform::kWritten);
    sheet.row(1).set("PI", 1, examform::kWritten);
    sheet.row(2).set("Mat", 0, examform::kWritten);
    sheet.row(3).set("Ge", 0, examform::kOral);
    sheet.row(4).set("Eng", 0, examform::kOral);
    const char* others[] = {"Phy", "Reli", "PoWi", "TL", "TW-Er", "Sport", "D.Lit"};
    // The order of the codes must match the row indices in the namespace passing: the last one,
    // D.Lit, lands in row 5 + 6 = 11, which is kDLit.
    for (int i = 0; i < 7; ++i)
        sheet.row(5 + i).set(others[i], 0, examform::kNone);
    for (int r = 0; r < 5; ++r)
        sheet.row(r).setAllCounted(1);
    sheet.row(passing::kDLit).cell(2).setMandatory(1);
    sheet.row(passing::kDLit).cell(3).setMandatory(1);
    // These six ticks complete the 24 GK semesters: 12 from exam rows 2 to 4, 4 from Phy, 2 from
    // D.Lit and 6 here.
    for (int row : {passing::kTL, passing::kPoWi, passing::kReli}) {
        sheet.row(row).cell(0).setCounted(1);
        sheet.row(row).cell(1).setCounted(1);
    }
    for (CFach& row : sheet.rows)
        row.writeAllPoints(10);
    sheet.writtenExam = {"10", "10", "10"};
    sheet.oralExam = {" ", " ", " ", "10", "10"};
    return sheet;
}

CNotenblatt franzBllSheet()
{
    Kurswahl wahl;
    wahl.lk1 = "Deu";
    wahl.lk2 = "GMT";
    wahl.pf3 = "Mat";
    wahl.pf4 = "Ge";
    wahl.pf5 = "Franz";
    wahl.artPf5 = ArtPf5::BLL;
    wahl.religion = true;
    wahl.franzBelegt = true;
    CNotenblatt sheet;
    KurswahlUebernehmen(wahl, sheet);
    updateFifthExamLabel(sheet);
    for (CFach& row : sheet.rows)
        row.writeAllPoints(10);
    // Row 4 holds the fifth exam subject. The 3 points must be written after the loop, which would
    // otherwise replace them with 10.
    CFach& franz = sheet.row(4);
    franz.cell(2).writePoints(3);
    franz.cell(3).writePoints(3);
    // Rows are looked up by code because the layout comes from the choice, not from the fixed
    // indices of the other sheet.
    for (const char* code : {"PoWi", "TL", "Reli"})
        sheet.row(sheet.rowOf(code)).cell(0).setCounted(1);
    sheet.row(sheet.rowOf("TL")).cell(1).setCounted(1);
    sheet.writtenExam = {"10", "10", "10"};
    sheet.oralExam = {" ", " ", " ", "10", "10"};
    sheet.studentName = "Franz BLL";
    return sheet;
}

void points(CNotenblatt& sheet, int row, std::initializer_list<int> semesters, int value)
{
    for (int q : semesters)
        sheet.row(row).cell(q).writePoints(value);
}

CNotenblatt renamed(CNotenblatt sheet, const char* name, const char* className)
{
    sheet.studentName = name;
    sheet.className = className;
    return sheet;
}
