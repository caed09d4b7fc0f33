#include "core/BestCountedChoice.h"

#include "core/GridControlStates.h"
#include "core/RuleChecks.h"
#include "core/RuleMessageTable.h"
#include "core/SubjectCodes.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <tuple>

// The rule checks raise a tick message from a handful of figures: how many GK semesters are
// brought in, their sum, how many of them reach 5 points, and which semesters of the Sport, TL,
// TW-Pr, PoWi and additional-course rows are brought in. The search below works on exactly those
// figures, with the limits of the table of rule messages and the additional-course rules of
// core/RuleChecks; the property test compares it with the rule checks.
//
// For a fixed number of ticks in a group of cells, ticking the cells with the most points gives
// the largest sum and the most cells of 5 points or more at once, so such a group only needs its
// best ticks for each count. Only PoWi and the additional course care which semesters are
// ticked; their rows try every subset. The product of these few options is searched whole.

namespace
{

constexpr int kQ3 = 2, kQ4 = 3;

using MessageBits = std::uint32_t;

constexpr MessageBits bit(RuleMessage message)
{
    return MessageBits{1} << ruleMessageNumber(message);
}

constexpr unsigned semesterBit(int q)
{
    return 1u << q;
}

constexpr unsigned kLate = semesterBit(kQ3) | semesterBit(kQ4);

// A free cell that may be ticked, with what ticking it adds to the figures.
struct Candidate {
    SemesterCell cell;
    int points = 0;
    bool atLeastFive = false;
    bool ticked = false;
};

// One way to tick some of a group's candidates.
struct Option {
    std::uint64_t chosen = 0; // by the candidate's place in its group
    unsigned semesters = 0;   // the semesters ticked, for a group within one row
    int count = 0;
    int sum = 0;
    int atLeastFive = 0;
    int changes = 0;
};

// The figures of some ticks together.
struct Totals {
    int count = 0;
    int sum = 0;
    int atLeastFive = 0;
    int changes = 0;

    Totals operator+(const Option& option) const
    {
        return {count + option.count, sum + option.sum, atLeastFive + option.atLeastFive, changes + option.changes};
    }
};

struct Group {
    std::vector<Candidate> candidates;
    std::vector<Option> options;
};

Option optionOf(const std::vector<Candidate>& candidates, std::uint64_t chosen)
{
    Option option;
    option.chosen = chosen;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Candidate& candidate = candidates[i];
        const bool tick = (chosen >> i & 1u) != 0;
        if (tick) {
            option.semesters |= semesterBit(candidate.cell.q);
            ++option.count;
            option.sum += candidate.points;
            option.atLeastFive += candidate.atLeastFive ? 1 : 0;
        }
        option.changes += tick != candidate.ticked ? 1 : 0;
    }
    return option;
}

// For each count the ticks with the most points; among equal points the cells already ticked,
// so that nothing changes without a gain.
Group bestPerCount(std::vector<Candidate> candidates)
{
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return std::tie(b.points, b.ticked) < std::tie(a.points, a.ticked);
    });
    Group group;
    group.candidates = std::move(candidates);
    std::uint64_t chosen = 0;
    for (std::size_t c = 0; c <= group.candidates.size(); ++c) {
        group.options.push_back(optionOf(group.candidates, chosen));
        chosen = chosen << 1 | 1u;
    }
    return group;
}

// Every subset, except that the cells outside the key semesters only count by their number: of
// the subsets that agree in the key semesters and the number, the best stays.
Group keyedSubsets(std::vector<Candidate> candidates, unsigned key)
{
    Group group;
    group.candidates = std::move(candidates);
    const std::uint64_t all = (std::uint64_t{1} << group.candidates.size()) - 1;
    std::vector<Option> subsets;
    for (std::uint64_t chosen = 0; chosen <= all; ++chosen)
        subsets.push_back(optionOf(group.candidates, chosen));
    for (std::size_t i = 0; i < subsets.size(); ++i) {
        const Option& option = subsets[i];
        const auto beats = [&](std::size_t j) {
            const Option& other = subsets[j];
            if (j == i || (other.semesters & key) != (option.semesters & key) || other.count != option.count)
                return false;
            if (other.sum != option.sum)
                return other.sum > option.sum;
            return other.changes < option.changes || (other.changes == option.changes && j < i);
        };
        bool beaten = false;
        for (std::size_t j = 0; j < subsets.size() && !beaten; ++j)
            beaten = beats(j);
        if (!beaten)
            group.options.push_back(option);
    }
    return group;
}

