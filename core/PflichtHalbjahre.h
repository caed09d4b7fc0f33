#pragma once

#include "core/Fach.h"
#include "core/Kurswahl.h"
#include "core/SubjectCodes.h"

#include <array>

// At most this many GK semesters may be counted, so a choice whose forced ones
// exceed it cannot be completed.
inline constexpr int kMaxPflichtHalbjahre = kRequiredGkSemesters;

// The result of one count, which the dialog keeps between counts and draws its boxes from.
// A default value is a new dialog's: twelve empty rows, a count of 0, a possible combination.
struct PflichtHalbjahre {
    static constexpr int kRows = 12;

    // The working rows in their order: "Deu", "Mat", "Eng", "Phy", "Ge", "Ethik", "Reli", "TL",
    // "D.Lit", "Franz" (or "NB" without French), "Bio", "PoWi". A cell that is mandatory or
    // counted is a forced semester; the first LK's row carries its flags but never counts.
    std::array<CFach, kRows> arbeitszeilen{};
    int pflichtAnzahl = 0;
    bool kombinationMoeglich = true;
};

// Counts the forced GK semesters of a choice. Meaningful once lk1 is chosen.
PflichtHalbjahre PflichtHalbjahreZaehlen(const Kurswahl& wahl);
