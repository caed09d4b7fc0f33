/*
 * Runs KurswahlPruefen on course choices with a number of mandatory semesters and checks which
 * rule rejects them, or which notices come with an accepted one. The large table test starts each
 * case from exampleWahl(), applies one change and compares rule number, acceptance, message and
 * notices, so it also fixes the order in which the rules are tried. The other tests pin the
 * wording: stored messages may carry underscores round umlauts, shownMessage() removes them, and
 * rule 11 puts the count into its text.
 */
#include "core/KurswahlPruefen.h"

#include "tests/support/KurswahlFixtures.h"

#include <functional>
#include <gtest/gtest.h>
#include <tuple>

namespace
{

// One table row: change edits a fresh exampleWahl(), and pflichtAnzahl goes to the check as the
// semester count. The notices are compared for rejected choices too, where each row expects an
// empty list.
struct RuleCase {
    const char* name;
    std::function<void(Kurswahl&)> change;
    int pflichtAnzahl;
    // 0 stands for an accepted choice, so the expected accepted() follows from this number and
    // needs no field of its own.
    int rule;
    std::vector<std::string> notices;
};

// Sets four of the five exam subjects and leaves lk2 alone. Cases built on the example therefore
// still have its second LK "PI" when they are checked for a missing subject or subject area.
void exams(Kurswahl& w, const char* lk1, const char* pf3, const char* pf4, const char* pf5)
{
    w.lk1 = lk1;
    w.pf3 = pf3;
    w.pf4 = pf4;
    w.pf5 = pf5;
}

// Only the first LK and the third exam subject chosen: rule 1 looks at nothing else.
void writtenOnly(Kurswahl& w, const char* lk1, const char* pf3)
{
    // Replacing the whole object also empties lk2, pf4 and pf5. A case that still expects rule 1
    // thereby shows that this rule is tried before rule 2, which wants all five subjects.
    w = Kurswahl{};
    w.lk1 = lk1;
    w.pf3 = pf3;
}

TEST(KurswahlPruefenTest, FirstFailingRuleRejectsOrNoticesFollow)
{
    // Neighbouring rows often differ in one detail, so that this detail alone decides the result.
    // The unchanged example, for instance, passes with a count of 24 and fails rule 11 with 25.
    const RuleCase cases[] = {
        {"worked example", [](Kurswahl&) {}, 21, 0, {}},
        {"Phy LK, Bio exam, biology",
         [](Kurswahl& w) {
             writtenOnly(w, "Phy", "Bio");
             // Has to follow writtenOnly(), which replaces the whole choice and would overwrite a
             // value set earlier. Rule 1 is expected although Phy as first LK without physics also
             // breaks rule 12, so rule 1 is tried first.
             w.physik = false;
         },
         0,
         1,
         {}},
        {"Mat LK, Phy exam", [](Kurswahl& w) { writtenOnly(w, "Mat", "Phy"); }, 0, 1, {}},
        {"Phy LK, Mat exam", [](Kurswahl& w) { writtenOnly(w, "Phy", "Mat"); }, 0, 1, {}},
        {"Mat LK, Bio exam", [](Kurswahl& w) { writtenOnly(w, "Mat", "Bio"); }, 0, 1, {}},
        {"Phy LK while biology, nothing else chosen",
         [](Kurswahl& w) {
             // With an empty third subject rule 1 stays silent. The choice is incomplete as well,
             // yet rule 12 is expected and not rule 2: despite its number, rule 12 is tried before
             // rule 2.
             writtenOnly(w, "Phy", "");
             w.physik = false;
         },
         0,
         courseRuleNumber(CourseRule::FirstLkPhysik),
         {}},
        {"Phy LK while biology, complete choice",
         [](Kurswahl& w) {
             // All five subjects are set, so only the physik flag is left to object to. The same
             // subjects pass in the next row, where the flag keeps the example's value.
             exams(w, "Phy", "Deu", "Ge", "Eng");
             w.physik = false;
         },
         21,
         courseRuleNumber(CourseRule::FirstLkPhysik),
         {}},
        {"Phy LK while physics", [](Kurswahl& w) { exams(w, "Phy", "Deu", "Ge", "Eng"); }, 21, 0, {}},
        {"fifth subject missing", [](Kurswahl& w) { w.pf5.clear(); }, 21, 2, {}},
        {"second LK missing", [](Kurswahl& w) { w.lk2.clear(); }, 21, 2, {}},
        {"fifth row still empty on the sheet", [](Kurswahl& w) { w.pf5 = "NB"; }, 21, 2, {}},
        {"no second subject area", [](Kurswahl& w) { exams(w, "Deu", "Mat", "Eng", "Phy"); }, 21, 3, {}},
        {"Deutsch missing", [](Kurswahl& w) { exams(w, "Mat", "Ge", "Phy", "Eng"); }, 21, 4, {}},
        {"neither Mathe nor Englisch", [](Kurswahl& w) { exams(w, "Deu", "Ge", "Phy", "PoWi"); }, 21, 5, {}},
        {"neither religion nor ethics", [](Kurswahl& w) { w.religion = false; }, 21, 6, {}},
        {"Reli and Ethik both exam subjects",
         [](Kurswahl& w) {
             exams(w, "Deu", "Mat", "Reli", "Ethik");
             // religion is still set from the example, so both are now chosen. The expected rule
             // is the one that also rejects a choice with neither.
             w.ethik = true;
         },
         21,
         6,
         {}},
        {"no kind of fifth exam", [](Kurswahl& w) { w.artPf5 = ArtPf5::None; }, 21, 7, {}},
        {"BLL in Eng, Mat LK covers rule 5",
         [](Kurswahl& w) {
             // Eng is replaced by the BLL, but Mat as first LK still meets rule 5 (maths or
             // English), so rule 8 does not apply.
             exams(w, "Mat", "Deu", "Ge", "Eng");
             w.artPf5 = ArtPf5::BLL;
         },
         21,
         0,
         {}},
        {"BLL in Eng, nothing else covers rule 5",
         [](Kurswahl& w) {
             // Deu, PI, Ge and Phy contain neither Mat nor Eng. Only the fifth subject meets rule
             // 5, and a BLL in it leads to rule 8; the next row does the same with Mat and rule 9.
             exams(w, "Deu", "Ge", "Phy", "Eng");
             w.artPf5 = ArtPf5::BLL;
         },
         21,
         8,
         {}},
        {"BLL in Mat, nothing else covers rule 5",
         [](Kurswahl& w) {
             exams(w, "Deu", "Ge", "Phy", "Mat");
             w.artPf5 = ArtPf5::BLL;
         },
         21,
         9,
         {}},
        {"BLL in Mat, Eng covers rule 5",
         [](Kurswahl& w) {
             exams(w, "Deu", "Ge", "Eng", "Mat");
             w.artPf5 = ArtPf5::BLL;
         },
         21,
         0,
         {}},
        {"BLL in Deu, nothing else covers rule 4",
         [](Kurswahl& w) {
             // Deu stands only in fifth place here, so the BLL would take the one subject that
             // meets rule 4.
             exams(w, "Mat", "Ge", "Eng", "Deu");
             w.artPf5 = ArtPf5::BLL;
         },
         21,
         10,
         {}},
        {"BLL in the second LK",
         [](Kurswahl& w) {
             // The fifth subject repeats lk2. A duplicate of this kind is accepted with a BLL, and
             // Deu, Mat and Ge from the example keep rules 3 to 5 satisfied.
             w.pf5 = "PI";
             w.artPf5 = ArtPf5::BLL;
         },
         21,
         0,
         {}},
        {"BLL in the first LK",
         [](Kurswahl& w) {
             // Mat is both first LK and BLL subject. Rule 9 stays silent because the LK still
             // covers maths.
             exams(w, "Mat", "Deu", "Ge", "Mat");
             w.artPf5 = ArtPf5::BLL;
         },
         21,
         0,
         {}},
        {"count 24", [](Kurswahl&) {}, 24, 0, {}},
        {"count 25", [](Kurswahl&) {}, 25, 11, {}},
        {"Reli as exam subject", [](Kurswahl& w) { w.pf4 = "Reli"; }, 21, 0, {kReliNotice}},
        {"Ethik as exam subject",
         [](Kurswahl& w) {
             w.pf5 = "Ethik";
             // Must be cleared along with setting ethik, since both together break rule 6 and the
             // expected notice would not be reached.
             w.religion = false;
             w.ethik = true;
         },
         21,
         0,
         {kEthikNotice}},
        {"rule 1 comes before a count of 30", [](Kurswahl& w) { exams(w, "Mat", "Phy", "Deu", "Ge"); }, 30, 1, {}},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so that no change leaks into the next one.
        Kurswahl wahl = exampleWahl();
        c.change(wahl);
        const KurswahlCheck check = KurswahlPruefen(wahl, c.pflichtAnzahl);
        EXPECT_EQ(courseRuleNumber(check.rule), c.rule);
        EXPECT_EQ(check.accepted(), c.rule == 0);
        // Accepted choices have no rule text to compare. Rule 11 is left out because its message
        // contains the count and so differs from any fixed text; RuleElevenNamesTheCount checks
        // it.
        if (c.rule != 0 && c.rule != 11) {
            EXPECT_EQ(check.message, storedKurswahlMessage(check.rule));
        }
        EXPECT_EQ(check.notices, c.notices);
    }
}

TEST(KurswahlPruefenTest, MessagesAreShownWithoutUnderscores)
{
    // Each entry holds the rule, its number and the text as shown. Rule 11 has no fixed text, so
    // only its number is checked, after the loop.
    const std::tuple<CourseRule, int, const char*> shown[] = {
        {CourseRule::TwoSubjectAreasWritten, 1,
         "In den drei schriftlichen Prüfungsfächern müssen zwei Aufgabenfelder belegt werden!"},
        {CourseRule::AllExamsChosen, 2, "Bitte Prüfungsfächer wählen!"},
        {CourseRule::SecondSubjectArea, 3,
         "In den 5 Prüfungsfüchern muss ein Kurs des zweiten Aufgabenfeldes belegt werden!"},
        {CourseRule::German, 4, "In den 5 Prüfungsfüchern muss Deutsch belegt werden!"},
        {CourseRule::MathsOrEnglish, 5, "In den 5 Prüfungsfüchern muss Mathe oder Englisch belegt werden!"},
        {CourseRule::Denomination, 6, "Eine Konfesion muss belegt werden!"},
        {CourseRule::FifthExamKind, 7, "Die Art des 5. Prüfungsfaches muss gewühlt werden!"},
        {CourseRule::EnglishNotBll, 8,
         "Das Püfungsfache Englisch kann nicht durch eine besondere Lernleistung ersetzt werden!"},
        {CourseRule::MathsNotBll, 9,
         "Das Püfungsfache Mathematik kann nicht durch eine besondere Lernleistung ersetzt werden!"},
        {CourseRule::GermanNotBll, 10,
         "Das Püfungsfache Deutsch kann nicht durch eine besondere Lernleistung ersetzt werden!"},
        {CourseRule::FirstLkPhysik, 12,
         "Physik kann nur 1. LK sein, wenn bei \"Physik oder Biologie?\" Physik gewählt ist!"},
    };
    for (const auto& [rule, number, text] : shown) {
        // Filled by hand, which tests shownMessage() for each rule without a choice that breaks
        // it.
        KurswahlCheck check;
        check.rule = rule;
        check.message = storedKurswahlMessage(rule);
        EXPECT_EQ(courseRuleNumber(rule), number);
        EXPECT_EQ(check.shownMessage(), text) << "rule " << number;
    }
    EXPECT_EQ(courseRuleNumber(CourseRule::MandatorySemesters), 11);
    // The stored form still has its underscores: "Pr_ü_fungsf_ä_cher" here is "Prüfungsfächer" in
    // the table above.
    EXPECT_EQ(storedKurswahlMessage(CourseRule::AllExamsChosen), "Bitte Pr_ü_fungsf_ä_cher w_ä_hlen!");
}

TEST(KurswahlPruefenTest, RuleElevenNamesTheCount)
{
    // 25 is the smallest count above the limit of 24, and the example breaks no other rule, so
    // rule 11 alone can reject it.
    const KurswahlCheck check = KurswahlPruefen(exampleWahl(), 25);
    ASSERT_EQ(courseRuleNumber(check.rule), 11);
    EXPECT_EQ(check.message, "Diese Kurskombination ist nicht möglich!\nSie sorgt daf_ü_r, dass 25 "
                             "Pflicht-Grundkurs-Halbjahre eingebracht werden m_ü_ssten, es d_ü_rfen jedoch maximal "
                             "24 Grundkurs-Halbjahre eingebracht werden.");
    // Only the underscores go. The line break stays, and so does "möglich", which is stored
    // without any.
    EXPECT_EQ(check.shownMessage(), "Diese Kurskombination ist nicht möglich!\nSie sorgt dafür, dass 25 "
                                    "Pflicht-Grundkurs-Halbjahre eingebracht werden müssten, es dürfen jedoch maximal "
                                    "24 Grundkurs-Halbjahre eingebracht werden.");
}

TEST(KurswahlPruefenTest, NoticesKeepTheirText)
{
    // Compares the characters, whereas EXPECT_EQ on C strings would compare addresses. The table
    // test uses the constants themselves and would not notice a changed wording.
    EXPECT_STREQ(kReliNotice, "Es kann nur Religion als Prüfungsfach gewählt werden, wenn die Religionsrichtung auch "
                              "in der E-Phase belegt wurde!");
    EXPECT_STREQ(kEthikNotice,
                 "Es kann nur Ethik als Prüfungsfach gewählt werden, wenn Ethik auch in der E-Phase belegt wurde!");
}

} // namespace
