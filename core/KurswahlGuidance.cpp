#include "core/KurswahlGuidance.h"

#include "core/KurswahlLists.h"
#include "core/PflichtHalbjahre.h"
#include "core/SubjectCatalogue.h"

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace
{

int checkStep(CourseRule rule)
{
    return static_cast<int>(std::find(kCourseRuleOrder.begin(), kCourseRuleOrder.end(), rule) -
                            kCourseRuleOrder.begin()) +
           1;
}

// The five lists in the dialog's order.
enum ListField : std::size_t { kLk1, kLk2, kPf3, kPf4, kPf5, kListCount };

// Codes are numbered as they are met; 0 is an open field. Five bits hold a number in a key.
using CodeNumber = std::uint8_t;
constexpr CodeNumber kOpen = 0;
constexpr std::size_t kMaxCodes = 32;

// Religion and ethics as one field: 0 open, 1 religion, 2 ethics, 3 both (as only a sheet can
// tick them).
constexpr std::uint8_t kReligionTicked = 1;
constexpr std::uint8_t kEthikTicked = 2;

// A choice while it is filled: the list codes, the denomination, the kind (0 open, else the
// ArtPf5's number) and the science course with French, which never change.
struct Node {
    std::array<CodeNumber, kListCount> lists{};
    std::uint8_t denomination = 0;
    std::uint8_t kind = 0;
    std::uint8_t config = 0; // physik, franzBelegt, franzFreiwillig as bits 0 to 2
};

using Key = std::uint64_t;

Key keyOf(const Node& node)
{
    Key key = 0;
    for (CodeNumber code : node.lists)
        key = key << 5 | code;
    key = key << 2 | node.denomination;
    key = key << 2 | node.kind;
    return key << 3 | node.config;
}

Node nodeOf(Key key)
{
    Node node;
    node.config = static_cast<std::uint8_t>(key & 7);
    key >>= 3;
    node.kind = static_cast<std::uint8_t>(key & 3);
    key >>= 2;
    node.denomination = static_cast<std::uint8_t>(key & 3);
    key >>= 2;
    for (std::size_t i = kListCount; i-- > 0;) {
        node.lists[i] = static_cast<CodeNumber>(key & 31);
        key >>= 5;
    }
    return node;
}

// What a set of completions has brought so far. The refusal is kept as the latest step of
// KurswahlPruefen's order at which a completion was refused, with one such completion as witness.
struct Tally {
    std::int64_t completions = 0;
    std::int64_t accepted = 0;
    int refusalStep = 0;
    int pflichtAnzahl = 0;
    Key witness = 0;

    void add(const Tally& other)
    {
        completions += other.completions;
        accepted += other.accepted;
        if (other.refusalStep > refusalStep ||
            (other.refusalStep == refusalStep && other.pflichtAnzahl < pflichtAnzahl)) {
            refusalStep = other.refusalStep;
            pflichtAnzahl = other.pflichtAnzahl;
            witness = other.witness;
        }
    }
};

struct CodeOffer {
    std::array<std::vector<CodeNumber>, kListCount> lists;
};

bool offers(const std::vector<CodeNumber>& offer, CodeNumber code)
{
    return std::find(offer.begin(), offer.end(), code) != offer.end();
}

// Enumerates the completions of choices, field by field in the order lk1, denomination, kind,
// lk2, pf3, pf4, pf5, and remembers every partly filled choice it has judged: the controls of one
// dialog lead to choices that share most of their completions.
class CompletionCounter
{
public:
    CompletionCounter()
    {
        m_codes.emplace_back();
        m_reli = numberOf("Reli");
        m_ethik = numberOf("Ethik");
        m_memo.reserve(1 << 14);
    }

    CompletionOutlook outlook(const Kurswahl& wahl)
    {
        const Tally tally = solve(shownNode(wahl));
        CompletionOutlook result;
        result.completions = tally.completions;
        result.accepted = tally.accepted;
        if (result.possible())
            return result;
        if (tally.completions == 0) {
            result.refusingRule = CourseRule::AllExamsChosen;
            return result;
        }
        const Kurswahl witness = kurswahlOf(nodeOf(tally.witness));
        const int count = PflichtHalbjahreZaehlen(witness).pflichtAnzahl;
        result.refusingRule = KurswahlPruefen(witness, count).rule;
        if (result.refusingRule == CourseRule::MandatorySemesters)
            result.pflichtAnzahl = count;
        return result;
    }

    std::vector<OpenField> openFields(const Kurswahl& wahl)
    {
        const Node node = shownNode(wahl);
        std::vector<OpenField> open;
        constexpr std::array<OpenField, kListCount> kListFields{OpenField::Lk1, OpenField::Lk2, OpenField::Pf3,
                                                                OpenField::Pf4, OpenField::Pf5};
        for (std::size_t i = 0; i < kListCount; ++i) {
            if (node.lists[i] == kOpen)
                open.push_back(kListFields[i]);
        }
        if (node.denomination == 0)
            open.push_back(OpenField::Denomination);
        if (node.kind == 0)
            open.push_back(OpenField::ArtPf5);
        return open;
    }

private:
    CodeNumber numberOf(const std::string& code)
    {
        const auto found = std::find(m_codes.begin(), m_codes.end(), code);
        if (found != m_codes.end())
            return static_cast<CodeNumber>(found - m_codes.begin());
        if (m_codes.size() == kMaxCodes)
            throw std::length_error("the course lists hold more codes than a key can name");
        m_codes.push_back(code);
        return static_cast<CodeNumber>(m_codes.size() - 1);
    }

    std::vector<CodeNumber> numbersOf(const std::vector<std::string>& codes)
    {
        std::vector<CodeNumber> numbers;
        numbers.reserve(codes.size());
        for (const std::string& code : codes)
            numbers.push_back(numberOf(code));
        return numbers;
    }

    // The choice as its controls show it: what a list does not offer is open there.
    Node shownNode(const Kurswahl& wahl)
    {
        const OfferedSubjects offered = offeredSubjects(wahl);
        const std::array<const std::string*, kListCount> codes{&wahl.lk1, &wahl.lk2, &wahl.pf3, &wahl.pf4, &wahl.pf5};
        const std::array<const std::vector<std::string>*, kListCount> offers{&offered.lk1, &offered.lk2, &offered.pf3,
                                                                             &offered.pf4, &offered.pf5};
        Node node;
        for (std::size_t i = 0; i < kListCount; ++i) {
            if (std::find(offers[i]->begin(), offers[i]->end(), *codes[i]) != offers[i]->end())
                node.lists[i] = numberOf(*codes[i]);
        }
        node.denomination =
            static_cast<std::uint8_t>((wahl.religion ? kReligionTicked : 0) | (wahl.ethik ? kEthikTicked : 0));
        node.kind = static_cast<std::uint8_t>(wahl.artPf5);
        node.config = static_cast<std::uint8_t>((wahl.physik ? 1 : 0) | (wahl.franzBelegt ? 2 : 0) |
                                                (wahl.franzFreiwillig ? 4 : 0));
        return node;
    }

    Kurswahl kurswahlOf(const Node& node) const
    {
        Kurswahl wahl;
        const std::array<std::string*, kListCount> codes{&wahl.lk1, &wahl.lk2, &wahl.pf3, &wahl.pf4, &wahl.pf5};
        for (std::size_t i = 0; i < kListCount; ++i)
            *codes[i] = m_codes[node.lists[i]];
        wahl.religion = (node.denomination & kReligionTicked) != 0;
        wahl.ethik = (node.denomination & kEthikTicked) != 0;
        wahl.artPf5 = static_cast<ArtPf5>(node.kind);
        wahl.physik = (node.config & 1) != 0;
        wahl.franzBelegt = (node.config & 2) != 0;
        wahl.franzFreiwillig = (node.config & 4) != 0;
        return wahl;
    }

    // The lists' offer depends on the LKs, the denomination, the kind, the science course and
    // French, never on the exam subjects.
    const CodeOffer& offerFor(const Node& node)
    {
        Node prefix = node;
        prefix.lists[kPf3] = prefix.lists[kPf4] = prefix.lists[kPf5] = kOpen;
        const Key key = keyOf(prefix);
        if (const auto found = m_offers.find(key); found != m_offers.end())
            return found->second;
        const OfferedSubjects offered = offeredSubjects(kurswahlOf(prefix));
        CodeOffer offer;
        offer.lists = {numbersOf(offered.lk1), numbersOf(offered.lk2), numbersOf(offered.pf3), numbersOf(offered.pf4),
                       numbersOf(offered.pf5)};
        return m_offers.emplace(key, std::move(offer)).first->second;
    }

    // Choices that the rules, the count and the lists cannot tell apart have alike completions
    // and share one judgement: no rule and no count names a technical course, so the second LK
    // matters only as itself where the fifth list offers it, and its code can be swapped for the
    // list's first entry; an oral exam and a presentation differ in nothing but the name; religion
    // and ethics are alike in their subject area, their semesters and the lists, and ethics can be
    // swapped for religion together with their codes.
    void shareAlikeChoices(Node& node)
    {
        if (node.kind == static_cast<std::uint8_t>(ArtPf5::Praesentation))
            node.kind = static_cast<std::uint8_t>(ArtPf5::Muendlich);
        if (node.denomination == kEthikTicked) {
            node.denomination = kReligionTicked;
            swapCodes(node, m_ethik, m_reli);
        }
        if (node.lists[kLk2] != kOpen)
            swapCodes(node, node.lists[kLk2], offerFor(node).lists[kLk2].front());
    }

    static void swapCodes(Node& node, CodeNumber a, CodeNumber b)
    {
        for (CodeNumber& code : node.lists) {
            if (code == a)
                code = b;
            else if (code == b)
                code = a;
        }
    }

    Tally solve(Node node)
    {
        shareAlikeChoices(node);
        const Key key = keyOf(node);
        if (const auto found = m_memo.find(key); found != m_memo.end())
            return found->second;
        const Tally tally = fill(node, key);
        m_memo.emplace(key, tally);
        return tally;
    }

    template <class Values> Tally fillWith(Node node, std::uint8_t Node::*field, const Values& values)
    {
        Tally tally;
        for (std::uint8_t value : values) {
            node.*field = value;
            tally.add(solve(node));
        }
        return tally;
    }

    Tally fillList(Node node, std::size_t list, const std::vector<CodeNumber>& offer)
    {
        Tally tally;
        for (CodeNumber code : offer) {
            // The exam lists hold a subject once.
            if (list >= kPf3 && std::count(node.lists.begin() + kPf3, node.lists.end(), code) > 0)
                continue;
            node.lists[list] = code;
            tally.add(solve(node));
        }
        return tally;
    }

    Tally fill(const Node& node, Key key)
    {
        const CodeOffer& offer = offerFor(node);
        if (node.lists[kLk1] == kOpen)
            return fillList(node, kLk1, offer.lists[kLk1]);
        if (node.denomination == 0)
            return fillWith(node, &Node::denomination, std::array<std::uint8_t, 2>{kReligionTicked, kEthikTicked});
        if (node.kind == 0)
            return fillWith(node, &Node::kind,
                            std::array<std::uint8_t, 3>{static_cast<std::uint8_t>(ArtPf5::Muendlich),
                                                        static_cast<std::uint8_t>(ArtPf5::Praesentation),
                                                        static_cast<std::uint8_t>(ArtPf5::BLL)});
        if (node.lists[kLk2] == kOpen)
            return fillList(node, kLk2, offer.lists[kLk2]);
        // From here the offer is final: an exam subject it lacks, or one held twice, makes no
        // completion.
        for (std::size_t list : {kPf3, kPf4, kPf5}) {
            const CodeNumber code = node.lists[list];
            if (code != kOpen &&
                (!offers(offer.lists[list], code) || std::count(node.lists.begin() + kPf3, node.lists.end(), code) > 1))
                return {};
        }
        for (std::size_t list : {kPf3, kPf4, kPf5}) {
            if (node.lists[list] == kOpen)
                return fillList(node, list, offer.lists[list]);
        }
        return judge(node, key);
    }

    Tally judge(const Node& node, Key key)
    {
        const Kurswahl wahl = kurswahlOf(node);
        const int count = pflichtAnzahl(node, wahl);
        const KurswahlCheck check = KurswahlPruefen(wahl, count);
        Tally tally;
        tally.completions = 1;
        if (check.accepted()) {
            tally.accepted = 1;
            return tally;
        }
        tally.refusalStep = checkStep(check.rule);
        tally.pflichtAnzahl = check.rule == CourseRule::MandatorySemesters ? count : 0;
        tally.witness = key;
        return tally;
    }

    // PflichtHalbjahreZaehlen reads the first LK, the exam subjects whose rows it counts (all
    // but a fifth one replaced by a BLL), the science course and French: choices alike in these
    // share one count.
    int pflichtAnzahl(const Node& node, const Kurswahl& wahl)
    {
        std::uint32_t counted = 1u << node.lists[kPf3] | 1u << node.lists[kPf4];
        if (wahl.artPf5 != ArtPf5::BLL)
            counted |= 1u << node.lists[kPf5];
        const Key key = Key{counted} << 16 | Key{node.lists[kLk1]} << 3 | node.config;
        if (const auto found = m_pflicht.find(key); found != m_pflicht.end())
            return found->second;
        const int count = PflichtHalbjahreZaehlen(wahl).pflichtAnzahl;
        m_pflicht.emplace(key, count);
        return count;
    }

    std::vector<std::string> m_codes;
    CodeNumber m_reli;
    CodeNumber m_ethik;
    std::unordered_map<Key, Tally> m_memo;
    std::unordered_map<Key, CodeOffer> m_offers;
    std::unordered_map<Key, int> m_pflicht;
};

} // namespace

