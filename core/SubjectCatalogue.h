#pragma once

#include "core/Kurswahl.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The subject area ("Aufgabenfeld") of a code: 1 for "Deu", "Eng", "Franz"; 2 for "Ge", "PoWi",
// "Reli", "Ethik"; 3 for "Mat", "Phy", "Bio"; 0 for every other code. Case-sensitive.
int AufgabenfeldVon(std::string_view code);

// The twelve candidate GKs in their fixed order, each slot holding its code, or "NB"
// where the choice leaves the slot empty: "Deu", "Mat", "Eng", "Phy" or "Bio", "Ge", "Ethik" or
// "Reli" (or none), "PoWi", "TL", "TW-Er", "Sport", "D.Lit", "Franz" (or none).
inline constexpr int kCandidateCount = 12;
using CandidateSlots = std::array<std::string, kCandidateCount>;
CandidateSlots candidateSlots(const Kurswahl& wahl);
// The same without the empty slots.
std::vector<std::string> candidateCourses(const Kurswahl& wahl);

// What each of the dialog's five lists offers for a choice, sorted as the lists show them.
struct OfferedSubjects {
    std::vector<std::string> lk1;
    std::vector<std::string> lk2;
    std::vector<std::string> pf3;
    std::vector<std::string> pf4;
    std::vector<std::string> pf5;
};
// The exam lists offer "Deu", "Eng", "Ge", "Mat", the science course, "Reli" or "Ethik" while
// taken, "Franz" exactly while French is taken (voluntarily or not), and "PoWi", all without
// lk1; while the fifth exam is a "BLL" its list also offers lk2 and lk1.
OfferedSubjects offeredSubjects(const Kurswahl& wahl);

// Sorts entries alphabetically without regard to case, as the dialog's lists show them.
std::vector<std::string> sortedForList(std::vector<std::string> entries);
