/*
 * Compares guideKurswahl() with a plain count over all full choices. EveryChoice builds and judges
 * the full choices for one setting of science and French and keeps them for later calls.
 * plainOutlook() filters them by what a partial choice already shows, counts completions and
 * accepted ones, and finds the rule that refuses when none is accepted. The test does this for an
 * empty choice and 60 random ones, and again for each entry or box that could be chosen next, so
 * the guidance must agree in each number.
 */
#include "core/KurswahlGuidance.h"
#include "core/KurswahlGuidanceTexts.h"
#include "core/KurswahlLists.h"
#include "core/PflichtHalbjahre.h"
#include "core/SubjectCatalogue.h"

#include <algorithm>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <optional>
#include <random>

namespace
{

bool has(const std::vector<std::string>& entries, const std::string& code)
{
    return std::find(entries.begin(), entries.end(), code) != entries.end();
}

// The codes of a choice's five lists by number, so that thousands of choices compare quickly.
using ListNumbers = std::array<int, 5>;

ListNumbers numbersOf(const Kurswahl& w)
{
    // The list lives as long as the program, so a code keeps its number across calls. Numbers
    // follow the order of first use and can only be compared for equality.
    static std::vector<std::string> codes;
    ListNumbers numbers{};
    const std::string* fields[] = {&w.lk1, &w.lk2, &w.pf3, &w.pf4, &w.pf5};
    for (std::size_t i = 0; i < 5; ++i) {
        auto found = std::find(codes.begin(), codes.end(), *fields[i]);
        if (found == codes.end())
            found = codes.insert(codes.end(), *fields[i]);
        // After an insertion found points to the new element, since insert() returns its position;
        // the old iterator may have become invalid.
        numbers[i] = static_cast<int>(found - codes.begin());
    }
    return numbers;
}

struct JudgedChoice {
    Kurswahl wahl;
    ListNumbers lists;
    KurswahlCheck check;
    // Stays 0 for a choice refused before its count was worked out.
    int pflichtAnzahl = 0;
};

// The count matters to the last rule alone, so it is worked out only for a choice that the
// rules before it let pass.
JudgedChoice judged(const Kurswahl& w)
{
    KurswahlCheck check = KurswahlPruefen(w, 0);
    int count = 0;
    if (check.accepted()) {
        count = PflichtHalbjahreZaehlen(w).pflichtAnzahl;
        // Checked again with the real count, which can still refuse the choice. The count is then
        // kept for plainOutlook().
        check = KurswahlPruefen(w, count);
    }
    return {w, numbersOf(w), check, count};
}

// Every full choice that the lists offer, judged once, for each setting of the science course
// and French.
class EveryChoice
{
public:
    const std::vector<JudgedChoice>& with(bool physik, bool franzBelegt, bool franzFreiwillig)
    {
        // The first call for a setting creates an empty list, which is taken as not built yet.
        // References handed out earlier stay valid, because a map does not move its elements when
        // it grows.
        std::vector<JudgedChoice>& choices = m_bySetting[{physik, franzBelegt, franzFreiwillig}];
        if (!choices.empty())
            return choices;
        choices.reserve(40000);
        Kurswahl w;
        w.physik = physik;
        w.franzBelegt = franzBelegt;
        w.franzFreiwillig = franzFreiwillig;
        for (bool religion : {true, false}) {
            w.religion = religion;
            // A full choice has exactly one of the two denominations.
            w.ethik = !religion;
            for (ArtPf5 kind : {ArtPf5::Muendlich, ArtPf5::Praesentation, ArtPf5::BLL}) {
                w.artPf5 = kind;
                // The offers are fetched once, before the loop body assigns lk1, and the temporary
                // holding them lives until the loop ends.
                for (const std::string& lk1 : offeredSubjects(w).lk1) {
                    w.lk1 = lk1;
                    for (const std::string& lk2 : offeredSubjects(w).lk2) {
                        w.lk2 = lk2;
                        // Fetched only after both LKs are set, as the exam lists depend on them.
                        const OfferedSubjects offered = offeredSubjects(w);
                        for (const std::string& pf3 : offered.pf3) {
                            for (const std::string& pf4 : offered.pf4) {
                                for (const std::string& pf5 : offered.pf5) {
                                    // The three lists are not fetched again after each exam
                                    // subject, so repeated subjects must be skipped here.
                                    if (pf3 == pf4 || pf3 == pf5 || pf4 == pf5)
                                        continue;
                                    w.pf3 = pf3;
                                    w.pf4 = pf4;
                                    w.pf5 = pf5;
                                    choices.push_back(judged(w));
                                }
                            }
                        }
                    }
                }
            }
        }
        return choices;
    }

private:
    std::map<std::tuple<bool, bool, bool>, std::vector<JudgedChoice>> m_bySetting;
};

// What a partial choice shows chosen, which every completion keeps.
struct Shown {
    explicit Shown(const Kurswahl& partial)
    {
        const OfferedSubjects offered = offeredSubjects(partial);
        const std::vector<std::string>* offers[] = {&offered.lk1, &offered.lk2, &offered.pf3, &offered.pf4,
                                                    &offered.pf5};
        const std::string* codes[] = {&partial.lk1, &partial.lk2, &partial.pf3, &partial.pf4, &partial.pf5};
        const ListNumbers numbers = numbersOf(partial);
        // A code that is not in its own list, as "" or "NB" may be, counts as open. Only codes
        // that are offered bind the completions.
        for (std::size_t i = 0; i < 5; ++i)
            lists[i] = has(*offers[i], *codes[i]) ? numbers[i] : kOpen;
        // With neither box ticked the optional stays empty, and completions with either
        // denomination match.
        if (partial.religion || partial.ethik)
            denomination = std::pair{partial.religion, partial.ethik};
        if (partial.artPf5 != ArtPf5::None)
            kind = partial.artPf5;
    }

