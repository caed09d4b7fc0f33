#pragma once

#include "core/Notenblatt.h"
#include "core/ResultColours.h"
#include "core/RuleMessages.h"
#include "core/SemesterCell.h"

#include <string>
#include <vector>

// What a raised rule message is about, so that the form can point at it: the semester cells,
// the exams and the result fields it concerns, and one German sentence with the numbers that
// broke the rule.
struct RuleMessageFocus {
    std::vector<SemesterCell> cells;
    // Exam subjects 1 to 5 as a whole: their entries and their weighted points.
    std::vector<int> exams;
    // Exam subjects of which only the written, or only the oral, entry is meant.
    std::vector<int> writtenEntries;
    std::vector<int> oralEntries;
    std::vector<ResultField> fields;
    std::string explanation;

    bool operator==(const RuleMessageFocus&) const = default;
};

RuleMessageFocus ruleMessageFocus(const CNotenblatt& sheet, RuleMessage message);

// The focus of each rule message, as the table of rule messages names it; a focus that serves
// several messages tells them apart by the message.
namespace rulefocus
{
RuleMessageFocus gkCount(const CNotenblatt& sheet, RuleMessage message);
RuleMessageFocus sportWithAttest(const CNotenblatt& sheet, RuleMessage message);
RuleMessageFocus tooMuchSport(const CNotenblatt& sheet, RuleMessage message);
RuleMessageFocus zeroPoints(const CNotenblatt& sheet, RuleMessage message);
RuleMessageFocus additionalCourse(const CNotenblatt& sheet, RuleMessage message);
RuleMessageFocus poWiMissing(const CNotenblatt& sheet, RuleMessage message);
RuleMessageFocus twoTlMissing(const CNotenblatt& sheet, RuleMessage message);
RuleMessageFocus underFive(const CNotenblatt& sheet, RuleMessage message);
RuleMessageFocus exams(const CNotenblatt& sheet, RuleMessage message);
RuleMessageFocus lkBlock(const CNotenblatt& sheet, RuleMessage message);
RuleMessageFocus gkBlock(const CNotenblatt& sheet, RuleMessage message);
RuleMessageFocus gradeMissing(const CNotenblatt& sheet, RuleMessage message);
} // namespace rulefocus

// The message whose list text (underscores removed) this is, if any.
bool ruleMessageFromText(const std::string& text, RuleMessage& message);
