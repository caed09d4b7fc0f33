/*
 * Applies each control of the course-selection dialog to the Kurswahl and keeps the exam subjects
 * consistent with what may be offered. The setters write their field first and then call
 * withdrawUnoffered, because the offer is computed from the choice as it stands at that moment. LK
 * changes take the same path through follow, but only when the LK differs from the one remembered
 * in FollowedLks. The caller owns both the choice and that memory; nothing is kept here between
 * calls.
 */
#include "core/KurswahlLists.h"

#include "core/SubjectCodes.h"

#include <algorithm>
#include <array>
#include <vector>

namespace
{

constexpr std::array<ExamList, 3> kExamLists{ExamList::Pf3, ExamList::Pf4, ExamList::Pf5};

const std::vector<std::string>& offerOf(const OfferedSubjects& offered, ExamList list)
{
    switch (list) {
    case ExamList::Pf3:
        return offered.pf3;
    case ExamList::Pf4:
        return offered.pf4;
    case ExamList::Pf5:
        break;
    }
    return offered.pf5;
}

// Remembers the pick before withdrawing, so a repeat is recognised: with followed "Deu" and picked
// "Mat" the offer is returned and followed becomes "Mat"; a second call with "Mat" returns nullopt
// and leaves the exam subjects alone.
std::optional<OfferedSubjects> follow(Kurswahl& wahl, const std::string& picked, std::string& followed)
{
    if (picked == followed)
        return std::nullopt;
    followed = picked;
    return withdrawUnoffered(wahl);
}

} // namespace

std::string& examSubject(Kurswahl& wahl, ExamList list)
{
    switch (list) {
    case ExamList::Pf3:
        return wahl.pf3;
    case ExamList::Pf4:
        return wahl.pf4;
    case ExamList::Pf5:
        break;
    }
    return wahl.pf5;
}

OfferedSubjects withdrawUnoffered(Kurswahl& wahl)
{
    // Computed once, before any field is emptied, so all three subjects are checked against the
    // same offer that the caller receives.
    const OfferedSubjects offered = offeredSubjects(wahl);
    for (ExamList list : kExamLists) {
        std::string& subject = examSubject(wahl, list);
        const std::vector<std::string>& offer = offerOf(offered, list);
        if (isChosen(subject) && std::find(offer.begin(), offer.end(), subject) == offer.end())
            subject.clear();
    }
    return offered;
}

void keepExamSubjectOnce(Kurswahl& wahl, ExamList picked)
{
    const std::string subject = examSubject(wahl, picked);
    for (ExamList list : kExamLists) {
        // The picked list is skipped, as it would otherwise match itself and be emptied.
        if (list != picked && examSubject(wahl, list) == subject)
            examSubject(wahl, list).clear();
    }
}

std::string listedLk1(const Kurswahl& wahl)
{
    return isOneOf(wahl.lk1, kGeneralLkCodes) ? wahl.lk1 : std::string();
}

std::string listedLk2(const Kurswahl& wahl)
{
    return isOneOf(wahl.lk2, kTechnicalLkCodes) ? wahl.lk2 : std::string();
}

FollowedLks followedLks(const Kurswahl& wahl)
{
    return {listedLk1(wahl), listedLk2(wahl)};
}

std::optional<OfferedSubjects> followLk1(Kurswahl& wahl, FollowedLks& followed)
{
    return follow(wahl, wahl.lk1, followed.lk1);
}

std::optional<OfferedSubjects> followLk2(Kurswahl& wahl, FollowedLks& followed)
{
    return follow(wahl, wahl.lk2, followed.lk2);
}

OfferedSubjects setReligion(Kurswahl& wahl, bool taken)
{
    wahl.religion = taken;
    // Only taking religion touches ethics. Dropping it leaves both false, a state that the dialog
    // permits but KurswahlPruefen rejects.
    if (taken)
        wahl.ethik = false;
    return withdrawUnoffered(wahl);
}

OfferedSubjects setEthik(Kurswahl& wahl, bool taken)
{
    wahl.ethik = taken;
    if (taken)
        wahl.religion = false;
    return withdrawUnoffered(wahl);
}

bool canChangeReligion(const Kurswahl& wahl)
{
    return !wahl.ethik;
}

bool canChangeEthik(const Kurswahl& wahl)
{
    return !wahl.religion;
}

OfferedSubjects setFranzBelegt(Kurswahl& wahl, bool taken)
{
    wahl.franzBelegt = taken;
    // Cleared before the offer is computed, since canChangeFranzFreiwillig then locks the mark and
    // the user could not remove it.
    if (!taken)
        wahl.franzFreiwillig = false;
    return withdrawUnoffered(wahl);
}

bool canChangeFranzFreiwillig(const Kurswahl& wahl)
{
    return wahl.franzBelegt;
}

OfferedSubjects setPhysik(Kurswahl& wahl, bool physik)
{
    wahl.physik = physik;
    return withdrawUnoffered(wahl);
}

OfferedSubjects setArtPf5(Kurswahl& wahl, ArtPf5 kind)
{
    wahl.artPf5 = kind;
    return withdrawUnoffered(wahl);
}
