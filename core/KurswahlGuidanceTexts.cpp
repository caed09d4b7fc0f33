/*
 * Turns the outlook of a choice into the German lines shown to the user. What is still possible
 * decides the wording: a count of valid combinations and the open fields, or the refusing rule's
 * message.
 */
#include "core/KurswahlGuidanceTexts.h"

#include "core/KurswahlPruefen.h"
#include "core/RuleMessages.h"

#include <cstddef>
#include <cstdint>

namespace
{

std::string withThousands(std::int64_t number)
{
    std::string digits = std::to_string(number);
    // Works from the right so that earlier positions stay valid: 1234567 gets a dot at 4, then at
    // 1, giving "1.234.567". The index is signed because two digits start at -1, which must end
    // the loop; 100 starts at 0 and gets no leading dot.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ".");
    return digits;
}

} // namespace

std::string_view openFieldName(OpenField field)
{
    switch (field) {
    case OpenField::Lk1:
        return "1. LK";
    case OpenField::Lk2:
        return "2. LK";
    case OpenField::Pf3:
        return "3. PF";
    case OpenField::Pf4:
        return "4. PF";
    case OpenField::Pf5:
        return "5. PF";
    case OpenField::Denomination:
        return "Religion/Ethik";
    case OpenField::ArtPf5:
        // Leaves the switch for the return below, which also gives the function a result on every
        // path.
        break;
    }
    return "Art der 5. Prüfung";
}

std::string refusalText(const CompletionOutlook& outlook)
{
    if (outlook.possible())
        return {};
    return withoutUnderscores(kurswahlMessage(outlook.refusingRule, outlook.pflichtAnzahl));
}

std::string outlookLine(const CompletionOutlook& outlook)
{
    if (!outlook.possible())
        return "Keine gültige Kombination mehr: " + refusalText(outlook);
    if (outlook.accepted == 1)
        return "Noch 1 gültige Kombination";
    return "Noch " + withThousands(outlook.accepted) + " gültige Kombinationen";
}

std::string stillToChooseLine(const KurswahlGuidance& guidance)
{
    // With no accepted completion left, filling the open fields cannot help, so none are listed.
    if (!guidance.choice.possible())
        return {};
    if (guidance.stillToChoose.empty())
        return "alles gewählt";
    std::string line = "noch zu wählen: ";
    for (std::size_t i = 0; i < guidance.stillToChoose.size(); ++i) {
        if (i > 0)
            line += ", ";
        line += openFieldName(guidance.stillToChoose[i]);
    }
    return line;
}
