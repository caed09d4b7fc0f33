#pragma once

#include "core/BestCountedChoice.h"

#include <string>
#include <vector>

inline constexpr const char* kAlreadyBestText = "Die eingebrachten Halbjahre sind bereits die beste Wahl.";
inline constexpr const char* kNothingAdmissibleText = "Keine zulässige Wertung möglich:";

// The best choice beside the ticks as they are: the GK sum, the total and the grade before and
// after. Without a possible choice the figures after are those before.
struct BestChoiceOutcome {
    CountedChoice choice;
    int gkSumBefore = 0;
    int totalBefore = 0;
    float gradeBefore = 0.0f;
    int gkSumAfter = 0;
    int totalAfter = 0;
    float gradeAfter = 0.0f;

    int gain() const { return gkSumAfter - gkSumBefore; }
    bool alreadyBest() const { return choice.possible && choice.changed.empty(); }
    // A possible choice that brings more points than the ticks as they are.
    bool better() const { return choice.possible && gain() > 0; }
};

BestChoiceOutcome bestChoiceOutcome(const CNotenblatt& sheet);

// The best choice needs a course selection, as setting all points does: row 0 holds a course.
bool bestChoiceAvailable(const CNotenblatt& sheet);

// The free cells that the choice ticks and those it unticks, in row order.
std::vector<SemesterCell> ticksAdded(const CountedChoice& choice);
std::vector<SemesterCell> ticksRemoved(const CountedChoice& choice);

// "+7 Punkte: Gesamt 640 → 647, Note 2,1 → 2,0"
std::string gainText(const BestChoiceOutcome& outcome);
// "Bessere Wertung möglich: +7 Punkte"
std::string betterChoiceHint(const BestChoiceOutcome& outcome);
// The grade as the grade table gives it, with a decimal comma; "–" where the table gives none.
std::string gradeWithComma(float grade);
// The subject and the semester, as "Sport Q3".
std::string cellName(const CNotenblatt& sheet, const SemesterCell& cell);
// The rules that no ticks can meet, as the message list shows them.
std::vector<std::string> unmetRuleTexts(const CountedChoice& choice);
