#include "core/RuleMessageTable.h"

#include "core/KurswahlPruefen.h"
#include "core/KurswahlUebernehmen.h"
#include "core/PflichtHalbjahre.h"
#include "tests/support/RandomChoices.h"

#include <array>
#include <gtest/gtest.h>
#include <random>
#include <regex>

namespace
{

// A limit as the stored texts write it: in digits, or a small one as a German word.
bool namesNumber(const std::string& text, int number)
{
    const std::array<const char*, 4> words{"null", "eine?", "zwei", "drei"};
    std::string pattern = "(^|[^0-9])" + std::to_string(number) + "([^0-9]|$)";
    if (number < static_cast<int>(words.size()))
        pattern += std::string("|\\b") + words[static_cast<std::size_t>(number)] + "\\b";
    return std::regex_search(text, std::regex(pattern, std::regex::icase));
}

// The texts are the program's own and never change, so a changed limit must show here first.
TEST(RuleMessageTableTest, EveryStoredTextNamesItsLimits)
{
    const std::regex pointsPhrase("(über|unter) ([0-9]+) Punkt");
    for (const RuleMessageRow& row : ruleMessageTable()) {
        const std::string text = withoutUnderscores(row.storedText);
        SCOPED_TRACE(text);
        EXPECT_EQ(storedRuleMessage(row.message), row.storedText);
        if (row.limit > 0) {
            EXPECT_TRUE(namesNumber(text, row.limit)) << row.limit;
        }
        std::smatch match;
        if (std::regex_search(text, match, pointsPhrase)) {
            EXPECT_EQ(std::stoi(match[2].str()), row.points);
        }
    }
}

// A sheet of a random accepted choice with random points and ticks.
class RandomTickSheets
{
public:
    CNotenblatt next()
    {
        Kurswahl wahl = m_choices.next();
        while (!KurswahlPruefen(wahl, PflichtHalbjahreZaehlen(wahl).pflichtAnzahl).accepted())
            wahl = m_choices.next();
        CNotenblatt sheet;
        KurswahlUebernehmen(wahl, sheet);
        m_choices.fillIn(sheet);
        return sheet;
    }

    // Every GK flag ticked or not at random; nothing else changes.
    void retick(CNotenblatt& sheet)
    {
        for (int r = CNotenblatt::kFirstGkRow; r < CNotenblatt::kRows; ++r) {
            for (CHalbjahr& cell : sheet.row(r).cells())
                cell.setCounted(std::uniform_int_distribution<int>(0, 1)(m_random));
        }
    }

private:
    RandomChoices m_choices{20250311u};
    std::mt19937 m_random{7u};
};

// The best choice trusts this flag: a rule marked as following the entries alone must never
// change with the ticks, and one marked as following the ticks must.
TEST(RuleMessageTableTest, ExactlyTheRulesMarkedSoFollowTheTicks)
{
    std::array<bool, kRuleMessageCount> changedByTicks{};
    RandomTickSheets sheets;
    for (int i = 0; i < 300; ++i) {
        const CNotenblatt sheet = sheets.next();
        for (int tries = 0; tries < 8; ++tries) {
            CNotenblatt reticked = sheet;
            sheets.retick(reticked);
            for (const RuleMessageRow& row : ruleMessageTable()) {
                if (row.check(sheet) != row.check(reticked))
                    changedByTicks[static_cast<std::size_t>(ruleMessageNumber(row.message))] = true;
            }
        }
    }
    for (const RuleMessageRow& row : ruleMessageTable()) {
        SCOPED_TRACE(withoutUnderscores(row.storedText));
        EXPECT_EQ(changedByTicks[static_cast<std::size_t>(ruleMessageNumber(row.message))], row.followsTicks);
    }
}

} // namespace
