#pragma once

#include "core/Kurswahl.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The course-selection rules, numbered as their stored texts are kept: the eleven rules, and
// FirstLkPhysik, which is checked right after the first. None stands for an accepted choice.
enum class CourseRule {
    None = 0,
    TwoSubjectAreasWritten = 1,
    AllExamsChosen = 2,
    SecondSubjectArea = 3,
    German = 4,
    MathsOrEnglish = 5,
    Denomination = 6,
    FifthExamKind = 7,
    EnglishNotBll = 8,
    MathsNotBll = 9,
    GermanNotBll = 10,
    MandatorySemesters = 11,
    // A first LK "Phy" needs physics as the science course, since the sheet would otherwise lack
    // its first-LK row.
    FirstLkPhysik = 12,
};

constexpr int courseRuleNumber(CourseRule rule)
{
    return static_cast<int>(rule);
}

// The outcome of validating a course selection: the first rule that failed with its message, or
// acceptance with the notices to show before the choice is taken over.
struct KurswahlCheck {
    // None when accepted; otherwise the failed rule.
    CourseRule rule = CourseRule::None;
    // The failed rule's message as stored, underscores around umlauts kept; the count of
    // MandatorySemesters filled in. The dialog shows shownMessage() in a box captioned "FEHLER" with an error icon.
    std::string message;
    // On acceptance, the notices in their order; each is shown as it stands in a box captioned
    // "ACHTUNG!!" with an information icon.
    std::vector<std::string> notices;

    bool accepted() const { return rule == CourseRule::None; }
    std::string shownMessage() const;
};

// The stored message of a rule, MandatorySemesters with its "%d" unfilled.
std::string_view storedKurswahlMessage(CourseRule rule);
// The stored message of a failed rule, MandatorySemesters with its count filled in.
std::string kurswahlMessage(CourseRule rule, int pflichtAnzahl);

inline constexpr const char* kReliNotice = "Es kann nur Religion als Prüfungsfach gewählt werden, wenn die "
                                           "Religionsrichtung auch in der E-Phase belegt wurde!";
inline constexpr const char* kEthikNotice =
    "Es kann nur Ethik als Prüfungsfach gewählt werden, wenn Ethik auch in der E-Phase belegt wurde!";

// The order in which KurswahlPruefen tries its rules: the first that fails rejects the choice.
inline constexpr std::array<CourseRule, 12> kCourseRuleOrder{CourseRule::TwoSubjectAreasWritten,
                                                             CourseRule::FirstLkPhysik,
                                                             CourseRule::AllExamsChosen,
                                                             CourseRule::SecondSubjectArea,
                                                             CourseRule::German,
                                                             CourseRule::MathsOrEnglish,
                                                             CourseRule::Denomination,
                                                             CourseRule::FifthExamKind,
                                                             CourseRule::EnglishNotBll,
                                                             CourseRule::MathsNotBll,
                                                             CourseRule::GermanNotBll,
                                                             CourseRule::MandatorySemesters};

// Runs the rules in their order (1, FirstLkPhysik, 2 to 11) on the choice; pflichtAnzahl is
// the count of mandatory GK semesters that PflichtHalbjahreZaehlen gives for the same
// choice. The first rule that fails rejects the choice.
KurswahlCheck KurswahlPruefen(const Kurswahl& wahl, int pflichtAnzahl);
