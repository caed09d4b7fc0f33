#include "core/KurswahlGuidance.h"
#include "tests/support/KurswahlFixtures.h"

#include <benchmark/benchmark.h>

namespace
{

// The dialog works out the guidance on every change of the choice, so it must stay far below a
// click's worth of time (50 ms) for any partial choice.
void guide(benchmark::State& state, const Kurswahl& wahl)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(guideKurswahl(wahl));
}

Kurswahl withFrench(Kurswahl wahl)
{
    wahl.franzBelegt = true;
    return wahl;
}

Kurswahl onlyLks()
{
    Kurswahl wahl;
    wahl.lk1 = "Mat";
    wahl.lk2 = "PI";
    return wahl;
}

} // namespace

// Nothing chosen yet: every field is open.
BENCHMARK_CAPTURE(guide, nothing_chosen, Kurswahl{})->Unit(benchmark::kMillisecond)->Repetitions(9);
// French taken lengthens every exam list: the most completions of all.
BENCHMARK_CAPTURE(guide, nothing_chosen_french_taken, withFrench(Kurswahl{}))
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9);
BENCHMARK_CAPTURE(guide, only_the_lks, onlyLks())->Unit(benchmark::kMillisecond)->Repetitions(9);
BENCHMARK_CAPTURE(guide, complete_choice, exampleWahl())->Unit(benchmark::kMillisecond)->Repetitions(9);
