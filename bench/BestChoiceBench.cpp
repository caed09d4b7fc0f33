#include "core/AssumedPoints.h"
#include "core/BestCountedChoice.h"
#include "core/SubjectCodes.h"
#include "tests/support/ExampleSheets.h"
#include "tests/support/SheetFixtures.h"

#include <benchmark/benchmark.h>

namespace
{

// The form looks for a better choice on every tick and the dialog on every change of the
// forecast; each must stay below a millisecond.

void BM_BestCountedChoice_FullSheet(benchmark::State& state)
{
    const CNotenblatt sheet = annaBergerPassed();
    for (auto _ : state)
        benchmark::DoNotOptimize(bestCountedChoice(sheet));
}
BENCHMARK(BM_BestCountedChoice_FullSheet);

// Nothing is possible, so no branch is cut short and the closest ticks are sought.
void BM_BestCountedChoice_MiddleOfTheCourse(benchmark::State& state)
{
    CNotenblatt sheet = annaBergerPassed();
    for (CFach& row : sheet.rows) {
        row.cell(2).writePoints(CHalbjahr::kNoGrade);
        row.cell(3).writePoints(CHalbjahr::kNoGrade);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(bestCountedChoice(sheet));
}
BENCHMARK(BM_BestCountedChoice_MiddleOfTheCourse);

void BM_BestCountedChoice_Forecast(benchmark::State& state)
{
    CNotenblatt sheet = annaBergerPassed();
    for (CFach& row : sheet.rows)
        row.cell(3).writePoints(CHalbjahr::kNoGrade);
    for (auto _ : state)
        benchmark::DoNotOptimize(bestCountedChoice(withAssumedPoints(sheet, defaultAssumedPoints(sheet))));
}
BENCHMARK(BM_BestCountedChoice_Forecast);

// The most a stored file's flags can ask for: every row a rule looks at with four free cells.
void BM_BestCountedChoice_EveryRuleRowFree(benchmark::State& state)
{
    CNotenblatt sheet = passingSheet();
    sheet.row(passing::kTWEr).setCode(code::kTWPr);
    for (int row : {passing::kPoWi, passing::kTL, passing::kTWEr, passing::kSport, passing::kDLit}) {
        for (int q = 0; q < 4; ++q) {
            CHalbjahr& cell = sheet.row(row).cell(q);
            cell.setOffered(1);
            cell.setMandatory(0);
            cell.writePoints(5 + 2 * q + row % 3);
        }
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(bestCountedChoice(sheet));
}
BENCHMARK(BM_BestCountedChoice_EveryRuleRowFree);

} // namespace
