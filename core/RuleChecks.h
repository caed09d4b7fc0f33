#pragma once

#include "core/Notenblatt.h"
#include "core/RuleMessages.h"

#include <string_view>

// Runs the admission and pass rules on a sheet: the check of every row of the table of rule
// messages, in its order. Clears messageAdded, then raises each broken rule's message into the
// list; it does not empty the list.
void runRuleChecks(const CNotenblatt& sheet, RuleMessageList& messages);

// What the rules on the additional course and on PoWi look at. A set of semesters holds bit q
// for Q(q+1). The best choice fills it in for each ticking it tries.
struct CourseRuleFigures {
    int courseRow = -1;
    // The two semesters that the additional course counts with, and those brought in.
    unsigned courseBlock = 0;
    unsigned course = 0;
    int powiRow = -1;
    bool powiQ3Offered = false;
    unsigned powi = 0;
    bool twPr = false;
};

// How often these rules raise their messages.
struct CourseRuleMessages {
    int onlyAsBlock = 0;
    int twoAdditionalCourses = 0;
    int forPoWi = 0;
    int poWiMissing = 0;
};

CourseRuleFigures courseRuleFigures(const CNotenblatt& sheet);
CourseRuleMessages courseRuleMessages(const CourseRuleFigures& figures);
// An additional course counts only as a block: Q3 and Q4, a retired "Sze.In" Q2 and Q3.
int firstBlockSemester(std::string_view courseCode);

// The check of each rule message: how often the sheet raises it.
namespace rulecheck
{
int tooManyGk(const CNotenblatt& sheet);
int tooFewGk(const CNotenblatt& sheet);
int sportWithAttest(const CNotenblatt& sheet);
int tooMuchSport(const CNotenblatt& sheet);
int zeroPoints(const CNotenblatt& sheet);
int additionalCourseOnlyAsBlock(const CNotenblatt& sheet);
int twoAdditionalCourses(const CNotenblatt& sheet);
int poWiMissing(const CNotenblatt& sheet);
int twoTlMissing(const CNotenblatt& sheet);
int sixLkOverFive(const CNotenblatt& sheet);
int tooManyUnderFive(const CNotenblatt& sheet);
int threeExamsOverFive(const CNotenblatt& sheet);
int lkExamOverFive(const CNotenblatt& sheet);
int lkBlockUnder80(const CNotenblatt& sheet);
int gkBlockUnder120(const CNotenblatt& sheet);
int examBlockUnder100(const CNotenblatt& sheet);
int gradeMissing(const CNotenblatt& sheet);
int examAverageZero(const CNotenblatt& sheet);
int additionalCourseForPoWi(const CNotenblatt& sheet);
} // namespace rulecheck
