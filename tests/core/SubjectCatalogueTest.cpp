/*
 * Checks which subjects a course choice puts on offer: the area of a code, the candidate courses,
 * and the sorted lists for the two LKs and the third to fifth exam subject. The choices start from
 * a default Kurswahl and change single fields, so each expected list shows the effect of those
 * fields. The fifth list differs from the third only where a BLL brings the chosen LKs back in.
 */
#include "core/SubjectCatalogue.h"

#include "tests/support/KurswahlFixtures.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{

using Codes = std::vector<std::string>;

TEST(SubjectCatalogueTest, AufgabenfeldVonEveryKnownCode)
{
    // Codes are compared exactly: "deu" and "MAT" give 0, the same answer as for an empty code or
    // a subject without an area.
    const std::pair<const char*, int> cases[] = {
        {"Deu", 1},    {"Eng", 1},  {"Franz", 1}, {"Ge", 2},    {"PoWi", 2},  {"Reli", 2},  {"Ethik", 2},
        {"Mat", 3},    {"Phy", 3},  {"Bio", 3},   {"PI", 0},    {"ET", 0},    {"GMT", 0},   {"MB", 0},
        {"TW", 0},     {"DV", 0},   {"TL", 0},    {"Sport", 0}, {"TW-Er", 0}, {"D.Lit", 0}, {"SchZ", 0},
        {"Sze.In", 0}, {"BewT", 0}, {"TW-Pr", 0}, {"NB", 0},    {"", 0},      {"deu", 0},   {"MAT", 0},
    };
    for (const auto& [code, area] : cases)
        EXPECT_EQ(AufgabenfeldVon(code), area) << '"' << code << '"';
}

TEST(SubjectCatalogueTest, CandidatesFollowTheChoice)
{
    Kurswahl wahl;
    EXPECT_EQ(candidateCourses(wahl),
              (Codes{"Deu", "Mat", "Eng", "Phy", "Ge", "PoWi", "TL", "TW-Er", "Sport", "D.Lit"}));
    // Slots keep their positions: 5 (religion or ethics) and 11 (French) hold "NB" while nothing
    // is chosen for them, and candidateCourses skips these, which leaves the ten courses above.
    EXPECT_EQ(candidateSlots(wahl)[5], "NB");
    EXPECT_EQ(candidateSlots(wahl)[11], "NB");

    wahl.physik = false;
    wahl.religion = true;
    wahl.franzBelegt = true;
    EXPECT_EQ(candidateCourses(wahl),
              (Codes{"Deu", "Mat", "Eng", "Bio", "Ge", "Reli", "PoWi", "TL", "TW-Er", "Sport", "D.Lit", "Franz"}));

    // religion is still true from the step before, so both are set here.
    wahl.ethik = true;
    EXPECT_EQ(candidateSlots(wahl)[5], "Ethik") << "ethics wins over religion";
}

struct OfferedCase {
    const char* name;
    Kurswahl wahl;
    Codes pf3;
    Codes pf5;
};

// Lets a table row below state just the fields in which its choice differs from the default.
Kurswahl with(std::function<void(Kurswahl&)> change)
{
    Kurswahl wahl;
    change(wahl);
    return wahl;
}

TEST(SubjectCatalogueTest, ListsOfferWhatTheChoiceAllows)
{
    const OfferedCase cases[] = {
        {"new choice",
         Kurswahl{},
         {"Deu", "Eng", "Ge", "Mat", "Phy", "PoWi"},
         {"Deu", "Eng", "Ge", "Mat", "Phy", "PoWi"}},
        {"biology, religion, French, first LK Eng",
         with([](Kurswahl& w) {
             w.physik = false;
             w.religion = true;
             w.franzBelegt = true;
             w.lk1 = "Eng";
         }),
         {"Bio", "Deu", "Franz", "Ge", "Mat", "PoWi", "Reli"},
         {"Bio", "Deu", "Franz", "Ge", "Mat", "PoWi", "Reli"}},
        {"voluntary French alone offers nothing more",
         with([](Kurswahl& w) { w.franzFreiwillig = true; }),
         {"Deu", "Eng", "Ge", "Mat", "Phy", "PoWi"},
         {"Deu", "Eng", "Ge", "Mat", "Phy", "PoWi"}},
        {"ethics, first LK Phy",
         with([](Kurswahl& w) {
             w.ethik = true;
             w.lk1 = "Phy";
         }),
         {"Deu", "Eng", "Ethik", "Ge", "Mat", "PoWi"},
         {"Deu", "Eng", "Ethik", "Ge", "Mat", "PoWi"}},
        {"BLL offers both LKs in the fifth list",
         with([](Kurswahl& w) {
             // Mat is missing from the third list because it is the first LK. The BLL may be
             // written in an LK, so the fifth list gains both Mat and GMT.
             w.lk1 = "Mat";
             w.lk2 = "GMT";
             w.artPf5 = ArtPf5::BLL;
         }),
         {"Deu", "Eng", "Ge", "Phy", "PoWi"},
         {"Deu", "Eng", "Ge", "GMT", "Mat", "Phy", "PoWi"}},
        {"BLL without LKs from a fresh sheet",
         with([](Kurswahl& w) {
             // "NB" and an empty code both mean that no LK is chosen; neither may turn up as an
             // entry in the fifth list.
             w.lk1 = "NB";
             w.lk2 = "";
             w.artPf5 = ArtPf5::BLL;
         }),
         {"Deu", "Eng", "Ge", "Mat", "Phy", "PoWi"},
         {"Deu", "Eng", "Ge", "Mat", "Phy", "PoWi"}},
        {"presentation takes the LKs out again",
         with([](Kurswahl& w) {
             w.lk1 = "Mat";
             w.lk2 = "GMT";
             w.artPf5 = ArtPf5::Praesentation;
         }),
         {"Deu", "Eng", "Ge", "Phy", "PoWi"},
         {"Deu", "Eng", "Ge", "Phy", "PoWi"}},
    };
    for (const OfferedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const OfferedSubjects offered = offeredSubjects(c.wahl);
        // The LK lists do not follow the choice: Phy is offered even where physik is false.
        EXPECT_EQ(offered.lk1, (Codes{"Deu", "Eng", "Mat", "Phy"}));
        EXPECT_EQ(offered.lk2, (Codes{"ET", "GMT", "MB", "PI"}));
        EXPECT_EQ(offered.pf3, c.pf3);
        // OfferedCase has no field for the fourth list, because it must equal the third.
        EXPECT_EQ(offered.pf4, c.pf3);
        EXPECT_EQ(offered.pf5, c.pf5);
    }
}

TEST(SubjectCatalogueTest, ListsSortWithoutRegardToCase)
{
    // With case counted, "GMT" would come before "Ge", as capitals sort before small letters.
    EXPECT_EQ(sortedForList({"PoWi", "eng", "Deu", "Ge", "mat", "GMT"}),
              (Codes{"Deu", "eng", "Ge", "GMT", "mat", "PoWi"}));
}

} // namespace
