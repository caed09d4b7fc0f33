/*
 * Derives from a student's choice which courses can count and which subjects each list of the
 * dialog offers. candidateSlots keeps fixed positions and marks gaps with "NB", candidateCourses
 * drops those gaps, and offeredSubjects builds its lists separately and sorts them for display.
 */
#include "core/SubjectCatalogue.h"

#include "core/RuleMessages.h"
#include "core/SubjectCodes.h"

#include <algorithm>

int AufgabenfeldVon(std::string_view code)
{
    if (isOneOf(code, {"Deu", "Eng", "Franz"}))
        return 1;
    if (isOneOf(code, {"Ge", "PoWi", "Reli", "Ethik"}))
        return 2;
    if (isOneOf(code, {"Mat", "Phy", "Bio"}))
        return 3;
    return 0;
}

CandidateSlots candidateSlots(const Kurswahl& wahl)
{
    // Ethics wins if both flags are set, since the slot holds only one code.
    const char* denomination = wahl.ethik ? "Ethik" : (wahl.religion ? "Reli" : code::kNB);
    return {"Deu",   "Mat",        "Eng",       wahl.physik ? "Phy" : "Bio",
            "Ge",    denomination, code::kPoWi, code::kTL,
            "TW-Er", code::kSport, code::kDLit, wahl.franzBelegt ? "Franz" : code::kNB};
}

std::vector<std::string> candidateCourses(const Kurswahl& wahl)
{
    std::vector<std::string> courses;
    for (const std::string& slot : candidateSlots(wahl)) {
        if (slot != code::kNB)
            courses.push_back(slot);
    }
    return courses;
}

OfferedSubjects offeredSubjects(const Kurswahl& wahl)
{
    std::vector<std::string> exam{"Deu", "Eng", "Ge", "Mat", wahl.physik ? "Phy" : "Bio"};
    if (wahl.religion)
        exam.emplace_back("Reli");
    if (wahl.ethik)
        exam.emplace_back("Ethik");
    if (wahl.franzBelegt)
        exam.emplace_back("Franz");
    exam.emplace_back(code::kPoWi);
    // Erases by value, so an lk1 that is not in the list changes nothing.
    std::erase(exam, wahl.lk1);

    // Copied after the erase, so lk1 can return to the fifth exam's list only through the BLL
    // branch. With lk1 "Mat", lk2 "ET", BLL and no physics, religion, ethics or French, pf3 is
    // Bio, Deu, Eng, Ge, PoWi, and pf5 adds ET and Mat.
    std::vector<std::string> fifth = exam;
    if (wahl.artPf5 == ArtPf5::BLL) {
        for (const std::string* lk : {&wahl.lk2, &wahl.lk1}) {
            if (isChosen(*lk))
                fifth.push_back(*lk);
        }
    }

    OfferedSubjects offered;
    offered.lk1 = sortedForList(std::vector<std::string>(kGeneralLkCodes.begin(), kGeneralLkCodes.end()));
    offered.lk2 = sortedForList(std::vector<std::string>(kTechnicalLkCodes.begin(), kTechnicalLkCodes.end()));
    offered.pf3 = sortedForList(exam);
    offered.pf4 = offered.pf3;
    offered.pf5 = sortedForList(std::move(fifth));
    return offered;
}

std::vector<std::string> sortedForList(std::vector<std::string> entries)
{
    // The stable sort keeps entries that differ only in case in the order they came.
    std::stable_sort(entries.begin(), entries.end(), messageListLess);
    return entries;
}