// A row whose ticked semesters a rule looks at.
struct RuleRow {
    int row = -1;
    unsigned fixed = 0; // its semesters brought in that are not free
    Group group;
};

struct Score {
    bool countWrong = true;
    int messages = 0;
    int sum = 0;
    int changes = 0;

    // The count right first, then fewer messages, a larger sum, fewer changes.
    bool betterThan(const Score& other) const
    {
        if (countWrong != other.countWrong)
            return !countWrong;
        if (messages != other.messages)
            return messages < other.messages;
        if (sum != other.sum)
            return sum > other.sum;
        return changes < other.changes;
    }
};

class Search
{
public:
    explicit Search(const CNotenblatt& sheet);
    CountedChoice run();

private:
    enum Rule { Course, PoWi, TwPr, Sport, Tl, kRuleRows };

    void collect();
    // The rule row at row r, or kRuleRows.
    std::size_t ruleAt(int r) const;
    MessageBits additionalCourseMessages(unsigned course, unsigned powi, bool tw) const;
    CountedChoice result(const std::array<const Option*, kRuleRows>& rows, const Option& plain,
                         MessageBits raised) const;

    const CNotenblatt& m_sheet;
    std::vector<SemesterCell> m_free;
    // The rows and offers that the additional-course rules look at; the ticks are filled in.
    CourseRuleFigures m_courseFigures;
    std::array<RuleRow, kRuleRows> m_rows{};
    Group m_plain;
    std::array<std::array<bool, 4>, CNotenblatt::kRows> m_isFree{};

    // The figures of every cell that is not free.
    int m_fixedCount = 0;
    int m_fixedAttests = 0;
    int m_fixedSum = 0;
    int m_fixedAtLeastFive = 0;
    int m_lkAtLeastFive = 0;
    // The free cells with an "Attest" that are ticked: every choice unticks them.
    int m_fixedChanges = 0;
};

Search::Search(const CNotenblatt& sheet)
    : m_sheet(sheet), m_free(freeCountedCells(sheet)), m_courseFigures(courseRuleFigures(sheet))
{
    for (const SemesterCell& cell : m_free)
        m_isFree[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.q)] = true;
    m_rows[Course].row = m_courseFigures.courseRow;
    m_rows[PoWi].row = m_courseFigures.powiRow;
    m_rows[TwPr].row = sheet.rowOf(code::kTWPr);
    m_rows[Sport].row = sheet.rowOf(code::kSport);
    m_rows[Tl].row = sheet.rowOf(code::kTL);
    collect();
}

std::size_t Search::ruleAt(int r) const
{
    std::size_t rule = 0;
    while (rule < m_rows.size() && m_rows[rule].row != r)
        ++rule;
    return rule;
}

void Search::collect()
{
    for (int r = 0; r < CNotenblatt::kFirstGkRow; ++r) {
        for (const CHalbjahr& cell : m_sheet.row(r).cells())
            m_lkAtLeastFive += cell.readPoints() >= kLeastGoodPoints ? 1 : 0;
    }
    for (RuleRow& ruleRow : m_rows) {
        for (int q = 0; ruleRow.row >= 0 && q < 4; ++q) {
            const bool free = m_isFree[static_cast<std::size_t>(ruleRow.row)][static_cast<std::size_t>(q)];
            if (!free && m_sheet.row(ruleRow.row).cell(q).counted() != 0)
                ruleRow.fixed |= semesterBit(q);
        }
    }
    std::array<std::vector<Candidate>, kRuleRows> ruleCandidates;
    std::vector<Candidate> plain;
    for (int r = CNotenblatt::kFirstGkRow; r < CNotenblatt::kRows; ++r) {
        const CFach& row = m_sheet.row(r);
        const bool named = row.code() != code::kNB;
        const std::size_t rule = ruleAt(r);
        for (int q = 0; q < 4; ++q) {
            const CHalbjahr& cell = row.cell(q);
            const int points = cell.readPoints();
            const bool attest = points == CHalbjahr::kAttest;
            const bool graded = points != CHalbjahr::kNoGrade && !attest;
            if (m_isFree[static_cast<std::size_t>(r)][static_cast<std::size_t>(q)]) {
                const bool ticked = cell.counted() == 1;
                if (attest) {
                    // An "Attest" is never brought in.
                    m_fixedChanges += ticked ? 1 : 0;
                    continue;
                }
                const Candidate candidate{
                    {r, q}, named && graded ? points : 0, named && points >= kLeastGoodPoints, ticked};
                if (rule < kRuleRows)
                    ruleCandidates[rule].push_back(candidate);
                else
                    plain.push_back(candidate);
                continue;
            }
            if (cell.counted() == 1) {
                m_fixedCount += attest ? 0 : 1;
                m_fixedAttests += attest ? 1 : 0;
            }
            if (cell.counted() != 0 && named) {
                m_fixedSum += graded ? points : 0;
                m_fixedAtLeastFive += points >= kLeastGoodPoints ? 1 : 0;
            }
        }
    }
    // PoWi's rules tell Q3 and Q4 apart but not Q1 from Q2; the additional course's tell its
    // block's two semesters apart. The other rows' rules only count.
    m_rows[Course].group = keyedSubsets(std::move(ruleCandidates[Course]), m_courseFigures.courseBlock);
    m_rows[PoWi].group = keyedSubsets(std::move(ruleCandidates[PoWi]), kLate);
    for (Rule rule : {TwPr, Sport, Tl})
        m_rows[rule].group = bestPerCount(std::move(ruleCandidates[rule]));
    m_plain = bestPerCount(std::move(plain));
}

