/*
 * Runs the course-choice rules of core/ on plain JavaScript objects. An operation converts the
 * object to a Kurswahl, lets the core function work on that local copy and converts the outcome
 * back. Nothing is remembered here, so the caller must send the latest returned choice with its
 * next call. Operations that edit the choice share one result shape, with the choice and either a
 * new offer or null.
 */
#include "web/CourseChoice.h"

#include "core/KurswahlGuidance.h"
#include "core/KurswahlLists.h"
#include "core/KurswahlPruefen.h"
#include "core/PflichtHalbjahre.h"
#include "core/SubjectCatalogue.h"
#include "web/PlainValues.h"
#include "web/PropertyName.h"

#include <optional>

using emscripten::val;

namespace
{

// Takes wahl by reference on purpose: in calls such as changed(wahl, setReligion(wahl, ticked))
// the setter works on the same object while the arguments are evaluated. The body reads it
// afterwards, so the order of the arguments does not matter. An offer of null means that the
// operation returned none.
val changed(const Kurswahl& wahl, const std::optional<OfferedSubjects>& offered)
{
    val value = val::object();
    value.set(key<"choice">(), kurswahlValue(wahl));
    value.set(key<"offered">(), offered ? offeredValue(*offered) : val::null());
    return value;
}

val followedValue(const FollowedLks& followed)
{
    val value = val::object();
    value.set(key<"lk1">(), followed.lk1);
    value.set(key<"lk2">(), followed.lk2);
    return value;
}

// The names must match exactly, in lower case. "pf5" passes the last test and reaches the final
// return; "pf6" ends in the range error.
ExamList examListOf(const std::string& list)
{
    if (list == "pf3")
        return ExamList::Pf3;
    if (list == "pf4")
        return ExamList::Pf4;
    if (list != "pf5")
        throwRangeError("exam list " + list + " is none of pf3, pf4, pf5");
    return ExamList::Pf5;
}

} // namespace

val newCourseChoice()
{
    return kurswahlValue(Kurswahl{});
}

val offeredCourses(const val& choice)
{
    return offeredValue(offeredSubjects(kurswahlFrom(choice)));
}

val courseChoiceControls(const val& choice)
{
    const Kurswahl wahl = kurswahlFrom(choice);
    val value = val::object();
    value.set(key<"listedLk1">(), listedLk1(wahl));
    value.set(key<"listedLk2">(), listedLk2(wahl));
    value.set(key<"canChangeReligion">(), canChangeReligion(wahl));
    value.set(key<"canChangeEthik">(), canChangeEthik(wahl));
    value.set(key<"canChangeFranzFreiwillig">(), canChangeFranzFreiwillig(wahl));
    return value;
}

val withdrawUnofferedCourses(const val& choice)
{
    Kurswahl wahl = kurswahlFrom(choice);
    // The withdrawal edits wahl and also yields the offer, so it has to run before the choice is
    // converted back.
    const OfferedSubjects offered = withdrawUnoffered(wahl);
    return changed(wahl, offered);
}

val followedCourseLks(const val& choice)
{
    return followedValue(followedLks(kurswahlFrom(choice)));
}

// followed holds the LKs as last followed. The call gets them in lks, and the result carries lks
// as it stands afterwards, for the caller to pass in next time. An lk of 1 selects the first LK;
// any other number selects the second.
val followCourseLk(const val& choice, const val& followed, int lk)
{
    Kurswahl wahl = kurswahlFrom(choice);
    FollowedLks lks{followed["lk1"].as<std::string>(), followed["lk2"].as<std::string>()};
    const std::optional<OfferedSubjects> offered = lk == 1 ? followLk1(wahl, lks) : followLk2(wahl, lks);
    val value = changed(wahl, offered);
    value.set(key<"followed">(), followedValue(lks));
    return value;
}

val pickExamSubject(const val& choice, const std::string& list)
{
    Kurswahl wahl = kurswahlFrom(choice);
    // Only the list's name is passed, not a subject, so the choice must already contain the new
    // pick.
    keepExamSubjectOnce(wahl, examListOf(list));
    return changed(wahl, std::nullopt);
}

val setCourseBox(const val& choice, const std::string& box, bool ticked)
{
    Kurswahl wahl = kurswahlFrom(choice);
    if (box == "religion")
        return changed(wahl, setReligion(wahl, ticked));
    if (box == "ethik")
        return changed(wahl, setEthik(wahl, ticked));
    if (box == "franzBelegt")
        return changed(wahl, setFranzBelegt(wahl, ticked));
    if (box == "franzFreiwillig") {
        // A tick on a box that may not be changed is ignored without an error, and the choice
        // comes back with its old value. No offer is computed for this box in either case.
        if (canChangeFranzFreiwillig(wahl))
            wahl.franzFreiwillig = ticked;
        return changed(wahl, std::nullopt);
    }
    if (box != "physik")
        throwRangeError("box " + box + " is none of religion, ethik, franzBelegt, franzFreiwillig, physik");
    return changed(wahl, setPhysik(wahl, ticked));
}

val setFifthExamKind(const val& choice, const std::string& kind)
{
    Kurswahl wahl = kurswahlFrom(choice);
    return changed(wahl, setArtPf5(wahl, artPf5FromName(kind)));
}

val guideCourseChoice(const val& choice)
{
    return guidanceValue(guideKurswahl(kurswahlFrom(choice)));
}

val checkCourseChoice(const val& choice)
{
    const Kurswahl wahl = kurswahlFrom(choice);
    // The check takes the number of mandatory semesters as input, so they are counted first; the
    // same number goes into the result.
    const int pflichtAnzahl = PflichtHalbjahreZaehlen(wahl).pflichtAnzahl;
    return checkValue(KurswahlPruefen(wahl, pflichtAnzahl), pflichtAnzahl);
}

val countMandatorySemesters(const val& choice)
{
    return pflichtValue(PflichtHalbjahreZaehlen(kurswahlFrom(choice)));
}
