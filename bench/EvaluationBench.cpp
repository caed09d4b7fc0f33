#include "core/Evaluation.h"
#include "core/SheetEvaluation.h"
#include "tests/support/SheetFixtures.h"

#include <benchmark/benchmark.h>

namespace
{

// One tick of the evaluation cycle recomputes everything from the sheet; it must stay far
// below the one-second period.
void BM_EvaluateSheet(benchmark::State& state)
{
    const CNotenblatt sheet = passingSheet();
    for (auto _ : state) {
        benchmark::DoNotOptimize(evaluateSheet(sheet));
        benchmark::DoNotOptimize(totalPoints(sheet));
    }
}
BENCHMARK(BM_EvaluateSheet);

} // namespace