MessageBits Search::additionalCourseMessages(unsigned course, unsigned powi, bool tw) const
{
    CourseRuleFigures figures = m_courseFigures;
    figures.course = course;
    figures.powi = powi;
    figures.twPr = tw;
    const CourseRuleMessages raised = courseRuleMessages(figures);
    return (raised.onlyAsBlock > 0 ? bit(RuleMessage::AdditionalCourseOnlyAsBlock) : 0) |
           (raised.twoAdditionalCourses > 0 ? bit(RuleMessage::TwoAdditionalCourses) : 0) |
           (raised.forPoWi > 0 ? bit(RuleMessage::AdditionalCourseForPoWi) : 0) |
           (raised.poWiMissing > 0 ? bit(RuleMessage::PoWiMissing) : 0);
}

CountedChoice Search::run()
{
    const MessageBits fixedRaised = m_fixedAttests > 0 ? bit(RuleMessage::SportWithAttest) : 0;
    const int plainMost = static_cast<int>(m_plain.candidates.size());
    Score best;
    best.messages = kRuleMessageCount + 1;
    std::array<const Option*, kRuleRows> bestRows{};
    const Option* bestPlain = nullptr;
    MessageBits bestRaised = 0;

    Totals fixed;
    fixed.count = m_fixedCount;
    fixed.sum = m_fixedSum;
    fixed.atLeastFive = m_fixedAtLeastFive;
    fixed.changes = m_fixedChanges;
    std::array<const Option*, kRuleRows> at{};
    for (const Option& course : m_rows[Course].group.options) {
        at[Course] = &course;
        const Totals withCourse = fixed + course;
        for (const Option& powi : m_rows[PoWi].group.options) {
            at[PoWi] = &powi;
            const Totals withPowi = withCourse + powi;
            for (const Option& twPr : m_rows[TwPr].group.options) {
                at[TwPr] = &twPr;
                const Totals withTw = withPowi + twPr;
                const bool tw = (m_rows[TwPr].fixed | twPr.semesters) != 0;
                const MessageBits coupled =
                    fixedRaised | additionalCourseMessages(m_rows[Course].fixed | course.semesters,
                                                           m_rows[PoWi].fixed | powi.semesters, tw);
                for (const Option& sport : m_rows[Sport].group.options) {
                    at[Sport] = &sport;
                    const Totals withSport = withTw + sport;
                    const bool tooMuchSport =
                        std::popcount(m_rows[Sport].fixed | sport.semesters) > kMostSportSemesters;
                    const MessageBits raisedSport = coupled | (tooMuchSport ? bit(RuleMessage::TooMuchSport) : 0);
                    for (const Option& tl : m_rows[Tl].group.options) {
                        at[Tl] = &tl;
                        MessageBits raised = raisedSport;
                        if (std::popcount(m_rows[Tl].fixed | tl.semesters) < kLeastTlSemesters)
                            raised |= bit(RuleMessage::TwoTlMissing);
                        const Totals withTl = withSport + tl;
                        const int fill = std::clamp(kRequiredGkSemesters - withTl.count, 0, plainMost);
                        const Option& plain = m_plain.options[static_cast<std::size_t>(fill)];
                        const Totals total = withTl + plain;
                        if (total.count < kRequiredGkSemesters)
                            raised |= bit(RuleMessage::TooFewGk);
                        else if (total.count > kRequiredGkSemesters)
                            raised |= bit(RuleMessage::TooManyGk);
                        // The later checks run only on exactly 24 flags, an "Attest" included.
                        if (total.count + m_fixedAttests == kRequiredGkSemesters) {
                            const int underFive =
                                (kRequiredGkSemesters - total.atLeastFive) + (kLkSemesters - m_lkAtLeastFive);
                            if (underFive > kMostSemestersUnderFive)
                                raised |= bit(RuleMessage::TooManyUnderFive);
                            if (total.sum < kLeastGkBlock)
                                raised |= bit(RuleMessage::GkBlockUnder120);
                        }
                        const Score score{total.count != kRequiredGkSemesters, std::popcount(raised), total.sum,
                                          total.changes};
                        if (score.betterThan(best)) {
                            best = score;
                            bestRows = at;
                            bestPlain = &plain;
                            bestRaised = raised;
                        }
                    }
                }
            }
        }
    }
    return result(bestRows, *bestPlain, bestRaised);
}

