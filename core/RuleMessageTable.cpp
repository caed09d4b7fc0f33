/*
 * Keeps one row for each rule message, tying its text, flags and limits to the function that
 * checks the rule and the one that explains it. The rows stand in the order in which the checks
 * run, which is not the order of the message numbers. Looking up a message therefore goes through
 * kPlaces, an index worked out from the rows at compile time. The build fails if a message has no
 * row, so a new message needs its row here before anything compiles.
 */
#include "core/RuleMessageTable.h"

#include "core/RuleChecks.h"
#include "core/RuleMessageFocus.h"

namespace
{

// Named values for the followsTicks column, so that a row can be read without counting bare true
// and false.
constexpr bool kTicks = true;
constexpr bool kPointsOnly = false;
// The same for the needsFullCount column, which follows it; both are plain bool, so the compiler
// would not notice the two columns being swapped.
constexpr bool kAnyCount = false;
constexpr bool kFullCount = true;

using M = RuleMessage;

// The texts are the program's own, kept byte for byte, slips included (the space before "!", the
// double space, "GKS", "sie", "!!"): the message list sorts by these very bytes and
// `--evaluate --json` prints them. The underscores around umlauts are the stored form that
// withoutUnderscores removes.
constexpr std::array<RuleMessageRow, kRuleMessageCount> kRows{{
    {M::SportWithAttest, "Sport Kurse mit Attest k_ö_nnen nicht eingebracht werden!", kTicks, kAnyCount, 0, 0,
     rulecheck::sportWithAttest, rulefocus::sportWithAttest},
    {M::TooManyGk, "Sie haben zu viele GKs eingebracht, bitte w_ä_hlen sie 24!", kTicks, kAnyCount,
     kRequiredGkSemesters, 0, rulecheck::tooManyGk, rulefocus::gkCount},
    {M::TooFewGk, "Sie haben zu wenig GKS eingebracht, bitte w_ä_hlen sie 24!", kTicks, kAnyCount, kRequiredGkSemesters,
     0, rulecheck::tooFewGk, rulefocus::gkCount},
    {M::TooMuchSport, "Es dürfen  maximal 3 GKs Sport eingebracht werden!", kTicks, kAnyCount, kMostSportSemesters, 0,
     rulecheck::tooMuchSport, rulefocus::tooMuchSport},
    {M::ZeroPoints, "Kein Kurs darf 0 Punkte sein !", kPointsOnly, kAnyCount, 0, 0, rulecheck::zeroPoints,
     rulefocus::zeroPoints},
    {M::AdditionalCourseOnlyAsBlock, "SchZ/DeuZ/SzeI/BewT darf nur im Block eingebracht werden !", kTicks, kAnyCount, 0,
     0, rulecheck::additionalCourseOnlyAsBlock, rulefocus::additionalCourse},
    {M::TwoAdditionalCourses, "Sie müssen zwei Zusatzkurse einbringen !", kTicks, kAnyCount, kAdditionalCourses, 0,
     rulecheck::twoAdditionalCourses, rulefocus::additionalCourse},
    {M::AdditionalCourseForPoWi, "Zusatzkurse k_ö_nnen nicht den POWI-Pflichtkurs ersetzen!!", kTicks, kAnyCount, 0, 0,
     rulecheck::additionalCourseForPoWi, rulefocus::additionalCourse},
    {M::PoWiMissing, "Sie müssen mindestens ein Powi GK einbringen !", kTicks, kAnyCount, kLeastPoWiSemesters, 0,
     rulecheck::poWiMissing, rulefocus::poWiMissing},
    {M::TwoTlMissing, "Sie müssen zwei TL GKs einbringen !", kTicks, kAnyCount, kLeastTlSemesters, 0,
     rulecheck::twoTlMissing, rulefocus::twoTlMissing},
    {M::GradeMissing, "Jede Note muss eingetragen sein!!", kPointsOnly, kAnyCount, 0, 0, rulecheck::gradeMissing,
     rulefocus::gradeMissing},
    {M::SixLkOverFive, "Es müssen mindestens 6 LKs ü_ber 5 Punkten sein !", kPointsOnly, kFullCount,
     kLeastGoodLkSemesters, kLeastGoodPoints, rulecheck::sixLkOverFive, rulefocus::underFive},
    {M::TooManyUnderFive, "Nur 6 Kurse (davon max. 2 LKs) dürfen unter 5 Punkte sein!", kTicks, kFullCount,
     kMostSemestersUnderFive, kLeastGoodPoints, rulecheck::tooManyUnderFive, rulefocus::underFive},
    {M::LkExamOverFive, "Eine LK Pr_ü_fung muss ü_ber 5 Punkten sein !", kPointsOnly, kFullCount, kLeastGoodLkExams,
     kLeastGoodPoints, rulecheck::lkExamOverFive, rulefocus::exams},
    {M::ThreeExamsOverFive, "Drei Pr_ü_fungen müssen ü_ber 5 Punkten sein !", kPointsOnly, kFullCount, kLeastGoodExams,
     kLeastGoodPoints, rulecheck::threeExamsOverFive, rulefocus::exams},
    {M::GkBlockUnder120, "In den GKs m_ü_ssen 120 Punkte erreicht werden!", kTicks, kFullCount, kLeastGkBlock, 0,
     rulecheck::gkBlockUnder120, rulefocus::gkBlock},
    {M::LkBlockUnder80, "In den LKs m_ü_ssen 80 Punkte erreicht werden!", kPointsOnly, kFullCount, kLeastLkBlock, 0,
     rulecheck::lkBlockUnder80, rulefocus::lkBlock},
    {M::ExamBlockUnder100, "In den Pr_ü_fungen müssen 100 Punkte erreicht werden!", kPointsOnly, kFullCount,
     kLeastExamBlock, 0, rulecheck::examBlockUnder100, rulefocus::exams},
    {M::ExamAverageZero, "Keine Pr_ü_fung darf im Schnitt 0 Punkte sein!!", kPointsOnly, kFullCount, 0,
     kLeastExamAverage, rulecheck::examAverageZero, rulefocus::exams},
}};

// The place of each message's row, by its number.
constexpr std::array<std::size_t, kRuleMessageCount> placesByNumber()
{
    // The index is filled with kRuleMessageCount first. Real places end one below that, so a
    // message without a row can be told from one in the first row.
    std::array<std::size_t, kRuleMessageCount> places{};
    places.fill(kRuleMessageCount);
    // TooManyGk has number 0 and stands in the second row, so places[0] becomes 1; SportWithAttest
    // has number 2 and stands first, so places[2] becomes 0.
    for (std::size_t place = 0; place < kRows.size(); ++place)
        places[static_cast<std::size_t>(ruleMessageNumber(kRows[place].message))] = place;
    return places;
}

// Being constexpr, the index is ready before the program runs, and a message number outside the
// array would stop the build.
constexpr std::array<std::size_t, kRuleMessageCount> kPlaces = placesByNumber();

// Also finds a message entered twice: there are exactly as many rows as messages, so a second row
// for one leaves another without any.
constexpr bool everyMessageHasARow()
{
    for (std::size_t place : kPlaces) {
        if (place == kRuleMessageCount)
            return false;
    }
    return true;
}
static_assert(everyMessageHasARow(), "every rule message needs exactly one row");

} // namespace

// Use this to go through the rules in their order; the position in the array is not the message
// number.
const std::array<RuleMessageRow, kRuleMessageCount>& ruleMessageTable()
{
    return kRows;
}

// Goes from message to number, from number to place, and from place to row. Indexing kRows by the
// number directly would give another message's row, for TooManyGk the one of SportWithAttest. Both
// at() calls throw on a value outside the arrays.
const RuleMessageRow& ruleMessageRow(RuleMessage message)
{
    return kRows.at(kPlaces.at(static_cast<std::size_t>(ruleMessageNumber(message))));
}
