#pragma once

#include "Notenblatt.h"
#include "RuleMessages.h"

#include <string>
#include <vector>

// Runs the admission and pass rules on a sheet. Clears messageAdded, then raises each broken
// rule's message into the list; it does not empty the list.
void runRuleChecks(const CNotenblatt& sheet, RuleMessageList& messages);

// The verdict and the message list of one evaluation of a sheet.
struct Verdict {
    bool passed = false;
    int countedGk = 0;
    std::vector<std::string> messages;
};
Verdict evaluateSheet(const CNotenblatt& sheet);

inline constexpr const char* kPassedText = "Das Abitur ist bestanden!";
inline constexpr const char* kFailedText = "Das Abitur ist nicht bestanden!";
