// The posterior of a galaxy fit, as the galaxy lab and --fit-all --posterior sample it. NGC 3198 with NFW
// and the published priors (five free parameters), 32 walkers x 5000 steps, beside the same sampler on
// the straightforward density: one call per proposal, every residual written out by the fit's own
// evaluation with fresh buffers and each point's weights worked out anew. And the whole sample: all 175
// galaxies with NFW at the default chain length (until 50 autocorrelation times, at most 20000 steps) on
// two threads. Run with --benchmark_repetitions=5; the closing line gives the ratio of the medians.
#include "analysis/EnsembleSampler.h"
#include "analysis/GalaxyPosterior.h"
#include "analysis/HaloProfile.h"
#include "analysis/PosteriorSample.h"
#include "analysis/SampleFit.h"
#include "analysis/SparcCatalogue.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

const SparcEntry& ngc3198() {
    for (const SparcEntry& e : sparcCatalogue())
        if (e.Galaxy.Name == "NGC3198")
            return e;
    std::abort();
}

GalaxyFitRequest nfwRequest() {
    const SparcEntry& e = ngc3198();
    return {&e.Curve,
            e.Galaxy,
            publishedHaloProfile("nfw"),
            {"ydisk", "distance_mpc", "inclination_deg", "v200_kms", "c200"},
            true,
            {},
            std::nullopt};
}

PosteriorSettings fiveThousandSteps() {
    PosteriorSettings settings;
    settings.Steps = 5000;
    settings.Seed = 1;
    return settings;
}

void BM_PosteriorNgc3198Nfw(benchmark::State& state) {
    const GalaxyFitRequest request = nfwRequest();
    for (auto _ : state) {
        const std::optional<PosteriorResult> result = samplePosterior(request, fiveThousandSteps());
        benchmark::DoNotOptimize(result->Parameters.data());
    }
}
BENCHMARK(BM_PosteriorNgc3198Nfw)->Unit(benchmark::kMillisecond);

// The same chain length from the same start, on the density as a first version would compute it.
void BM_PosteriorNgc3198NfwStraightforward(benchmark::State& state) {
    const GalaxyFitRequest request = nfwRequest();
    const GalaxyPosterior posterior(request);
    const std::optional<PosteriorResult> reference = samplePosterior(request, fiveThousandSteps());
    std::vector<double> start(reference->Chain.Points.begin(),
                              reference->Chain.Points.begin() + 32 * posterior.dimensions());
    SamplerSettings settings;
    settings.Steps = 5000;
    for (auto _ : state) {
        const SampledChain chain = sampleEnsemble(LogProbability([&](std::span<const double> x) {
                                                      return posterior.logDensityThroughResiduals(x);
                                                  }),
                                                  posterior.dimensions(), start, settings);
        benchmark::DoNotOptimize(chain.Points.data());
    }
}
BENCHMARK(BM_PosteriorNgc3198NfwStraightforward)->Unit(benchmark::kMillisecond);

void BM_PosteriorWholeSampleNfw(benchmark::State& state) {
    SampleFitOptions options;
    options.Halo = &nfwProfile();
    options.WithPriors = true;
    options.Posterior = PosteriorSettings{};
    for (auto _ : state) {
        const std::vector<SampleFitRow> rows = fitSample(options);
        int longEnough = 0;
        for (const SampleFitRow& row : rows)
            longEnough += row.Posterior && row.Posterior->ChainLongEnough;
        state.counters["chains_long_enough"] = longEnough;
    }
}
BENCHMARK(BM_PosteriorWholeSampleNfw)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    sparcCatalogue(); // read before any timing
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter("BM_PosteriorNgc3198NfwStraightforward", "BM_PosteriorNgc3198Nfw",
                           "straightforward / posterior");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
