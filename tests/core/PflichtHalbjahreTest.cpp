/*
 * Checks how a course choice becomes the number of GK semesters it forces, and the working rows
 * behind that number. Each counting case changes a few fields of exampleWahl and hands the choice
 * to PflichtHalbjahreZaehlen, whose result carries the sum, the flag for a possible combination
 * and the rows. Sums come first, then single cells, and last the state before anything is counted.
 */
#include "core/PflichtHalbjahre.h"

#include "tests/support/KurswahlFixtures.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{

struct CountCase {
    const char* name;
    std::function<void(Kurswahl&)> change;
    int count;
};

TEST(PflichtHalbjahreTest, CountsForcedGkSemesters)
{
    // The example adds up as Mat 4, Eng 4, Phy 4, Ge 4, TL 2, D.Lit 2 and PoWi 1, which is 21.
    // With Reli as oral exam and French taken, Ge falls to 2 while Reli brings 4 and French 2,
    // hence 25.
    const CountCase cases[] = {
        {"worked example: Mat, Eng, Phy, exam Ge, TL, D.Lit, PoWi", [](Kurswahl&) {}, 21},
        {"Reli as oral exam and French taken",
         [](Kurswahl& w) {
             w.pf4 = "Reli";
             w.franzBelegt = true;
         },
         25},
        {"Reli as BLL fifth exam and French taken",
         [](Kurswahl& w) {
             w.pf5 = "Reli";
             w.artPf5 = ArtPf5::BLL;
             w.franzBelegt = true;
         },
         // Mat 4 (exam), Eng 4 (mandatory), Phy 4, Ge 4 (exam), Reli 0, TL 2, D.Lit 2, Franz 2, PoWi 1.
         23},
        {"voluntary French forces nothing",
         [](Kurswahl& w) {
             w.franzBelegt = true;
             w.franzFreiwillig = true;
         },
         21},
        {"voluntary French without French taken", [](Kurswahl& w) { w.franzFreiwillig = true; }, 21},
        {"French as an exam subject counts four even when voluntary",
         [](Kurswahl& w) {
             w.pf4 = "Franz";
             w.franzBelegt = true;
             w.franzFreiwillig = true;
         },
         // Ge is no exam subject any more: 2 instead of 4; Franz 4.
         23},
        {"the second LK never counts", [](Kurswahl& w) { w.lk2 = "GMT"; }, 21},
        {"Phy LK with physics: its semesters are not counted",
         [](Kurswahl& w) {
             w.lk1 = "Phy";
             w.pf3 = "Deu";
         },
         // Deu 4, Mat 4, Eng 4 (exam), Ge 4 (exam), TL 2, D.Lit 2, PoWi 1.
         21},
        {"Phy LK with biology: Bio counts four, Phy none",
         [](Kurswahl& w) {
             w.lk1 = "Phy";
             w.pf3 = "Deu";
             w.physik = false;
         },
         25},
        {"BLL in the first LK: skipped twice",
         [](Kurswahl& w) {
             w.lk1 = "Mat";
             w.pf3 = "Deu";
             w.pf5 = "Mat";
             w.artPf5 = ArtPf5::BLL;
         },
         // Deu 4 (exam), Eng 4, Phy 4, Ge 4 (exam), TL 2, D.Lit 2, PoWi 1.
         21},
        {"BLL in Eng: still four by code", [](Kurswahl& w) { w.artPf5 = ArtPf5::BLL; }, 21},
        {"BLL in Ethik counts none",
         [](Kurswahl& w) {
             w.pf5 = "Ethik";
             w.pf4 = "Eng";
             w.religion = false;
             w.ethik = true;
             w.artPf5 = ArtPf5::BLL;
         },
         // Mat 4, Eng 4, Phy 4, Ge 2, Ethik 0, TL 2, D.Lit 2, PoWi 1.
         19},
        {"PoWi as exam subject counts four", [](Kurswahl& w) { w.pf4 = "PoWi"; },
         // Mat 4, Eng 4, Phy 4, Ge 2, PoWi 4, TL 2, D.Lit 2.
         22},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        Kurswahl wahl = exampleWahl();
        c.change(wahl);
        const PflichtHalbjahre result = PflichtHalbjahreZaehlen(wahl);
        EXPECT_EQ(result.pflichtAnzahl, c.count);
        // The combination stays possible up to and including 24 forced semesters, so cases with 25
        // expect false and those with 23 expect true.
        EXPECT_EQ(result.kombinationMoeglich, c.count <= 24);
    }
}

TEST(PflichtHalbjahreTest, WorkingRowsCarryTheForcedCells)
{
    Kurswahl wahl = exampleWahl();
    wahl.franzBelegt = true;
    const PflichtHalbjahre result = PflichtHalbjahreZaehlen(wahl);
    // The strings in forced must follow this row order index by index. Deu has four mandatory
    // cells here although the worked example's 21 does not include it.
    const char* codes[] = {"Deu", "Mat", "Eng", "Phy", "Ge", "Ethik", "Reli", "TL", "D.Lit", "Franz", "Bio", "PoWi"};
    // Per row: the cells that are mandatory (M), only counted (C) or free (-).
    const char* forced[] = {"MMMM", "MMMM", "MMMM", "MMMM", "CCMM", "----",
                            "----", "MM--", "MM--", "--MM", "----", "M---"};
    for (int r = 0; r < PflichtHalbjahre::kRows; ++r) {
        const CFach& row = result.arbeitszeilen[static_cast<std::size_t>(r)];
        EXPECT_EQ(row.code(), codes[r]);
        for (int q = 0; q < 4; ++q) {
            const char expected = forced[r][q];
            // Mandatory is asked first, so a cell that is both mandatory and counted shows as M. C
            // remains for cells that are counted only, like Ge in Q1 and Q2.
            const char actual = row.cell(q).mandatory() ? 'M' : (row.cell(q).counted() ? 'C' : '-');
            EXPECT_EQ(actual, expected) << codes[r] << " Q" << q + 1;
        }
    }
}

TEST(PflichtHalbjahreTest, NewDialogStartsWithNothingCounted)
{
    const PflichtHalbjahre fresh;
    EXPECT_EQ(fresh.pflichtAnzahl, 0);
    EXPECT_TRUE(fresh.kombinationMoeglich);
    for (const CFach& row : fresh.arbeitszeilen)
        EXPECT_EQ(row.code(), "NB");

    Kurswahl noFrench = exampleWahl();
    noFrench.franzFreiwillig = true;
    // Index 9 is the French row in the order listed above. The voluntary flag alone leaves it at
    // NB, because French is not taken.
    EXPECT_EQ(PflichtHalbjahreZaehlen(noFrench).arbeitszeilen[9].code(), "NB");
}

} // namespace
