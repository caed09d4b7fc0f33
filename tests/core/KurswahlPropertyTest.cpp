/*
 * Rebuilds one sheet again and again from random choices that pass the rules, and checks
 * properties that must hold after every rebuild: row order, flags, and entries kept from the sheet
 * before. Each round's result is filled with random entries and becomes the old sheet of the next
 * round, so carrying over is tested between changing choices.
 */
#include "core/KurswahlPruefen.h"
#include "core/KurswahlUebernehmen.h"
#include "core/PflichtHalbjahre.h"
#include "core/SubjectCatalogue.h"
#include "tests/support/RandomChoices.h"

#include <gtest/gtest.h>

namespace
{

// Rows 0 to 4 hold the exams in fixed order, then come the other candidate courses in the order of
// candidateCourses, and the remaining rows are "NB".
void expectLayout(const Kurswahl& w, const CNotenblatt& sheet)
{
    const std::string exams[] = {w.lk1, w.lk2, w.pf3, w.pf4, w.pf5};
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(sheet.row(r).code(), exams[r]) << "row " << r;

    std::vector<std::string> others;
    for (const std::string& code : candidateCourses(w)) {
        if (code != w.lk1 && code != w.pf3 && code != w.pf4 && code != w.pf5)
            others.push_back(code);
    }
    for (int r = 5; r < CNotenblatt::kRows; ++r) {
        const std::size_t i = static_cast<std::size_t>(r - 5);
        EXPECT_EQ(sheet.row(r).code(), i < others.size() ? others[i] : "NB") << "row " << r;
    }
}

void expectFlags(const Kurswahl& w, const CNotenblatt& sheet)
{
    // Under a BLL the fifth exam may repeat an LK, so one code then stands in two rows.
    const bool bllInLk = w.artPf5 == ArtPf5::BLL && (w.pf5 == w.lk1 || w.pf5 == w.lk2);
    for (int r = 0; r < CNotenblatt::kRows; ++r) {
        const CFach& row = sheet.row(r);
        if (row.code() == "NB")
            continue;
        SCOPED_TRACE("row " + std::to_string(r) + " " + row.code());
        EXPECT_EQ(row.lkFlag(), r < 2 ? 1 : 0);
        const char* forms[] = {"Schrftlich", "Schrftlich", "Schrftlich", "Mündlich"};
        EXPECT_EQ(row.examForm(), r < 4 ? forms[r] : (r == 4 ? examFormOf(w.artPf5) : "false"));

        // A row built from the code alone gives the expected offered and mandatory values; the two
        // conditions below are the exceptions, both for Q3 and Q4.
        const CFach byCode(row.code(), 0, "false");
        for (int q = 0; q < 4; ++q) {
            const CHalbjahr& cell = row.cell(q);
            int mandatory = byCode.cell(q).mandatory();
            if (row.code() == "D.Lit" && q >= 2)
                mandatory = 1;
            if (row.code() == "Franz" && w.franzFreiwillig && r > 4 && q >= 2)
                mandatory = 0;
            EXPECT_EQ(cell.offered(), byCode.cell(q).offered()) << "Q" << q + 1;
            EXPECT_EQ(cell.mandatory(), mandatory) << "Q" << q + 1;
            if (r < 4 || (r == 4 && w.artPf5 != ArtPf5::BLL)) {
                EXPECT_EQ(cell.counted(), 1) << "exam row Q" << q + 1;
            } else if (r == 4 && bllInLk) {
                // This branch must come before the mandatory one: the LK row already counts these
                // semesters, so they are not counted again here.
                EXPECT_EQ(cell.counted(), 0) << "BLL in an LK Q" << q + 1;
            } else if (cell.mandatory()) {
                EXPECT_EQ(cell.counted(), 1) << "mandatory Q" << q + 1;
            }
        }
    }
}

// Every entry of the old sheet whose subject and semester the new sheet still has is kept; old
// and new rows of one code are paired in their order.
void expectCarriedOver(const CNotenblatt& before, const CNotenblatt& after)
{
    for (int r = 0; r < CNotenblatt::kRows; ++r) {
        const CFach& old = before.row(r);
        if (old.code() == "NB")
            continue;
        // Number of earlier old rows with this code. With 1, the first match in the new sheet is
        // skipped and the second compared; after that the counter is negative and no later row
        // matches.
        int occurrence = 0;
        for (int b = 0; b < r; ++b)
            occurrence += before.row(b).code() == old.code() ? 1 : 0;
        for (int a = 0; a < CNotenblatt::kRows; ++a) {
            const CFach& fresh = after.row(a);
            if (fresh.code() != old.code() || occurrence-- != 0)
                continue;
            SCOPED_TRACE("old row " + std::to_string(r) + " " + old.code() + " to row " + std::to_string(a));
            for (int q = 0; q < 4; ++q) {
                if (fresh.cell(q).offered() == 0)
                    continue;
                EXPECT_EQ(fresh.cell(q).readPoints(), old.cell(q).readPoints()) << "Q" << q + 1;
                // Ticks are kept only where the rebuild does not set them itself, so other exam
                // rows and mandatory semesters are left out.
                const bool ticksFree = fresh.examForm() == "false" || fresh.examForm() == "BLL";
                if (ticksFree && fresh.cell(q).mandatory() == 0) {
                    EXPECT_EQ(fresh.cell(q).counted(), old.cell(q).counted()) << "Q" << q + 1;
                }
            }
        }
    }
}

TEST(KurswahlPropertyTest, AcceptedChoicesRebuildAConsistentSheet)
{
    // The fixed seed repeats the same choices in each run.
    RandomChoices random(20240611u);
    CNotenblatt sheet;
    int accepted = 0;
    for (int i = 0; i < 3000 && !testing::Test::HasFailure(); ++i) {
        const Kurswahl w = random.next();
        if (!KurswahlPruefen(w, PflichtHalbjahreZaehlen(w).pflichtAnzahl).accepted())
            continue;
        ++accepted;
        SCOPED_TRACE("choice " + w.lk1 + " " + w.lk2 + " " + w.pf3 + " " + w.pf4 + " " + w.pf5 + " kind " +
                     std::to_string(static_cast<int>(w.artPf5)));
        // KurswahlUebernehmen rewrites the sheet in place, so the old state is copied first.
        const CNotenblatt before = sheet;
        KurswahlUebernehmen(w, sheet);
        expectLayout(w, sheet);
        expectFlags(w, sheet);
        expectCarriedOver(before, sheet);
        random.fillIn(sheet);
    }
    // Without this, a run in which hardly any choice was accepted would pass while checking almost
    // nothing.
    EXPECT_GT(accepted, 100) << "the generator must reach the rebuild often";
}

} // namespace
