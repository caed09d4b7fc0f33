/*
 * Checks what the guidance says about a partly filled Kurswahl: how many complete choices it can
 * still become, how many of those are accepted, and which rule is named when none is. The first
 * test pins the counts from outlookOf and has guideKurswahl agree with them, the second reads the
 * outlook of single controls, and the third checks the lines of text made from the result.
 * Refusals are compared word for word with the strings built here.
 */
#include "core/KurswahlGuidance.h"

#include "core/KurswahlGuidanceTexts.h"
#include "tests/support/KurswahlFixtures.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace
{

const std::string kTwoAreas = "In den drei schriftlichen Prüfungsfächern müssen zwei Aufgabenfelder belegt werden!";
const std::string kPhysicsLk = "Physik kann nur 1. LK sein, wenn bei \"Physik oder Biologie?\" Physik gewählt ist!";
const std::string kGermanNotBll =
    "Das Püfungsfache Deutsch kann nicht durch eine besondere Lernleistung ersetzt werden!";

// Only the count varies; the limit of 24 is fixed text, and the line break after the first
// sentence is part of the comparison.
std::string tooMany(int count)
{
    return "Diese Kurskombination ist nicht möglich!\nSie sorgt dafür, dass " + std::to_string(count) +
           " Pflicht-Grundkurs-Halbjahre eingebracht werden müssten, es dürfen jedoch maximal 24 "
           "Grundkurs-Halbjahre eingebracht werden.";
}

// Finds an entry by its code. The reference points into the given vector, so the guidance that
// owns the vector must outlive its use. A missing code throws, which fails the test instead of
// judging some other entry.
const EntryOutlook& entry(const std::vector<EntryOutlook>& entries, const std::string& code)
{
    for (const EntryOutlook& candidate : entries) {
        if (candidate.code == code)
            return candidate;
    }
    throw std::out_of_range("no entry " + code);
}

// One choice and its expected outlook: completions counts the ways to fill what is open, accepted
// those that pass the rules. A rule and a refusal are expected just in the rows where accepted is
// 0.
struct OutlookCase {
    const char* name;
    Kurswahl wahl;
    std::int64_t completions;
    std::int64_t accepted;
    CourseRule rule;
    std::string refusal;
};

TEST(KurswahlGuidanceTest, CountsTheCompletionsAndNamesTheRuleThatRefusesThemAll)
{
    Kurswahl fresh;
    fresh.lk1 = fresh.lk2 = fresh.pf3 = fresh.pf4 = fresh.pf5 = "NB";
    const Kurswahl example = exampleWahl();
    // French taken, the fifth exam open: 25, 26 or 27 forced semesters, whichever subject.
    const Kurswahl french = changed(example, [](Kurswahl& w) {
        w.pf3 = "Eng";
        w.pf4 = "Franz";
        w.pf5.clear();
        w.franzBelegt = true;
    });
    // A choice can fail in two ways: its completions are all refused, or it has none, as with
    // "Mat" in two exam lists. The second way must still name a rule, here AllExamsChosen.
    const OutlookCase cases[] = {
        {"nothing chosen", Kurswahl{}, 13440, 4320, CourseRule::None, ""},
        {"a fresh sheet's NB is no choice", fresh, 13440, 4320, CourseRule::None, ""},
        {"the first LK", changed(Kurswahl{}, [](Kurswahl& w) { w.lk1 = "Deu"; }), 3360, 1776, CourseRule::None, ""},
        {"the worked example", example, 1, 1, CourseRule::None, ""},
        {"the kind still open", changed(example, [](Kurswahl& w) { w.artPf5 = ArtPf5::None; }), 3, 3, CourseRule::None,
         ""},
        {"the denomination and the second LK open",
         changed(example,
                 [](Kurswahl& w) {
                     // Two denominations times four second LKs give the 8 completions.
                     w.religion = false;
                     w.lk2.clear();
                 }),
         8, 8, CourseRule::None, ""},
        {"a subject its list does not offer is open", changed(example, [](Kurswahl& w) { w.pf5 = "Sport"; }), 4, 3,
         CourseRule::None, ""},
        {"two written science subjects",
         changed(Kurswahl{},
                 [](Kurswahl& w) {
                     w.lk1 = "Mat";
                     w.pf3 = "Phy";
                 }),
         560, 0, CourseRule::TwoSubjectAreasWritten, kTwoAreas},
        {"physics LK with biology",
         changed(Kurswahl{},
                 [](Kurswahl& w) {
                     w.lk1 = "Phy";
                     w.physik = false;
                 }),
         5712, 0, CourseRule::FirstLkPhysik, kPhysicsLk},
        {"German only as a BLL",
         changed(Kurswahl{},
                 [](Kurswahl& w) {
                     // With these three subjects placed, German could only be the fifth exam, and
                     // the BLL set below rules that out in all 48 completions.
                     w.lk1 = "Eng";
                     w.pf3 = "Ge";
                     w.pf4 = "PoWi";
                     w.artPf5 = ArtPf5::BLL;
                 }),
         48, 0, CourseRule::GermanNotBll, kGermanNotBll},
        {"too many forced semesters, the fewest named", french, 5, 0, CourseRule::MandatorySemesters, tooMany(25)},
        {"one subject in two exam lists", changed(example, [](Kurswahl& w) { w.pf4 = "Mat"; }), 0, 0,
         CourseRule::AllExamsChosen, "Bitte Prüfungsfächer wählen!"},
    };
    for (const OutlookCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CompletionOutlook outlook = outlookOf(c.wahl);
        EXPECT_EQ(outlook.completions, c.completions);
        EXPECT_EQ(outlook.accepted, c.accepted);
        EXPECT_EQ(outlook.refusingRule, c.rule);
        EXPECT_EQ(refusalText(outlook), c.refusal);
        // The full guidance must report the same count for the choice as the direct call.
        EXPECT_EQ(guideKurswahl(c.wahl).choice.accepted, c.accepted);
    }
}

// An entry's outlook belongs to the choice as it would be after using that control. An empty
// optional marks a box that is locked in the present choice.
TEST(KurswahlGuidanceTest, EveryControlIsJudgedAsTheDialogWouldChangeTheChoice)
{
    Kurswahl lks;
    lks.lk1 = "Mat";
    lks.lk2 = "PI";
    const KurswahlGuidance guidance = guideKurswahl(lks);
    // Physics beside the mathematics LK breaks the rule of two task fields, whatever follows.
    EXPECT_EQ(refusalText(entry(guidance.pf3, "Phy").outlook), kTwoAreas);
    for (const char* code : {"Deu", "Eng", "Ge", "PoWi"})
        EXPECT_TRUE(entry(guidance.pf3, code).outlook.possible()) << code;
    // "Phy" is refused as third exam but not as fourth, because the rule looks at the written
    // exams and the fourth is oral.
    EXPECT_TRUE(entry(guidance.pf4, "Phy").outlook.possible());
    // Picking another first LK frees the third exam subject it would clash with.
    EXPECT_EQ(entry(guidance.lk1, "Deu").outlook.accepted, 444);
    EXPECT_FALSE(guidance.franzFreiwillig.has_value()) << "voluntary French needs French taken";

    const Kurswahl withReligion = changed(exampleWahl(), [](Kurswahl& w) { w.pf4 = "Reli"; });
    const KurswahlGuidance religion = guideKurswahl(withReligion);
    EXPECT_EQ(religion.choice.accepted, 1);
    EXPECT_FALSE(religion.ethik.has_value()) << "ethics is locked while religion is taken";
    ASSERT_TRUE(religion.religion.has_value());
    EXPECT_EQ(religion.religion->accepted, 1) << "a ticked box leaves the choice as it stands";
    // Taking French brings the count to 25, one above the limit, although the choice without it is
    // accepted.
    EXPECT_EQ(refusalText(*religion.franzBelegt), tooMany(25));
    EXPECT_EQ(entry(religion.pf3, "Ge").outlook.refusingRule, CourseRule::MandatorySemesters);

    Kurswahl german;
    german.lk1 = "Eng";
    german.pf3 = "Ge";
    german.pf4 = "PoWi";
    const KurswahlGuidance bll = guideKurswahl(german);
    EXPECT_EQ(refusalText(bll.bll), kGermanNotBll);
    EXPECT_TRUE(bll.muendlich.possible());
    // With "Mat" as fifth exam no list is left for German, so the rule is German and not
    // GermanNotBll.
    EXPECT_EQ(entry(bll.pf5, "Mat").outlook.refusingRule, CourseRule::German);
}

// Pins the wording: a point between thousands, the singular at exactly 1, and the refusal after
// the colon when nothing is left.
TEST(KurswahlGuidanceTest, LinesSayHowManyAreLeftAndWhatIsStillToChoose)
{
    struct LineCase {
        const char* name;
        Kurswahl wahl;
        std::string outlook;
        std::string stillToChoose;
    };
    const Kurswahl example = exampleWahl();
    const LineCase cases[] = {
        {"nothing chosen", Kurswahl{}, "Noch 4.320 gültige Kombinationen",
         "noch zu wählen: 1. LK, 2. LK, 3. PF, 4. PF, 5. PF, Religion/Ethik, Art der 5. Prüfung"},
        {"denomination and kind open",
         changed(example,
                 [](Kurswahl& w) {
                     // Two denominations times three kinds of fifth exam give the 6.
                     w.religion = false;
                     w.artPf5 = ArtPf5::None;
                 }),
         "Noch 6 gültige Kombinationen", "noch zu wählen: Religion/Ethik, Art der 5. Prüfung"},
        {"complete", example, "Noch 1 gültige Kombination", "alles gewählt"},
        {"nothing left",
         changed(Kurswahl{},
                 [](Kurswahl& w) {
                     // Other fields are still open here, yet the second line must be empty, since
                     // no further pick leads to a valid choice.
                     w.lk1 = "Phy";
                     w.physik = false;
                 }),
         "Keine gültige Kombination mehr: " + kPhysicsLk, ""},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        const KurswahlGuidance guidance = guideKurswahl(c.wahl);
        EXPECT_EQ(outlookLine(guidance.choice), c.outlook);
        EXPECT_EQ(stillToChooseLine(guidance), c.stillToChoose);
    }
}

} // namespace
