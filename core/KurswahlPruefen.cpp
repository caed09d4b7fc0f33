/*
 * Checks a course selection against the rules in a fixed order and reports the first one broken,
 * or acceptance with notices. KurswahlPruefen lets firstFailedRule pick the rule, then
 * kurswahlMessage looks up its stored text and fills in the count where one belongs. The message
 * stays in its stored form until shownMessage strips the underscores for display. The order of the
 * tests decides which message a user sees when several rules are broken, so it must stay in step
 * with kCourseRuleOrder.
 */
#include "core/KurswahlPruefen.h"

#include "core/PflichtHalbjahre.h"
#include "core/RuleMessages.h"
#include "core/SubjectCatalogue.h"

#include <array>
#include <initializer_list>
#include <stdexcept>

namespace
{

// Exactly as the dialog has always shown them, slips included ("Konfesion", "P_ü_fungsfache",
// "Pr_ü_fungsf_ü_chern", "gew_ü_hlt"): a corrected word would be a message users have never
// seen. The underscores around umlauts are the stored form; withoutUnderscores removes them.
constexpr std::array<std::string_view, 12> kStoredTexts{
    "In den drei schriftlichen Pr_ü_fungsf_ä_chern m_ü_ssen zwei Aufgabenfelder belegt werden!",
    "Bitte Pr_ü_fungsf_ä_cher w_ä_hlen!",
    "In den 5 Pr_ü_fungsf_ü_chern muss ein Kurs des zweiten Aufgabenfeldes belegt werden!",
    "In den 5 Pr_ü_fungsf_ü_chern muss Deutsch belegt werden!",
    "In den 5 Pr_ü_fungsf_ü_chern muss Mathe oder Englisch belegt werden!",
    "Eine Konfesion muss belegt werden!",
    "Die Art des 5. Pr_ü_fungsfaches muss gew_ü_hlt werden!",
    "Das P_ü_fungsfache Englisch kann nicht durch eine besondere Lernleistung ersetzt werden!",
    "Das P_ü_fungsfache Mathematik kann nicht durch eine besondere Lernleistung ersetzt werden!",
    "Das P_ü_fungsfache Deutsch kann nicht durch eine besondere Lernleistung ersetzt werden!",
    "Diese Kurskombination ist nicht möglich!\nSie sorgt daf_ü_r, dass %d Pflicht-Grundkurs-Halbjahre eingebracht "
    "werden m_ü_ssten, es d_ü_rfen jedoch maximal 24 Grundkurs-Halbjahre eingebracht werden.",
    "Physik kann nur 1. LK sein, wenn bei \"Physik oder Biologie?\" Physik gew_ä_hlt ist!",
};

bool anyIs(std::initializer_list<const std::string*> codes, std::string_view code)
{
    for (const std::string* c : codes) {
        if (*c == code)
            return true;
    }
    return false;
}

// The text must contain "%d": without it find returns npos and replace throws std::out_of_range. A
// count of 26 turns "dass %d Pflicht" into "dass 26 Pflicht".
std::string withCount(std::string_view text, int count)
{
    std::string filled(text);
    const std::size_t at = filled.find("%d");
    filled.replace(at, 2, std::to_string(count));
    return filled;
}

// The first rule that the choice breaks, in the order the rules are tried, or None.
CourseRule firstFailedRule(const Kurswahl& w, int pflichtAnzahl)
{
    const auto examsOrLk1Have = [&](std::string_view code) { return anyIs({&w.pf3, &w.pf4, &w.pf5, &w.lk1}, code); };
    // Leaves out pf5, because the BLL rules ask whether the requirement is still met once the
    // fifth exam is no ordinary exam.
    const auto othersHave = [&](std::string_view code) { return anyIs({&w.lk1, &w.pf3, &w.pf4}, code); };
    const bool bll = w.artPf5 == ArtPf5::BLL;

    // Tried before the completeness rule, so this conflict is reported even while other exam
    // fields are still open.
    if (AufgabenfeldVon(w.lk1) == 3 && AufgabenfeldVon(w.pf3) == 3)
        return CourseRule::TwoSubjectAreasWritten;
    if (w.lk1 == "Phy" && !w.physik)
        return CourseRule::FirstLkPhysik;
    // The rules below can rely on all five exam fields being chosen.
    if (!isChosen(w.lk1) || !isChosen(w.lk2) || !isChosen(w.pf3) || !isChosen(w.pf4) || !isChosen(w.pf5))
        return CourseRule::AllExamsChosen;
    if (AufgabenfeldVon(w.pf3) != 2 && AufgabenfeldVon(w.pf4) != 2 && AufgabenfeldVon(w.pf5) != 2)
        return CourseRule::SecondSubjectArea;
    if (!examsOrLk1Have("Deu"))
        return CourseRule::German;
    if (!examsOrLk1Have("Eng") && !examsOrLk1Have("Mat"))
        return CourseRule::MathsOrEnglish;
    // Equality catches both wrong states at once: neither taken and both taken.
    if (w.religion == w.ethik)
        return CourseRule::Denomination;
    if (w.artPf5 == ArtPf5::None)
        return CourseRule::FifthExamKind;
    // A required subject may become a special learning achievement only when another written
    // or oral exam meets the requirement; the technical second LK never does.
    if (bll && w.pf5 == "Eng" && !othersHave("Eng") && !othersHave("Mat"))
        return CourseRule::EnglishNotBll;
    // Maths and English stand in for each other: "Mat" as a BLL passes with "Eng" in pf3, but
    // fails when lk1, pf3 and pf4 hold neither. German below has no such substitute.
    if (bll && w.pf5 == "Mat" && !othersHave("Mat") && !othersHave("Eng"))
        return CourseRule::MathsNotBll;
    if (bll && w.pf5 == "Deu" && !othersHave("Deu"))
        return CourseRule::GermanNotBll;
    // A count equal to the maximum still passes.
    if (pflichtAnzahl > kMaxPflichtHalbjahre)
        return CourseRule::MandatorySemesters;
    return CourseRule::None;
}

} // namespace

