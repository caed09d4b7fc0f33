#pragma once

#include "core/Notenblatt.h"
#include "core/RuleMessages.h"

// Runs the admission and pass rules on a sheet. Clears messageAdded, then raises each broken
// rule's message into the list; it does not empty the list.
void runRuleChecks(const CNotenblatt& sheet, RuleMessageList& messages);
