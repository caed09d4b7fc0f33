/*
 * Holds the stored texts of the rule messages and collects the raised ones as numbers, turning
 * them into sorted, readable texts only when asked. A message's number is its index in
 * kStoredTexts, so the order there must not change. The same texts also stand in the rule table,
 * and the two have to agree.
 */
#include "core/RuleMessages.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace
{

// Exactly as the form has always listed them, slips included (the space before "!", the double
// space, "GKS", "sie", "!!"): the message list sorts by these very bytes and `--evaluate --json`
// prints them. The underscores around umlauts are the stored form that withoutUnderscores removes.
constexpr std::array<std::string_view, kRuleMessageCount> kStoredTexts{
    "Sie haben zu viele GKs eingebracht, bitte w_ä_hlen sie 24!",
    "Sie haben zu wenig GKS eingebracht, bitte w_ä_hlen sie 24!",
    "Sport Kurse mit Attest k_ö_nnen nicht eingebracht werden!",
    "Es dürfen  maximal 3 GKs Sport eingebracht werden!",
    "Kein Kurs darf 0 Punkte sein !",
    "SchZ/DeuZ/SzeI/BewT darf nur im Block eingebracht werden !",
    "Sie müssen zwei Zusatzkurse einbringen !",
    "Sie müssen mindestens ein Powi GK einbringen !",
    "Sie müssen zwei TL GKs einbringen !",
    "Es müssen mindestens 6 LKs ü_ber 5 Punkten sein !",
    "Nur 6 Kurse (davon max. 2 LKs) dürfen unter 5 Punkte sein!",
    "Drei Pr_ü_fungen müssen ü_ber 5 Punkten sein !",
    "Eine LK Pr_ü_fung muss ü_ber 5 Punkten sein !",
    "In den LKs m_ü_ssen 80 Punkte erreicht werden!",
    "In den GKs m_ü_ssen 120 Punkte erreicht werden!",
    "In den Pr_ü_fungen müssen 100 Punkte erreicht werden!",
    "Jede Note muss eingetragen sein!!",
    "Keine Pr_ü_fung darf im Schnitt 0 Punkte sein!!",
    "Zusatzkurse k_ö_nnen nicht den POWI-Pflichtkurs ersetzen!!",
};

// Changes only A to Z, whatever the locale, and leaves the bytes of UTF-8 umlauts alone.
char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string_view storedRuleMessage(int number)
{
    // Tested by hand because the plain index below checks nothing.
    if (number < 0 || number >= kRuleMessageCount)
        throw std::out_of_range("rule message number");
    return kStoredTexts[static_cast<std::size_t>(number)];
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

// Ignores case for ASCII letters only. The bytes are compared as unsigned, since char may be
// signed and umlauts would then sort before the letters instead of after them.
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

// Does not look for duplicates, so a message raised twice is listed twice.
void RuleMessageList::addRuleMessage(RuleMessage message)
{
    m_numbers.push_back(ruleMessageNumber(message));
    m_messageAdded = true;
}

// Leaves m_messageAdded as it is.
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
    // Sorts the texts without their underscores, so these have no say in the order.
    std::stable_sort(texts.begin(), texts.end(), messageListLess);
    return texts;
}