    bool keptBy(const JudgedChoice& full) const
    {
        // An open position is skipped; each other one must hold the same code number.
        for (std::size_t i = 0; i < 5; ++i) {
            if (lists[i] != kOpen && lists[i] != full.lists[i])
                return false;
        }
        return (!denomination || *denomination == std::pair{full.wahl.religion, full.wahl.ethik}) &&
               (!kind || *kind == full.wahl.artPf5);
    }

    static constexpr int kOpen = -1;
    ListNumbers lists{};
    std::optional<std::pair<bool, bool>> denomination;
    std::optional<ArtPf5> kind;
};

// The outlook by looking at every full choice.
CompletionOutlook plainOutlook(const Kurswahl& partial, EveryChoice& every)
{
    const Shown shown(partial);
    CompletionOutlook outlook;
    // Starts below the first rule's index 0, so the first refused choice always becomes the
    // witness.
    std::ptrdiff_t latest = -1;
    const JudgedChoice* witness = nullptr;
    for (const JudgedChoice& full : every.with(partial.physik, partial.franzBelegt, partial.franzFreiwillig)) {
        if (!shown.keptBy(full))
            continue;
        // Counted before the judgement, so completions includes refused choices too.
        ++outlook.completions;
        if (full.check.accepted()) {
            ++outlook.accepted;
            continue;
        }
        const std::ptrdiff_t step =
            std::find(kCourseRuleOrder.begin(), kCourseRuleOrder.end(), full.check.rule) - kCourseRuleOrder.begin();
        // The witness is the refused choice that gets furthest through the rule order. On a tie
        // the smaller count wins: of two choices refused at the last rule with 30 and 31, the one
        // with 30 is kept. Choices refused earlier all have count 0, so among those the first one
        // stays. The witness is not null when the steps are equal, because latest is then no
        // longer -1.
        if (step > latest || (step == latest && full.pflichtAnzahl < witness->pflichtAnzahl)) {
            latest = step;
            witness = &full;
        }
    }
    if (outlook.possible())
        return outlook;
    // No full choice keeps what is shown, so there is no refusal to take over, and the outlook
    // names the rule on a complete set of exams.
    if (witness == nullptr) {
        outlook.refusingRule = CourseRule::AllExamsChosen;
        return outlook;
    }
    outlook.refusingRule = witness->check.rule;
    if (outlook.refusingRule == CourseRule::MandatorySemesters)
        outlook.pflichtAnzahl = witness->pflichtAnzahl;
    // The guidance words its refusal as the dialog's "FEHLER" box does.
    EXPECT_EQ(refusalText(outlook), witness->check.shownMessage());
    return outlook;
}

std::string describe(const Kurswahl& w)
{
    // Lists each field, so that a failing random choice can be built again by hand.
    return "lk1=" + w.lk1 + " lk2=" + w.lk2 + " pf3=" + w.pf3 + " pf4=" + w.pf4 + " pf5=" + w.pf5 +
           " kind=" + std::to_string(static_cast<int>(w.artPf5)) + " reli=" + std::to_string(w.religion) +
           " ethik=" + std::to_string(w.ethik) + " physik=" + std::to_string(w.physik) +
           " franz=" + std::to_string(w.franzBelegt) + std::to_string(w.franzFreiwillig);
}

// Partial choices as the dialog holds them: a choice the lists offer, some of its fields left
// open again ("" or "NB" in a list), and what the lists then no longer offer withdrawn.
class RandomPartialChoices
{
public:
    explicit RandomPartialChoices(unsigned seed) : m_random(seed) {}

