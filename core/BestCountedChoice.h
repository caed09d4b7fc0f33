#pragma once

#include "core/Notenblatt.h"
#include "core/RuleMessages.h"
#include "core/SemesterCell.h"

#include <vector>

// The best choice of the counted GK semesters. The tick rules are the rules whose
// messages the "Wertung?" ticks can raise or clear (followsTicks in the table of rule messages).

// Whether the rule checks of the sheet raise none of the tick messages.
bool tickRulesHold(const CNotenblatt& sheet);

// The cells of rows 4 to 14 that are offered and not mandatory and whose "Wertung?" box the form
// enables after a selection or a load, in row order and Q1 to Q4 within a row. The choice changes
// only these; every other flag stays, so a mandatory semester is never dropped.
std::vector<SemesterCell> freeCountedCells(const CNotenblatt& sheet);

struct FreeCellChoice {
    SemesterCell cell;
    bool counted = false;

    bool operator==(const FreeCellChoice&) const = default;
};

struct CountedChoice {
    // Whether some ticks of the free cells let every tick rule hold.
    bool possible = false;
    // Every free cell with its tick, in the order of freeCountedCells; empty when not possible.
    std::vector<FreeCellChoice> assignment;
    // The GK sum with these ticks.
    int gkSum = 0;
    // The free cells whose tick differs from the sheet's box, in the same order.
    std::vector<SemesterCell> changed;
    // When nothing is possible: the tick rules that the closest ticks still break, by number.
    std::vector<RuleMessage> unmet;
};

// Among the ticks of the free cells that let every tick rule hold, one with the largest GK sum,
// and among those one that changes the fewest boxes. A cell counts as ticked when its flag is 1,
// as the box shows it. A blank cell may be chosen; "Attest" never is.
CountedChoice bestCountedChoice(const CNotenblatt& sheet);

// Sets the free cells' flags to the choice's ticks; nothing else changes.
void applyCountedChoice(const CountedChoice& choice, CNotenblatt& sheet);
