#include "core/AssumedPoints.h"
#include "core/ExamTargets.h"
#include "core/GridControlStates.h"
#include "core/KurswahlUebernehmen.h"
#include "core/SheetReset.h"
#include "core/SubjectCodes.h"
#include "core/UniformPlan.h"
#include "tests/support/ExampleSheets.h"
#include "tests/support/KurswahlFixtures.h"

#include <benchmark/benchmark.h>

namespace
{

// The form recomputes the plan on every tick and "Was fehlt noch?" with it; 60 open cells, most
// of a course still to come, must take less than 2 ms.

// The worked example's choice with French, and from an older file two further basic courses in
// empty rows: at the start of Q1 the first cells entered with 10 points, 55 semesters and the 5
// exams still open.
CNotenblatt sixtyOpenCells()
{
    CNotenblatt sheet;
    resetSheet(sheet);
    Kurswahl wahl = exampleWahl();
    wahl.franzBelegt = true;
    KurswahlUebernehmen(wahl, sheet);
    const char* extra[] = {"Inf", "Ku"};
    int added = 0;
    for (int r = 5; r < kGridRows && added < 2; ++r) {
        CFach& row = sheet.row(r);
        if (row.code() != code::kNB)
            continue;
        row.set(extra[added++], 0, examform::kNone);
        for (CHalbjahr& cell : row.cells())
            cell.setOffered(1);
    }
    const std::vector<SemesterCell> open = openSemesterCells(sheet);
    for (std::size_t i = 0; i + 55 < open.size(); ++i)
        sheet.row(open[i].row).cell(open[i].q).writePoints(10);
    return sheet;
}

void BM_UniformPlan_SixtyOpenCells(benchmark::State& state)
{
    const CNotenblatt sheet = sixtyOpenCells();
    const std::size_t open = openSemesterCells(sheet).size() + openExams(sheet).size();
    if (open != 60)
        state.SkipWithError("the sheet does not have 60 open cells");
    for (auto _ : state)
        benchmark::DoNotOptimize(uniformPlan(sheet));
}
BENCHMARK(BM_UniformPlan_SixtyOpenCells)->Unit(benchmark::kMicrosecond);

void BM_UniformPlan_AnnaBergerInQ2(benchmark::State& state)
{
    const CNotenblatt sheet = annaBergerInQ2();
    for (auto _ : state)
        benchmark::DoNotOptimize(uniformPlan(sheet));
}
BENCHMARK(BM_UniformPlan_AnnaBergerInQ2)->Unit(benchmark::kMicrosecond);

} // namespace