    Kurswahl next()
    {
        Kurswahl w;
        w.physik = coin();
        // 0 leaves both boxes open, 1 ticks religion and 2 ticks ethik; both together are never
        // produced.
        const int denomination = pick(3);
        w.religion = denomination == 1;
        w.ethik = denomination == 2;
        w.franzBelegt = coin();
        // The voluntary mark is set only together with French itself.
        w.franzFreiwillig = w.franzBelegt && coin();
        // Draws 0 to 3, which includes the state with no kind chosen.
        w.artPf5 = static_cast<ArtPf5>(pick(4));
        // Each list is asked for again after the field before it is set, because the choice so far
        // decides what is offered next.
        w.lk1 = pickFrom(offeredSubjects(w).lk1);
        w.lk2 = pickFrom(offeredSubjects(w).lk2);
        w.pf3 = pickFrom(offeredSubjects(w).pf3);
        w.pf4 = pickFrom(without(offeredSubjects(w).pf4, {w.pf3}));
        w.pf5 = pickFrom(without(offeredSubjects(w).pf5, {w.pf3, w.pf4}));
        for (std::string* code : {&w.lk1, &w.lk2, &w.pf3, &w.pf4, &w.pf5}) {
            // A field keeps its code in half of the cases; otherwise it becomes "" or "NB" with
            // equal chance. All five stay filled in about one of 32 choices.
            if (coin())
                *code = coin() ? "" : "NB";
        }
        // Reopening a field can remove the reason why a later code was offered, so this must come
        // after the loop.
        withdrawUnoffered(w);
        return w;
    }

private:
    bool coin() { return pick(2) == 1; }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    std::string pickFrom(const std::vector<std::string>& entries)
    {
        // The list must not be empty: pick(0) would ask for a range from 0 to -1, which the
        // distribution does not allow.
        return entries[static_cast<std::size_t>(pick(static_cast<int>(entries.size())))];
    }
    // Takes the entries by value, so erasing changes only the copy.
    static std::vector<std::string> without(std::vector<std::string> entries, const std::vector<std::string>& taken)
    {
        for (const std::string& code : taken)
            std::erase(entries, code);
        return entries;
    }

