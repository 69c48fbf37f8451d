// The galaxy lab's fits of observed galaxies: one galaxy with the published priors and five free
// parameters, and the whole SPARC sample with one model on two threads.
#include "analysis/GalaxyFit.h"
#include "analysis/SampleFit.h"
#include "analysis/SparcCatalogue.h"
#include "reference/SparcLookup.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const SparcEntry& galaxy(const std::string& name) {
    const SparcEntry* entry = findSparcGalaxy(name);
    if (!entry)
        throw std::runtime_error("no galaxy " + name);
    return *entry;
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
        benchmark::DoNotOptimize(fitSample({&halo, true, std::nullopt, std::nullopt, std::nullopt}).size());
}
void BM_FitSampleIso(benchmark::State& state) {
    fitSampleWith(state, isothermalProfile());
}
void BM_FitSampleNfw(benchmark::State& state) {
    fitSampleWith(state, nfwProfile());
}
BENCHMARK(BM_FitSampleIso)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FitSampleNfw)->Unit(benchmark::kMillisecond)->UseRealTime();

// A 200 x 200 slice and a 100 x 100 profiled map of density and core radius for NGC 3198 with the
// published free set (disk ratio, distance, inclination besides the halo).
void landscape(benchmark::State& state, int count, bool profiled) {
    const SparcEntry& entry = galaxy("NGC3198");
    const GalaxyFitRequest fit{&entry.Curve,
                               entry.Galaxy,
                               &isothermalProfile(),
                               {"ydisk", "distance_mpc", "inclination_deg", "rho0_msun_pc3", "rc_kpc"},
                               true,
                               {},
                               std::nullopt};
    const LandscapeRequest request{fit,  "rho0_msun_pc3", "rc_kpc", 0.01,    0.3, 0.5,
                                   10.0, count,           count,    profiled};
    for (auto _ : state)
        benchmark::DoNotOptimize(chiSquaredLandscape(request)->DeltaChiSquared.size());
}
void BM_LandscapeSlice200(benchmark::State& state) {
    landscape(state, 200, false);
}
void BM_LandscapeProfiled100(benchmark::State& state) {
    landscape(state, 100, true);
}
BENCHMARK(BM_LandscapeSlice200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LandscapeProfiled100)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
