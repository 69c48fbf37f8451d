// The acceleration relation's computations: g† fitted to every point of the SPARC sample, and one MOND fit
// of a galaxy with the published priors (g† held, the disk ratio, distance and inclination free).
#include "analysis/GalaxyFit.h"
#include "analysis/RadialAcceleration.h"
#include "analysis/SparcCatalogue.h"
#include "reference/SparcLookup.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

namespace {

void BM_FitGDaggerToAllPoints(benchmark::State& state) {
    const std::vector<AccelerationPoint> points = sparcAccelerationPoints(sparcCatalogue());
    for (auto _ : state)
        benchmark::DoNotOptimize(fitRelation(points).GDagger);
    state.counters["points"] = double(points.size());
}
BENCHMARK(BM_FitGDaggerToAllPoints)->Unit(benchmark::kMillisecond);

void BM_SparcAccelerationPoints(benchmark::State& state) {
    sparcCatalogue();
    for (auto _ : state)
        benchmark::DoNotOptimize(sparcAccelerationPoints(sparcCatalogue()).size());
}
BENCHMARK(BM_SparcAccelerationPoints)->Unit(benchmark::kMillisecond);

// NGC 3198 (disk only) and NGC 2841 (with a bulge, so its ratio is free too).
void BM_MondFitWithPriors(benchmark::State& state, const std::string& name) {
    const SparcEntry* entry = findSparcGalaxy(name);
    if (!entry)
        throw std::runtime_error("no galaxy " + name);
    std::vector<std::string> free{"ydisk", "distance_mpc", "inclination_deg"};
    for (const VisibleComponents& c : entry->Curve.Components)
        if (c.Bulge != 0.0) {
            free.emplace_back("ybul");
            break;
        }
    GalaxyFitRequest request{&entry->Curve,     entry->Galaxy, &noHaloProfile(), free, true, {},
                             Interpolation::Rar};
    for (auto _ : state)
        benchmark::DoNotOptimize(fitGalaxy(request).ChiSquaredData);
}
BENCHMARK_CAPTURE(BM_MondFitWithPriors, NGC3198, std::string("NGC3198"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MondFitWithPriors, NGC2841, std::string("NGC2841"))->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
