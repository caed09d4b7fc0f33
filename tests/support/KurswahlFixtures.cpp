/*
 * Supplies one fixed choice and a helper for variants, which changes its by-value parameter and
 * leaves the caller's choice untouched.
 */
#include "tests/support/KurswahlFixtures.h"

Kurswahl exampleWahl()
{
    Kurswahl wahl;
    wahl.lk1 = "Deu";
    wahl.lk2 = "PI";
    wahl.pf3 = "Mat";
    wahl.pf4 = "Ge";
    wahl.pf5 = "Eng";
    wahl.artPf5 = ArtPf5::Muendlich;
    wahl.religion = true;
    return wahl;
}

Kurswahl changed(Kurswahl wahl, const std::function<void(Kurswahl&)>& change)
{
    change(wahl);
    return wahl;
}
