#pragma once

#include <string>
#include <string_view>
#include <vector>

// The nineteen rule messages. A message's number is the place of its text in the program's own
// table; numbers never move, a new message takes the next. Its text, limits, check and focus
// stand in its row of core/RuleMessageTable.
enum class RuleMessage {
    TooManyGk = 0,
    TooFewGk = 1,
    SportWithAttest = 2,
    TooMuchSport = 3,
    ZeroPoints = 4,
    AdditionalCourseOnlyAsBlock = 5,
    TwoAdditionalCourses = 6,
    PoWiMissing = 7,
    TwoTlMissing = 8,
    SixLkOverFive = 9,
    TooManyUnderFive = 10,
    ThreeExamsOverFive = 11,
    LkExamOverFive = 12,
    LkBlockUnder80 = 13,
    GkBlockUnder120 = 14,
    ExamBlockUnder100 = 15,
    GradeMissing = 16,
    ExamAverageZero = 17,
    AdditionalCourseForPoWi = 18,
};
inline constexpr int kRuleMessageCount = 19;

constexpr int ruleMessageNumber(RuleMessage message)
{
    return static_cast<int>(message);
}
std::string_view storedRuleMessage(int number);
std::string_view storedRuleMessage(RuleMessage message);

// Removes the underscores that the stored texts put around umlauts.
std::string withoutUnderscores(std::string_view text);

// The evaluation's message list: the messages raised since it was last emptied, in the order
// they were raised, and whether any was raised since messageAdded was last cleared.
class RuleMessageList
{
public:
    void addRuleMessage(RuleMessage message);
    void clear();

    bool messageAdded() const { return m_messageAdded; }
    void clearMessageAdded() { m_messageAdded = false; }

    const std::vector<int>& numbers() const { return m_numbers; }
    // The texts as the form's sorted list shows them: alphabetical regardless of case,
    // a message raised twice listed twice.
    std::vector<std::string> sortedTexts() const;

private:
    std::vector<int> m_numbers;
    bool m_messageAdded = false;
};

// The list's order: alphabetical without regard to case.
bool messageListLess(const std::string& a, const std::string& b);
