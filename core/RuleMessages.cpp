#include "core/RuleMessages.h"

#include "core/RuleMessageTable.h"

#include <algorithm>
#include <stdexcept>

namespace
{

char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string_view storedRuleMessage(int number)
{
    if (number < 0 || number >= kRuleMessageCount)
        throw std::out_of_range("rule message number");
    return ruleMessageRow(static_cast<RuleMessage>(number)).storedText;
}

std::string withoutUnderscores(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    for (char c : text) {
        if (c != '_')
            shown += c;
    }
    return shown;
}

bool messageListLess(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(asciiLower(x)) < static_cast<unsigned char>(asciiLower(y));
    });
}

std::string_view storedRuleMessage(RuleMessage message)
{
    return storedRuleMessage(ruleMessageNumber(message));
}

void RuleMessageList::addRuleMessage(RuleMessage message)
{
    m_numbers.push_back(ruleMessageNumber(message));
    m_messageAdded = true;
}

void RuleMessageList::clear()
{
    m_numbers.clear();
}

std::vector<std::string> RuleMessageList::sortedTexts() const
{
    std::vector<std::string> texts;
    texts.reserve(m_numbers.size());
    for (int number : m_numbers)
        texts.push_back(withoutUnderscores(storedRuleMessage(number)));
    std::stable_sort(texts.begin(), texts.end(), messageListLess);
    return texts;
}
