// The lab's diagram of the acceleration relation redrawn whole: every SPARC point with its two error bars,
// the lines and a ringed galaxy, on the offscreen platform at a common window size.
#include "windows/lab/RarPage.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <qcustomplot.h>

namespace {

void BM_RarDiagramReplot(benchmark::State& state) {
    RarPage page;
    page.resize(900, 650);
    page.setHighlightedGalaxy("NGC3198");
    page.setModelMeasurements({{"", 5.0, 2e-11, 0, 6e-11, 0}, {"", 2.0, 1e-10, 0, 1.4e-10, 0}});
    page.show();
    QCoreApplication::processEvents();
    for (auto _ : state)
        page.plot()->replot(QCustomPlot::rpImmediateRefresh);
    state.counters["points"] = page.sparcPointCount();
}
BENCHMARK(BM_RarDiagramReplot)->Unit(benchmark::kMillisecond);

// Switching the colouring refills the graphs and redraws.
void BM_RarDiagramRecolour(benchmark::State& state) {
    RarPage page;
    page.resize(900, 650);
    page.show();
    QCoreApplication::processEvents();
    bool byGalaxy = false;
    for (auto _ : state) {
        byGalaxy = !byGalaxy;
        page.setColouring(byGalaxy ? RarPage::Colouring::Galaxy : RarPage::Colouring::Density);
        page.plot()->replot(QCustomPlot::rpImmediateRefresh);
    }
}
BENCHMARK(BM_RarDiagramRecolour)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
