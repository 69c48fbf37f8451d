#include "model/GalaxyRules.h"
#include "model/GenerateGalaxy.h"
#include "model/ModelState.h"
#include "model/ParameterRules.h"
#include "platform/Random.h"
#include "reference/GenerateGalaxyCellByCell.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

// Galaxy generation at the start values and at the largest slider settings (about 305,000 stars),
// beside a straightforward generation in the same binary so the ratio holds on a noisy machine.
// Compare the medians: --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

namespace {

// The straightforward generation is the cell-by-cell one the fast path is held to, fed from a Mersenne
// Twister through std::uniform_*_distribution: a square root, the occupation rule and a draw per cell,
// then a second scan of the grid to list the stars.
class MersenneTwisterDraws : public GalaxyDrawSource {
public:
    explicit MersenneTwisterDraws(std::uint32_t seed) : engine_(seed) {}
    double real() override { return unit_(engine_); }
    int integer(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

private:
    std::mt19937 engine_;
    std::uniform_real_distribution<double> unit_{0.0, 1.0};
};

std::unique_ptr<ModelState> stateFor(int scrollBar3Position, int scrollBar4Position) {
    auto state = std::make_unique<ModelState>();
    applyDensityRule(*state, scrollBar3Position, '.');
    applyScaleLengthRule(*state, scrollBar4Position, '.');
    return state;
}

void BM_GenerateGalaxy(benchmark::State& bench, int scrollBar3Position, int scrollBar4Position) {
    auto state = stateFor(scrollBar3Position, scrollBar4Position);
    Random random(20240601);
    GenerateGalaxy(*state, random, '.'); // first touch of the arrays and the one-time tables, as at start-up
    for (auto _ : bench) {
        GenerateGalaxy(*state, random, '.');
        benchmark::DoNotOptimize(state->StarCount);
    }
    bench.counters["stars"] = state->StarCount;
}

void BM_StraightforwardGeneration(benchmark::State& bench, int scrollBar3Position, int scrollBar4Position) {
    auto state = stateFor(scrollBar3Position, scrollBar4Position);
    MersenneTwisterDraws draws(20240601);
    generateGalaxyCellByCell(*state, draws, '.');
    for (auto _ : bench) {
        generateGalaxyCellByCell(*state, draws, '.');
        benchmark::DoNotOptimize(state->StarCount);
    }
    bench.counters["stars"] = state->StarCount;
}

} // namespace

BENCHMARK_CAPTURE(BM_GenerateGalaxy, start, 117, 268)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GenerateGalaxy, largest, 180, 900)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StraightforwardGeneration, largest, 180, 900)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    RatioReporter reporter("BM_StraightforwardGeneration/largest", "BM_GenerateGalaxy/largest",
                           "straightforward / fast generation at the largest settings");
    return runWithRatio(argc, argv, reporter);
}
