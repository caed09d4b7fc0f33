#pragma once

#include "core/Kurswahl.h"
#include "core/SubjectCatalogue.h"

#include <optional>
#include <string>

// What the controls of the course-selection dialog do to a choice. The exam lists offer what
// offeredSubjects gives for the choice, and an exam subject that its list no longer offers is no
// choice: whatever changes the offer empties such a subject and returns the offer for the lists.

enum class ExamList { Pf3, Pf4, Pf5 };

// The field of the choice that an exam list fills.
std::string& examSubject(Kurswahl& wahl, ExamList list);

// Empties pf3, pf4 and pf5 where they name a course that their list does not offer; "NB" from a
// fresh sheet is no course and stays. Returns the offer.
OfferedSubjects withdrawUnoffered(Kurswahl& wahl);

// A subject picked in one exam list leaves the other two exam lists that held it empty.
void keepExamSubjectOnce(Kurswahl& wahl, ExamList picked);

// An LK as its list shows it: the choice's own where the list offers it, none otherwise.
std::string listedLk1(const Kurswahl& wahl);
std::string listedLk2(const Kurswahl& wahl);

// The LKs that the exam lists were last brought in line with.
struct FollowedLks {
    std::string lk1;
    std::string lk2;
};
// On opening the lists follow the LKs as their lists show them.
FollowedLks followedLks(const Kurswahl& wahl);
// After an LK is picked into the choice: when it is another than the one followed, the exam lists
// follow it, their subjects no longer offered are emptied and the new offer is returned; picking
// the same LK again changes nothing.
std::optional<OfferedSubjects> followLk1(Kurswahl& wahl, FollowedLks& followed);
std::optional<OfferedSubjects> followLk2(Kurswahl& wahl, FollowedLks& followed);

// Religion and ethics exclude each other: taking one drops the other, and while one is taken the
// other cannot be changed.
OfferedSubjects setReligion(Kurswahl& wahl, bool taken);
OfferedSubjects setEthik(Kurswahl& wahl, bool taken);
bool canChangeReligion(const Kurswahl& wahl);
bool canChangeEthik(const Kurswahl& wahl);

// French may be voluntary only while it is taken; dropping it drops the voluntary mark too.
OfferedSubjects setFranzBelegt(Kurswahl& wahl, bool taken);
bool canChangeFranzFreiwillig(const Kurswahl& wahl);

OfferedSubjects setPhysik(Kurswahl& wahl, bool physik);
OfferedSubjects setArtPf5(Kurswahl& wahl, ArtPf5 kind);
