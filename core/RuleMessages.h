#pragma once

#include <string>
#include <string_view>
#include <vector>

// The nineteen numbered rule messages, stored as the program's string table holds them.
inline constexpr int kRuleMessageCount = 19;
std::string_view storedRuleMessage(int number);

// Removes the underscores that the stored texts put around umlauts.
std::string withoutUnderscores(std::string_view text);

// The evaluation's message list: the messages raised since it was last emptied, in the order
// they were raised, and whether any was raised since messageAdded was last cleared.
class RuleMessageList
{
public:
    void addRuleMessage(int number);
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
