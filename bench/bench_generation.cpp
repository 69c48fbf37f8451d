#include "model/GalaxyRules.h"
#include "model/GenerateGalaxy.h"
#include "model/ModelState.h"
#include "model/ParameterRules.h"
#include "platform/Random.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>

// Galaxy generation at the start values and at the largest slider settings (about 305,000 stars),
// beside a straightforward generation in the same binary so the ratio holds on a noisy machine.
// Compare the medians: --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

namespace {

// The generation as its rules read: a square root, the occupation rule and a Mersenne Twister draw per
// cell, then a second scan of the grid to list the stars.
void generateStraightforward(ModelState& state, std::mt19937& engine) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<int> jitter(0, 2);
    for (int i = 1; i <= GridCellsI; ++i)
        for (int j = 1; j <= GridCellsJ; ++j)
            for (int k = 1; k <= GridCellsK; ++k) {
                const int dx = i - CentreI, dy = j - CentreJ, dz = k - CentreK;
                const double r = std::sqrt(static_cast<double>(dx * dx + dy * dy + dz * dz));
                const double p = occupationProbability(r, state.DensityFactor, state.ScaleLength);
                StarCell cell = unit(engine) <= p ? 1 : 0;
                if (j < FirstStarLayer || j > LastStarLayer || r > DiskRadius)
                    cell = 0;
                state.StarGrid[gridIndex(i, j, k)] = cell;
            }
    setCubeCorners(state);
    int n = 0;
    for (int i = 1; i <= GridCellsI; ++i)
        for (int j = 1; j <= GridCellsJ; ++j)
            for (int k = 1; k <= GridCellsK; ++k) {
                StarCell& cell = state.StarGrid[gridIndex(i, j, k)];
                if (cell != 1)
                    continue;
                if (n == StarCapacity) {
                    cell = 0;
                    continue;
                }
                GridPoint& star = state.Stars[n];
                GridPoint& view = state.ViewStars[n];
                star.x = i - CentreI;
                view.x = static_cast<int>(std::lrint(jitter(engine) + ViewScale * star.x - 1));
                star.y = j - CentreJ;
                view.y = jitter(engine) + star.y - 1;
                star.z = k - CentreK;
                view.z = static_cast<int>(std::lrint(jitter(engine) + ViewScale * star.z - 1));
                ++n;
            }
    state.StarCount = n;
    showGalaxyTotals(state);
}

std::unique_ptr<ModelState> stateFor(int scrollBar3Position, int scrollBar4Position) {
    auto state = std::make_unique<ModelState>();
    applyDensityRule(*state, scrollBar3Position);
    applyScaleLengthRule(*state, scrollBar4Position);
    return state;
}

void BM_GenerateGalaxy(benchmark::State& bench, int scrollBar3Position, int scrollBar4Position) {
    auto state = stateFor(scrollBar3Position, scrollBar4Position);
    Random random(20240601);
    GenerateGalaxy(*state, random); // first touch of the arrays and the one-time tables, as at start-up
    for (auto _ : bench) {
        GenerateGalaxy(*state, random);
        benchmark::DoNotOptimize(state->StarCount);
    }
    bench.counters["stars"] = state->StarCount;
}

void BM_StraightforwardGeneration(benchmark::State& bench, int scrollBar3Position, int scrollBar4Position) {
    auto state = stateFor(scrollBar3Position, scrollBar4Position);
    std::mt19937 engine(20240601);
    generateStraightforward(*state, engine);
    for (auto _ : bench) {
        generateStraightforward(*state, engine);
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
