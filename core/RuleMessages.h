#pragma once

#include <string>
#include <string_view>
#include <vector>

// The nineteen rule messages. A message's number is its place in the stored table, which keeps
// the program's texts and their order.
enum class RuleMessage {
    TooManyGk,
    TooFewGk,
    SportWithAttest,
    TooMuchSport,
    ZeroPoints,
    AdditionalCourseOnlyAsBlock,
    TwoAdditionalCourses,
    PoWiMissing,
    TwoTlMissing,
    SixLkOverFive,
    TooManyUnderFive,
    ThreeExamsOverFive,
    LkExamOverFive,
    LkBlockUnder80,
    GkBlockUnder120,
    ExamBlockUnder100,
    GradeMissing,
    ExamAverageZero,
    AdditionalCourseForPoWi,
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
