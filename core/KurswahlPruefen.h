#pragma once

#include "core/Kurswahl.h"

#include <string>
#include <string_view>
#include <vector>

// The outcome of validating a course choice: the first rule that failed with its message, or
// acceptance with the notices to show before the choice is taken over.
struct KurswahlCheck {
    // 0 when accepted; otherwise the number of the failed rule (1 to 11, or kRuleFirstLkPhysik).
    int rule = 0;
    // The failed rule's message as stored, underscores around umlauts kept; rule 11's count
    // filled in. The dialog shows shownMessage() in a box captioned "FEHLER" with an error icon.
    std::string message;
    // On acceptance, the notices in their order; each is shown as it stands in a box captioned
    // "ACHTUNG!!" with an information icon.
    std::vector<std::string> notices;

    bool accepted() const { return rule == 0; }
    std::string shownMessage() const;
};

// The one rule beyond the eleven: a first LK "Phy" needs physics as the science course, since
// the sheet would otherwise lack its first-LK row. Checked right after rule 1.
inline constexpr int kRuleFirstLkPhysik = 12;

// The stored message of a rule (1 to 12), rule 11 with its "%d" unfilled.
std::string_view storedKurswahlMessage(int rule);

inline constexpr const char* kReliNotice = "Es kann nur Religion als Prüfungsfach gewählt werden, wenn die "
                                           "Religionsrichtung auch in der E-Phase belegt wurde!";
inline constexpr const char* kEthikNotice =
    "Es kann nur Ethik als Prüfungsfach gewählt werden, wenn Ethik auch in der E-Phase belegt wurde!";

// Runs the rules in their order (1, kRuleFirstLkPhysik, 2 to 11) on the choice; pflichtAnzahl is
// the count of mandatory basic-course semesters that PflichtHalbjahreZaehlen gives for the same
// choice. The first rule that fails rejects the choice.
KurswahlCheck KurswahlPruefen(const Kurswahl& wahl, int pflichtAnzahl);