std::string KurswahlCheck::shownMessage() const
{
    return withoutUnderscores(message);
}

std::string_view storedKurswahlMessage(CourseRule rule)
{
    const int number = courseRuleNumber(rule);
    // None has number 0 and no text, so asking for its message throws instead of indexing before
    // the array.
    if (number < 1 || number > courseRuleNumber(CourseRule::FirstLkPhysik))
        throw std::out_of_range("course-selection rule");
    // Rule numbers start at 1 and array positions at 0: MandatorySemesters, number 11, reads
    // element 10. The texts must therefore stay in the order of the enum, not in the order of
    // testing.
    return kStoredTexts[static_cast<std::size_t>(number - 1)];
}

std::string kurswahlMessage(CourseRule rule, int pflichtAnzahl)
{
    if (rule == CourseRule::MandatorySemesters)
        return withCount(storedKurswahlMessage(rule), pflichtAnzahl);
    return std::string(storedKurswahlMessage(rule));
}

KurswahlCheck KurswahlPruefen(const Kurswahl& w, int pflichtAnzahl)
{
    KurswahlCheck check;
    check.rule = firstFailedRule(w, pflichtAnzahl);
    if (!check.accepted()) {
        check.message = kurswahlMessage(check.rule, pflichtAnzahl);
        return check;
    }

    // Notices depend on the exam fields, not on the religion and ethics flags: taking the course
    // without an exam in it raises none.
    if (anyIs({&w.pf3, &w.pf4, &w.pf5}, "Reli"))
        check.notices.emplace_back(kReliNotice);
    if (anyIs({&w.pf3, &w.pf4, &w.pf5}, "Ethik"))
        check.notices.emplace_back(kEthikNotice);
    return check;
}
