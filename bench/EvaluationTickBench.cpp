#include "tests/support/SheetFixtures.h"
#include "ui/ZensioView.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace
{

void showFullSheet(CZensioView& view)
{
    view.show();
    view.sheet() = passingSheet();
    view.showLoadedSheet();
    QCoreApplication::processEvents();
}

// One tick of the evaluation cycle on the real grade form with a full sheet: the exchange in
// both directions, the rules, the fields and the sixty frames. It must stay far below the
// one-second period.
void BM_EvaluationTick(benchmark::State& state)
{
    CZensioView view;
    showFullSheet(view);
    for (auto _ : state) {
        view.evaluate();
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EvaluationTick)->Unit(benchmark::kMicrosecond);

// The same tick followed by the repaint it causes.
void BM_EvaluationTickWithRepaint(benchmark::State& state)
{
    CZensioView view;
    showFullSheet(view);
    for (auto _ : state) {
        view.evaluate();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_EvaluationTickWithRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
