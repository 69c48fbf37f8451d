// The ensemble sampler on a cheap target, where the sampler's own work shows: 32 walkers, 5000 steps, a
// 5-D Gaussian with unequal widths. Beside it the stretch move written plainly, one std::function call per
// proposal and a fresh vector per proposal, drawing in the same order (the two chains are checked to be
// the same before timing). Also the autocorrelation time of such a chain. Run with
// --benchmark_repetitions=5; the closing line gives the ratio of the medians.
#include "analysis/AutocorrelationTime.h"
#include "analysis/EnsembleSampler.h"
#include "platform/Random.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <span>
#include <vector>

namespace {

constexpr int Dimensions = 5;
constexpr double Widths[Dimensions] = {0.5, 1.0, 2.0, 4.0, 8.0};

SamplerSettings benchSettings() {
    SamplerSettings settings;
    settings.Walkers = 32;
    settings.Steps = 5000;
    settings.Seed = 2024;
    return settings;
}

double gaussian(std::span<const double> x) {
    double sum = 0.0;
    for (int d = 0; d < Dimensions; ++d) {
        const double u = x[std::size_t(d)] / Widths[d];
        sum += u * u;
    }
    return -0.5 * sum;
}

// The same sum for a batch, in one loop the compiler can keep in registers.
void gaussianBatch(std::span<const double> points, std::span<double> out) {
    const double* p = points.data();
    for (std::size_t i = 0; i < out.size(); ++i, p += Dimensions) {
        double sum = 0.0;
        for (int d = 0; d < Dimensions; ++d) {
            const double u = p[d] / Widths[d];
            sum += u * u;
        }
        out[i] = -0.5 * sum;
    }
}

const std::vector<double>& start() {
    static const std::vector<double> points = [] {
        Random random(5);
        std::vector<double> values;
        for (int i = 0; i < 32 * Dimensions; ++i)
            values.push_back(0.1 * (random.real() - 0.5));
        return values;
    }();
    return points;
}

// The stretch move as a first version would write it: the draws in the sampler's documented order.
SampledChain stretchMoveStepByStep(const LogProbability& target, std::span<const double> begin,
                                   const SamplerSettings& settings) {
    const int walkers = settings.Walkers, half = walkers / 2;
    const std::size_t dims = Dimensions;
    const double a = settings.StretchA;
    std::vector<double> x(begin.begin(), begin.end());
    std::vector<double> logP;
    for (int w = 0; w < walkers; ++w)
        logP.push_back(target(std::span<const double>(&x[std::size_t(w) * dims], dims)));
    SampledChain chain;
    chain.Walkers = walkers;
    chain.Dimensions = Dimensions;
    chain.Steps = settings.Steps;
    Random random(Random::streamSeed(settings.Seed, std::uint64_t{1} << 62));
    for (int step = 0; step < settings.Steps; ++step) {
        std::vector<int> label(static_cast<std::size_t>(walkers));
        for (int w = 0; w < walkers; ++w)
            label[std::size_t(w)] = w % 2;
        for (int i = walkers - 1; i >= 1; --i)
            std::swap(label[std::size_t(i)], label[std::size_t(random.integer(i + 1))]);
        for (int h = 0; h < 2; ++h) {
            std::vector<int> moving, other;
            for (int w = 0; w < walkers; ++w)
                (label[std::size_t(w)] == h ? moving : other).push_back(w);
            std::vector<std::vector<double>> proposals;
            std::vector<double> z, u;
            for (int k : moving) {
                const int j = other[std::size_t(random.integer(half))];
                const double root = (a - 1.0) * random.real() + 1.0;
                z.push_back(root * root / a);
                u.push_back(random.real());
                std::vector<double> y;
                for (std::size_t d = 0; d < dims; ++d) {
                    const double xj = x[std::size_t(j) * dims + d], xk = x[std::size_t(k) * dims + d];
                    y.push_back(xj + z.back() * (xk - xj));
                }
                proposals.push_back(y);
            }
            for (std::size_t i = 0; i < moving.size(); ++i) {
                const std::size_t k = std::size_t(moving[i]);
                const double proposed = target(proposals[i]);
                if (std::log(u[i]) < double(Dimensions - 1) * std::log(z[i]) + proposed - logP[k]) {
                    std::copy(proposals[i].begin(), proposals[i].end(), x.begin() + std::ptrdiff_t(k * dims));
                    logP[k] = proposed;
                    ++chain.Accepted;
                }
            }
        }
        chain.Points.insert(chain.Points.end(), x.begin(), x.end());
        chain.LogProbabilities.insert(chain.LogProbabilities.end(), logP.begin(), logP.end());
    }
    return chain;
}

void BM_StretchMoveStepByStep(benchmark::State& state) {
    const LogProbability target = gaussian;
    for (auto _ : state) {
        SampledChain chain = stretchMoveStepByStep(target, start(), benchSettings());
        benchmark::DoNotOptimize(chain.Points.data());
    }
    state.counters["proposals/s"] =
        benchmark::Counter(32.0 * 5000.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_StretchMoveStepByStep)->Unit(benchmark::kMillisecond);

// The library with a target that takes one point at a time: what wrapping it in a batch costs.
void BM_SampleEnsembleOnePointAtATime(benchmark::State& state) {
    const LogProbability target = gaussian;
    for (auto _ : state) {
        SampledChain chain = sampleEnsemble(target, Dimensions, start(), benchSettings());
        benchmark::DoNotOptimize(chain.Points.data());
    }
    state.counters["proposals/s"] =
        benchmark::Counter(32.0 * 5000.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SampleEnsembleOnePointAtATime)->Unit(benchmark::kMillisecond);

void BM_SampleEnsembleBatch(benchmark::State& state) {
    const BatchLogProbability target = gaussianBatch;
    for (auto _ : state) {
        SampledChain chain = sampleEnsemble(target, Dimensions, start(), benchSettings());
        benchmark::DoNotOptimize(chain.Points.data());
    }
    state.counters["proposals/s"] =
        benchmark::Counter(32.0 * 5000.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SampleEnsembleBatch)->Unit(benchmark::kMillisecond);

// tau of every parameter of the whole chain: 5 x 32 transforms of 16384 points each way.
void BM_IntegratedAutocorrelationTime(benchmark::State& state) {
    const SampledChain chain =
        sampleEnsemble(BatchLogProbability(gaussianBatch), Dimensions, start(), benchSettings());
    for (auto _ : state) {
        AutocorrelationTimes tau = integratedAutocorrelationTime(chain, 500);
        benchmark::DoNotOptimize(tau.Tau.data());
    }
}
BENCHMARK(BM_IntegratedAutocorrelationTime)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The ratio means something only if both versions compute the same chain.
    const SampledChain plain = stretchMoveStepByStep(LogProbability(gaussian), start(), benchSettings());
    const SampledChain fast =
        sampleEnsemble(BatchLogProbability(gaussianBatch), Dimensions, start(), benchSettings());
    if (plain.Points.size() != fast.Points.size() ||
        std::memcmp(plain.Points.data(), fast.Points.data(), plain.Points.size() * sizeof(double)) != 0) {
        std::fprintf(stderr, "the step-by-step stretch move and the sampler give different chains\n");
        return 1;
    }
    RatioReporter reporter("BM_StretchMoveStepByStep", "BM_SampleEnsembleBatch", "step by step / batch");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
