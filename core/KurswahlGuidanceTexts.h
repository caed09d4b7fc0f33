#pragma once

#include "core/KurswahlGuidance.h"

#include <string>
#include <string_view>

// The guidance of the course-selection dialog in its German words.

// The field as the user knows it: "1. LK", "2. LK", "3. PF", "4. PF", "5. PF", "Religion/Ethik",
// "Art der 5. Prüfung".
std::string_view openFieldName(OpenField field);
// The refusing rule's text as the "FEHLER" box shows it; empty while a completion is accepted.
std::string refusalText(const CompletionOutlook& outlook);
// "Noch 1.296 gültige Kombinationen", "Noch 1 gültige Kombination", or, without any accepted
// completion, "Keine gültige Kombination mehr: " and the refusal.
std::string outlookLine(const CompletionOutlook& outlook);
// "noch zu wählen: " and the open fields, "alles gewählt" when none is open; empty while no
// completion is accepted, since then no field helps.
std::string stillToChooseLine(const KurswahlGuidance& guidance);
