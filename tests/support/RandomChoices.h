#pragma once

#include "core/Kurswahl.h"
#include "core/Notenblatt.h"

#include <random>
#include <string>
#include <vector>

// Random course selections and entries for the property tests, repeatable from a seed.
class RandomChoices
{
public:
    explicit RandomChoices(unsigned seed) : m_random(seed) {}

    // A choice as the dialog lets a user make it: every code picked from the list offered at
    // that moment, the exam subjects pairwise different.
    Kurswahl next();

    // Entries a user may have made: points in offered cells (Attest for sport), and ticks on
    // cells that are neither mandatory nor in an exam row.
    void fillIn(CNotenblatt& sheet);

private:
    bool coin() { return pick(2) == 1; }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    std::string pickFrom(const std::vector<std::string>& entries);
    static std::vector<std::string> without(std::vector<std::string> entries, const std::vector<std::string>& taken);

    std::mt19937 m_random;
};
