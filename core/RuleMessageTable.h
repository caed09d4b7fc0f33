#pragma once

#include "core/Notenblatt.h"
#include "core/RuleMessages.h"
#include "core/SubjectCodes.h"

#include <array>
#include <string_view>

struct RuleMessageFocus;

// The limits of the rules, each named once. A semester or an exam "über 5 Punkten" in the
// stored texts is one of 5 points or more.
inline constexpr int kLeastGoodPoints = 5;
inline constexpr int kMostSportSemesters = 3;
inline constexpr int kAdditionalCourses = 2;
inline constexpr int kLeastPoWiSemesters = 1;
inline constexpr int kLeastTlSemesters = 2;
inline constexpr int kLkSemesters = CNotenblatt::kFirstGkRow * CFach::kSemesters;
inline constexpr int kLeastGoodLkSemesters = 6;
inline constexpr int kMostSemestersUnderFive = 6;
inline constexpr int kLeastGoodExams = 3;
inline constexpr int kLeastGoodLkExams = 1;
inline constexpr int kLeastLkBlock = 80;
inline constexpr int kLeastGkBlock = 120;
inline constexpr int kLeastExamBlock = 100;
// An exam whose weighted average stays below this has "im Schnitt 0 Punkte".
inline constexpr int kLeastExamAverage = 1;

// How often a sheet raises the message; most rules raise theirs once or not at all.
using RuleCheck = int (*)(const CNotenblatt& sheet);
// What a raised message is about, so that the form can point at it.
using RuleFocus = RuleMessageFocus (*)(const CNotenblatt& sheet, RuleMessage message);

// One rule message with everything that the checks, the best choice, the result colours and
// the explaining sentences need of it.
struct RuleMessageRow {
    // Its number, the place of its text in the program's table; numbers never move.
    RuleMessage message;
    // As the program stores it, with underscores around some umlauts; never reworded.
    std::string_view storedText;
    // Whether the "Wertung?" ticks can raise or clear it; the others follow the entries alone.
    bool followsTicks;
    // Checked only when exactly 24 GK semesters are flagged, an "Attest" included.
    bool needsFullCount;
    // The count or sum the rule holds the sheet to, and the points from which a semester or an
    // exam counts for it; 0 where the rule names none.
    int limit;
    int points;
    RuleCheck check;
    RuleFocus focus;
};

// Every rule message, in the order in which the checks raise them.
const std::array<RuleMessageRow, kRuleMessageCount>& ruleMessageTable();
const RuleMessageRow& ruleMessageRow(RuleMessage message);
