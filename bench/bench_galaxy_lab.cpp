// The galaxy lab's fits of observed galaxies: one galaxy with the published priors and five free
// parameters, and the whole SPARC sample with one model on two threads.
#include "analysis/GalaxyFit.h"
#include "analysis/SampleFit.h"
#include "analysis/SparcCatalogue.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const SparcEntry& galaxy(const std::string& name) {
    for (const SparcEntry& e : sparcCatalogue())
        if (e.Galaxy.Name == name)
            return e;
    throw std::runtime_error("no galaxy " + name);
}

// NGC 3198 (43 points, no bulge) with disk ratio, distance, inclination and the halo's two parameters.
void fitOneGalaxyWithPriors(benchmark::State& state, const HaloProfile& halo) {
    const SparcEntry& entry = galaxy("NGC3198");
    std::vector<std::string> free{"ydisk", "distance_mpc", "inclination_deg"};
    for (const ProfileParameter& p : halo.parameters())
        free.emplace_back(p.Key);
    const GalaxyFitRequest request{&entry.Curve, entry.Galaxy, &halo, free, true, {}, std::nullopt};
    for (auto _ : state)
        benchmark::DoNotOptimize(fitGalaxy(request).ChiSquaredData);
}
void BM_FitOneGalaxyIso(benchmark::State& state) {
    fitOneGalaxyWithPriors(state, isothermalProfile());
}
void BM_FitOneGalaxyNfw(benchmark::State& state) {
    fitOneGalaxyWithPriors(state, nfwProfile());
}
void BM_FitOneGalaxyEinasto(benchmark::State& state) {
    fitOneGalaxyWithPriors(state, einastoProfile());
}
BENCHMARK(BM_FitOneGalaxyIso)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FitOneGalaxyNfw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FitOneGalaxyEinasto)->Unit(benchmark::kMillisecond);

// All 175 galaxies with the published free set and priors.
void fitSampleWith(benchmark::State& state, const HaloProfile& halo) {
    sparcCatalogue(); // read once, outside the timing
    for (auto _ : state)
        benchmark::DoNotOptimize(fitSample({&halo, true, std::nullopt, std::nullopt}).size());
}
void BM_FitSampleIso(benchmark::State& state) {
    fitSampleWith(state, isothermalProfile());
}
void BM_FitSampleNfw(benchmark::State& state) {
    fitSampleWith(state, nfwProfile());
}
BENCHMARK(BM_FitSampleIso)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FitSampleNfw)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