KurswahlGuidance guideKurswahl(const Kurswahl& wahl)
{
    CompletionCounter counter;
    KurswahlGuidance guidance;
    guidance.choice = counter.outlook(wahl);
    guidance.stillToChoose = counter.openFields(wahl);

    const auto after = [&](const std::function<void(Kurswahl&)>& choose) {
        Kurswahl chosen = wahl;
        choose(chosen);
        return counter.outlook(chosen);
    };
    const OfferedSubjects offered = offeredSubjects(wahl);
    for (const std::string& code : offered.lk1) {
        guidance.lk1.push_back({code, after([&](Kurswahl& w) {
                                    w.lk1 = code;
                                    withdrawUnoffered(w);
                                })});
    }
    for (const std::string& code : offered.lk2) {
        guidance.lk2.push_back({code, after([&](Kurswahl& w) {
                                    w.lk2 = code;
                                    withdrawUnoffered(w);
                                })});
    }
    const std::array<std::pair<ExamList, const std::vector<std::string>*>, 3> examLists{
        {{ExamList::Pf3, &offered.pf3}, {ExamList::Pf4, &offered.pf4}, {ExamList::Pf5, &offered.pf5}}};
    const std::array<std::vector<EntryOutlook>*, 3> examOutlooks{&guidance.pf3, &guidance.pf4, &guidance.pf5};
    for (std::size_t i = 0; i < examLists.size(); ++i) {
        const ExamList list = examLists[i].first;
        for (const std::string& code : *examLists[i].second) {
            examOutlooks[i]->push_back({code, after([&](Kurswahl& w) {
                                            examSubject(w, list) = code;
                                            keepExamSubjectOnce(w, list);
                                        })});
        }
    }

    if (wahl.religion || canChangeReligion(wahl))
        guidance.religion = after([](Kurswahl& w) { setReligion(w, true); });
    if (wahl.ethik || canChangeEthik(wahl))
        guidance.ethik = after([](Kurswahl& w) { setEthik(w, true); });
    guidance.franzBelegt = after([](Kurswahl& w) { setFranzBelegt(w, true); });
    if (wahl.franzFreiwillig || canChangeFranzFreiwillig(wahl))
        guidance.franzFreiwillig = after([](Kurswahl& w) { w.franzFreiwillig = true; });
    guidance.physik = after([](Kurswahl& w) { setPhysik(w, true); });
    guidance.biologie = after([](Kurswahl& w) { setPhysik(w, false); });
    guidance.muendlich = after([](Kurswahl& w) { setArtPf5(w, ArtPf5::Muendlich); });
    guidance.praesentation = after([](Kurswahl& w) { setArtPf5(w, ArtPf5::Praesentation); });
    guidance.bll = after([](Kurswahl& w) { setArtPf5(w, ArtPf5::BLL); });
    return guidance;
}

CompletionOutlook outlookOf(const Kurswahl& wahl)
{
    return CompletionCounter().outlook(wahl);
}
