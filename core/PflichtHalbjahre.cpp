/*
 * Builds twelve working rows from a course choice, marks the semesters it forces and counts them
 * outside the first LK's row. The fixed obligations come first, then the exemption for French,
 * then the exam subjects. The count is taken from the flags once all of these steps are done.
 */
#include "core/PflichtHalbjahre.h"

#include "core/SubjectCodes.h"

#include <initializer_list>
#include <string>

namespace
{

// The enumerators index arbeitszeilen, so their order must match the code list in
// PflichtHalbjahreZaehlen.
enum Row { kDeu, kMat, kEng, kPhy, kGe, kEthik, kReli, kTL, kDLit, kFranz, kBio, kPoWi };

void makeForced(CFach& row, std::initializer_list<int> semesters)
{
    for (int q : semesters)
        row.cell(q).setMandatory(1);
}

void makeFree(CFach& row, std::initializer_list<int> semesters)
{
    for (int q : semesters) {
        row.cell(q).setMandatory(0);
        row.cell(q).setCounted(0);
    }
}

bool isExamSubject(const std::string& code, const Kurswahl& wahl)
{
    // A code that isChosen rejects is no exam subject, even when it equals one of the three
    // fields.
    if (!isChosen(code))
        return false;
    return code == wahl.pf3 || code == wahl.pf4 || code == wahl.pf5;
}

} // namespace

PflichtHalbjahre PflichtHalbjahreZaehlen(const Kurswahl& wahl)
{
    PflichtHalbjahre result;
    auto& rows = result.arbeitszeilen;
    const char* codes[PflichtHalbjahre::kRows] = {
        "Deu", "Mat", "Eng", "Phy", "Ge", "Ethik", "Reli", "TL", "D.Lit", wahl.franzBelegt ? "Franz" : code::kNB,
        "Bio", "PoWi"};
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].setCode(codes[i]);

    CFach& science = rows[wahl.physik ? kPhy : kBio];
    CFach& otherScience = rows[wahl.physik ? kBio : kPhy];
    makeForced(science, {0, 1, 2, 3});
    makeFree(otherScience, {0, 1, 2, 3});
    makeForced(rows[kPoWi], {0});
    makeForced(rows[kTL], {0, 1});
    // The extra German course counts with two semesters; which two matters neither for the
    // count nor for the drawing.
    makeForced(rows[kDLit], {0, 1});
    if (wahl.franzFreiwillig && rows[kFranz].code() == "Franz")
        makeFree(rows[kFranz], {2, 3});

    // Must run after makeFree: a second science taken as an exam subject was freed above and gets
    // its counted flags back here.
    for (CFach& row : rows) {
        if (wahl.artPf5 == ArtPf5::BLL && row.code() == wahl.pf5)
            continue;
        if (isExamSubject(row.code(), wahl) && row.code() != wahl.lk1)
            row.setAllCounted(1);
    }

    for (const CFach& row : rows) {
        if (row.code() == wahl.lk1)
            continue;
        for (const CHalbjahr& cell : row.cells()) {
            // A cell that is both mandatory and counted adds 1, not 2.
            if (cell.mandatory() != 0 || cell.counted() != 0)
                ++result.pflichtAnzahl;
        }
    }
    result.kombinationMoeglich = result.pflichtAnzahl <= kMaxPflichtHalbjahre;
    return result;
}
