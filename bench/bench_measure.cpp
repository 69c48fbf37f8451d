// One probe measurement at the largest galaxy the sliders allow (about 305,000 stars): the force sum
// with vector-computed terms beside the plain in-order loop it must match bit for bit, and the whole
// measurement with its recording. Run with --benchmark_repetitions=5; the closing line gives the
// ratio of the two sums' medians.
#include "model/GenerateGalaxy.h"
#include "model/ModelState.h"
#include "model/ParameterRules.h"
#include "platform/Random.h"
#include "probe/ForceSum.h"
#include "probe/MeasureAtProbe.h"
#include "probe/MeasurementTable.h"
#include "probe/ProbePress.h"
#include "reference/ForceSumInOrder.h"
#include "view/Surfaces.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <span>
#include <string>

namespace {

// Presses spread over the map: inside the dense centre, in the disk, at its rim and in a corner.
constexpr std::array<std::array<int, 2>, 6> Presses{
    {{310, 296}, {350, 300}, {420, 180}, {180, 420}, {560, 310}, {5, 5}}};

std::span<const GridPoint> starsOf(const ModelState& state) {
    return std::span<const GridPoint>(state.Stars).first(std::size_t(state.StarCount));
}

void BM_ForceSumInOrder(benchmark::State& bench) {
    ModelState& galaxy = largestGalaxy();
    std::size_t press = 0;
    for (auto _ : bench) {
        const auto [X, Y] = Presses[press++ % Presses.size()];
        setProbePosition(galaxy, X, Y);
        benchmark::DoNotOptimize(sumStarForcesInOrder(starsOf(galaxy), galaxy.ProbeX, galaxy.ProbeY));
    }
    bench.counters["stars"] = galaxy.StarCount;
}
BENCHMARK(BM_ForceSumInOrder)->Unit(benchmark::kMicrosecond);

void BM_ForceSumFast(benchmark::State& bench) {
    ModelState& galaxy = largestGalaxy();
    std::size_t press = 0;
    for (auto _ : bench) {
        const auto [X, Y] = Presses[press++ % Presses.size()];
        setProbePosition(galaxy, X, Y);
        benchmark::DoNotOptimize(sumStarForces(starsOf(galaxy), galaxy.ProbeX, galaxy.ProbeY));
    }
    bench.counters["stars"] = galaxy.StarCount;
}
BENCHMARK(BM_ForceSumFast)->Unit(benchmark::kMicrosecond);

// The computing part of a press as the window runs it: radius, position, sum, dots, store and row.
void BM_MeasureAtProbe(benchmark::State& bench) {
    ModelState& galaxy = largestGalaxy();
    auto surfaces = std::make_unique<Surfaces>();
    MeasurementTable table;
    setUpTableHeader(table);
    std::size_t press = 0;
    for (auto _ : bench) {
        if (galaxy.MeasureCount == MeasurementCapacity) {
            galaxy.MeasureCount = 0;
            ClearTable(table);
        }
        const auto [X, Y] = Presses[press++ % Presses.size()];
        setProbeRadius(galaxy, X, Y);
        setProbePosition(galaxy, X, Y);
        MeasureAtProbe(galaxy, *surfaces, table, '.');
    }
    galaxy.MeasureCount = 0;
}
BENCHMARK(BM_MeasureAtProbe)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    RatioReporter reporter("BM_ForceSumInOrder", "BM_ForceSumFast", "in-order sum / fast sum");
    return runWithRatio(argc, argv, reporter);
}
