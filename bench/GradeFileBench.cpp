/*
 * Times storing and loading one example sheet purely in memory, so the disk plays no part.
 */
#include "core/SheetReset.h"
#include "file/GradeFile.h"
#include "tests/support/ExampleSheets.h"

#include <benchmark/benchmark.h>

namespace
{

void BM_StoreGradeFile(benchmark::State& state)
{
    const CNotenblatt sheet = annaBergerPassed();
    for (auto _ : state)
        benchmark::DoNotOptimize(storeGradeFile(sheet));
}
BENCHMARK(BM_StoreGradeFile);

void BM_LoadGradeFile(benchmark::State& state)
{
    const std::string bytes = storeGradeFile(annaBergerPassed());
    CNotenblatt fresh;
    resetSheet(fresh);
    for (auto _ : state) {
        // Each round loads into a new copy of the reset sheet, not into the previous result; the
        // copy is part of the measured time.
        CNotenblatt sheet = fresh;
        benchmark::DoNotOptimize(loadGradeFile(bytes, sheet));
    }
}
BENCHMARK(BM_LoadGradeFile);

} // namespace
