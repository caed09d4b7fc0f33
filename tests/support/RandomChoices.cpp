/*
 * Draws choices and sheet entries from one seeded generator, so the order of the draws is part of
 * what a seed reproduces. In next() the flags come first and the subjects after them, because each
 * list of offered subjects is asked for with the choice made so far.
 */
#include "tests/support/RandomChoices.h"

#include "core/SubjectCatalogue.h"

Kurswahl RandomChoices::next()
{
    Kurswahl w;
    w.physik = coin();
    const int denomination = pick(3);
    w.religion = denomination == 1;
    w.ethik = denomination == 2;
    w.franzBelegt = coin();
    w.franzFreiwillig = w.franzBelegt && coin();
    w.artPf5 = static_cast<ArtPf5>(1 + pick(3));
    w.lk1 = pickFrom(offeredSubjects(w).lk1);
    w.lk2 = pickFrom(offeredSubjects(w).lk2);
    w.pf3 = pickFrom(offeredSubjects(w).pf3);
    w.pf4 = pickFrom(without(offeredSubjects(w).pf4, {w.pf3}));
    w.pf5 = pickFrom(without(offeredSubjects(w).pf5, {w.pf3, w.pf4}));
    return w;
}

void RandomChoices::fillIn(CNotenblatt& sheet)
{
    for (int r = 0; r < CNotenblatt::kRows; ++r) {
        CFach& row = sheet.row(r);
        for (CHalbjahr& cell : row.cells()) {
            const bool sport = row.code() == "Sport";
            // pick(17) - 1 runs from -1 to 15; sport draws from one value more, up to 16.
            cell.writePoints(static_cast<int>(pick(sport ? 18 : 17)) - 1);
            if (r >= 4 && cell.mandatory() == 0 && row.examForm() == "false")
                cell.setCounted(coin() ? 1 : 0);
        }
    }
}

std::string RandomChoices::pickFrom(const std::vector<std::string>& entries)
{
    // The list must not be empty, as the distribution needs an upper bound of at least 0.
    return entries[static_cast<std::size_t>(pick(static_cast<int>(entries.size())))];
}

std::vector<std::string> RandomChoices::without(std::vector<std::string> entries, const std::vector<std::string>& taken)
{
    for (const std::string& code : taken)
        std::erase(entries, code);
    return entries;
}