CountedChoice Search::result(const std::array<const Option*, kRuleRows>& rows, const Option& plain,
                             MessageBits raised) const
{
    CountedChoice choice;
    if (raised != 0) {
        for (int number = 0; number < kRuleMessageCount; ++number) {
            if ((raised >> number & 1u) != 0)
                choice.unmet.push_back(static_cast<RuleMessage>(number));
        }
        return choice;
    }
    std::array<std::array<bool, 4>, CNotenblatt::kRows> ticks{};
    const auto tick = [&ticks](const Group& group, const Option& option) {
        for (std::size_t i = 0; i < group.candidates.size(); ++i) {
            const SemesterCell& cell = group.candidates[i].cell;
            ticks[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.q)] =
                (option.chosen >> i & 1u) != 0;
        }
    };
    choice.possible = true;
    choice.gkSum = m_fixedSum + plain.sum;
    tick(m_plain, plain);
    for (std::size_t rule = 0; rule < rows.size(); ++rule) {
        tick(m_rows[rule].group, *rows[rule]);
        choice.gkSum += rows[rule]->sum;
    }
    for (const SemesterCell& cell : m_free) {
        const bool counted = ticks[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.q)];
        choice.assignment.push_back({cell, counted});
        if (counted != (m_sheet.row(cell.row).cell(cell.q).counted() == 1))
            choice.changed.push_back(cell);
    }
    return choice;
}

} // namespace

bool tickRulesHold(const CNotenblatt& sheet)
{
    RuleMessageList messages;
    runRuleChecks(sheet, messages);
    return std::none_of(messages.numbers().begin(), messages.numbers().end(),
                        [](int number) { return ruleMessageRow(static_cast<RuleMessage>(number)).followsTicks; });
}

std::vector<SemesterCell> freeCountedCells(const CNotenblatt& sheet)
{
    const GridControlStates states = gridControlStates(sheet, GridMode::Selection);
    std::vector<SemesterCell> cells;
    for (int r = kFirstCountedBoxRow; r < kGridRows; ++r) {
        for (int q = 0; q < 4; ++q) {
            const CellControlState& state = states[static_cast<std::size_t>(r)][static_cast<std::size_t>(q)];
            const CHalbjahr& cell = sheet.row(r).cell(q);
            // The fifth exam's row enables its boxes by the kind of exam alone, mandatory or not.
            if (state.boxEnabled && state.boxVisible && cell.offered() != 0 && cell.mandatory() == 0)
                cells.push_back({r, q});
        }
    }
    return cells;
}

CountedChoice bestCountedChoice(const CNotenblatt& sheet)
{
    return Search(sheet).run();
}

void applyCountedChoice(const CountedChoice& choice, CNotenblatt& sheet)
{
    for (const FreeCellChoice& free : choice.assignment)
        sheet.row(free.cell.row).cell(free.cell.q).setCounted(free.counted ? 1 : 0);
}
