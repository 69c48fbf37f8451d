// The galaxy lab's window from nothing to its first frame: made, a galaxy chosen and drawn, shown. The
// SPARC catalogue is read once before (the program reads it on first use too); the baseline is the
// rotation-curve plot alone, so the ratio shows what the rest of the window costs.
#include "analysis/SparcCatalogue.h"
#include "windows/lab/CurvePlot.h"
#include "windows/lab/LabWindow.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void BM_LabWindowOpens(benchmark::State& state) {
    sparcCatalogue();
    for (auto _ : state) {
        LabWindow lab;
        lab.chooseGalaxy("NGC3198");
        lab.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(lab.winId());
    }
}
BENCHMARK(BM_LabWindowOpens)->Unit(benchmark::kMillisecond);

void BM_CurvePlotAloneBaseline(benchmark::State& state) {
    sparcCatalogue();
    for (auto _ : state) {
        CurvePlot plot;
        plot.resize(700, 600);
        plot.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(plot.winId());
    }
}
BENCHMARK(BM_CurvePlotAloneBaseline)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