    std::mt19937 m_random;
};

struct Figures {
    int choices = 0;
    int outlooks = 0;
    int impossible = 0;
    std::int64_t mostAccepted = 0;
    std::map<CourseRule, int> refusals;
};

void expectSame(const CompletionOutlook& guided, const CompletionOutlook& plain, const std::string& what,
                Figures& figures)
{
    ++figures.outlooks;
    // The figures are taken from the plain count and not from the guidance, so they describe the
    // sample even when the two disagree.
    if (!plain.possible()) {
        ++figures.impossible;
        ++figures.refusals[plain.refusingRule];
    }
    figures.mostAccepted = std::max(figures.mostAccepted, plain.accepted);
    EXPECT_EQ(guided.completions, plain.completions) << what;
    EXPECT_EQ(guided.accepted, plain.accepted) << what;
    EXPECT_EQ(guided.refusingRule, plain.refusingRule) << what;
    EXPECT_EQ(guided.pflichtAnzahl, plain.pflichtAnzahl) << what;
}

std::vector<std::string> codesOf(const std::vector<EntryOutlook>& entries)
{
    std::vector<std::string> codes;
    for (const EntryOutlook& entry : entries)
        codes.push_back(entry.code);
    return codes;
}

TEST(KurswahlGuidancePropertyTest, EveryOutlookAgreesWithLookingAtEveryChoice)
{
    EveryChoice every;
    // A fixed seed gives the same choices on each run with the same standard library, so a failure
    // can be repeated.
    RandomPartialChoices random(20250307u);
    Figures figures;
    // The default choice comes first, so the case with nothing chosen is tested whatever the
    // random ones are.
    std::vector<Kurswahl> choices{Kurswahl{}};
    for (int i = 0; i < 60; ++i)
        choices.push_back(random.next());

    for (const Kurswahl& partial : choices) {
        // Stops after the first choice with a failure, since one error would otherwise repeat over
        // many outlooks.
        if (testing::Test::HasFailure())
            break;
        ++figures.choices;
        const std::string name = describe(partial);
        SCOPED_TRACE(name);
        const KurswahlGuidance guidance = guideKurswahl(partial);
        // Applies one further step to a copy of the partial choice, so the steps tested below do
        // not build on each other.
        const auto plainAfter = [&](const std::function<void(Kurswahl&)>& choose) {
            Kurswahl chosen = partial;
            choose(chosen);
            return plainOutlook(chosen, every);
        };
        expectSame(guidance.choice, plainOutlook(partial, every), "the choice", figures);

        const OfferedSubjects offered = offeredSubjects(partial);
        // Compares codes and order: the guidance must give one entry for each offered subject.
        EXPECT_EQ(codesOf(guidance.lk1), offered.lk1);
        EXPECT_EQ(codesOf(guidance.lk2), offered.lk2);
        for (const EntryOutlook& entry : guidance.lk1) {
            expectSame(entry.outlook, plainAfter([&](Kurswahl& w) {
                           w.lk1 = entry.code;
                           // A new LK can change what the other lists offer, so codes that are no
                           // longer offered are withdrawn before counting, as for any partial
                           // choice here.
                           withdrawUnoffered(w);
                       }),
                       "1. LK " + entry.code, figures);
        }
        for (const EntryOutlook& entry : guidance.lk2) {
            expectSame(entry.outlook, plainAfter([&](Kurswahl& w) {
                           w.lk2 = entry.code;
                           withdrawUnoffered(w);
                       }),
                       "2. LK " + entry.code, figures);
        }
        const std::pair<ExamList, const std::vector<EntryOutlook>*> examLists[] = {
            {ExamList::Pf3, &guidance.pf3}, {ExamList::Pf4, &guidance.pf4}, {ExamList::Pf5, &guidance.pf5}};
        const std::vector<std::string>* examOffers[] = {&offered.pf3, &offered.pf4, &offered.pf5};
        for (std::size_t i = 0; i < 3; ++i) {
            const auto [list, entries] = examLists[i];
            EXPECT_EQ(codesOf(*entries), *examOffers[i]);
            for (const EntryOutlook& entry : *entries) {
                expectSame(entry.outlook, plainAfter([&](Kurswahl& w) {
                               // The entry is assigned first; keepExamSubjectOnce() is then told
                               // which list was just set, so that the subject remains in that one.
                               examSubject(w, list) = entry.code;
                               keepExamSubjectOnce(w, list);
                           }),
                           std::to_string(i + 3) + ". PF " + entry.code, figures);
            }
        }

        const auto expectBox = [&](const std::optional<CompletionOutlook>& guided, bool usable,
                                   const std::function<void(Kurswahl&)>& tick, const std::string& what) {
            // A box that can't be used must have no outlook at all. ASSERT leaves only this
            // lambda, but in time to keep an empty optional from being read below.
            ASSERT_EQ(guided.has_value(), usable) << what;
            if (usable)
                expectSame(*guided, plainAfter(tick), what, figures);
        };
        // Each denomination is usable only while the other is not ticked. French can always be
        // ticked, and the voluntary mark only once French is taken.
        expectBox(
            guidance.religion, !partial.ethik, [](Kurswahl& w) { setReligion(w, true); }, "Religion");
        expectBox(
            guidance.ethik, !partial.religion, [](Kurswahl& w) { setEthik(w, true); }, "Ethik");
        expectBox(
            guidance.franzBelegt, true, [](Kurswahl& w) { setFranzBelegt(w, true); }, "Französisch");
        expectBox(
            guidance.franzFreiwillig, partial.franzBelegt, [](Kurswahl& w) { w.franzFreiwillig = true; }, "freiwillig");
        // Physik and Biologie are the two values of one setting, so exactly one of these two steps
        // leaves the science course as it is.
        expectSame(guidance.physik, plainAfter([](Kurswahl& w) { setPhysik(w, true); }), "Physik", figures);
        expectSame(guidance.biologie, plainAfter([](Kurswahl& w) { setPhysik(w, false); }), "Biologie", figures);
        // The state with no kind has no outlook, as it is not something that can be chosen.
        const std::pair<ArtPf5, const CompletionOutlook*> kinds[] = {{ArtPf5::Muendlich, &guidance.muendlich},
                                                                     {ArtPf5::Praesentation, &guidance.praesentation},
                                                                     {ArtPf5::BLL, &guidance.bll}};
        for (const auto& [kind, outlook] : kinds) {
            expectSame(*outlook, plainAfter([kind](Kurswahl& w) { setArtPf5(w, kind); }),
                       "kind " + std::to_string(static_cast<int>(kind)), figures);
        }
    }

    std::cout << "[ figures  ] " << figures.choices << " partial choices, " << figures.outlooks
              << " outlooks compared, " << figures.impossible << " without an accepted completion, at most "
              << figures.mostAccepted << " accepted completions; refusals by rule:";
    for (const auto& [rule, count] : figures.refusals)
        std::cout << ' ' << courseRuleNumber(rule) << '=' << count;
    std::cout << '\n';
    // Without these two limits the test could pass on a sample of easy choices that hardly
    // compares refusals. The outlooks without an accepted completion must number more than 100 and
    // name at least five different rules.
    EXPECT_GT(figures.impossible, 100) << "the sample must reach refusals often";
    EXPECT_GE(figures.refusals.size(), 5u) << "the sample must reach many rules";
}

} // namespace
