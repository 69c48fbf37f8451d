#include "analysis/TheoryCurve.h"
#include "model/Units.h"
#include "platform/NumericsModule.h"

#include <benchmark/benchmark.h>

// Every change of a fit slider recomputes the whole curve: 560 points, four Bessel functions each.
static void BM_ComputeTheoryCurve(benchmark::State& state) {
    for (auto _ : state) {
        TheoryCurvePoints points = computeTheoryCurve(200, 34);
        benchmark::DoNotOptimize(points);
    }
}
BENCHMARK(BM_ComputeTheoryCurve)->Unit(benchmark::kMicrosecond);

// Baseline: the 2240 ALGLIB calls alone, the floor under the curve's cost.
static void BM_BesselCallsOnly(benchmark::State& state) {
    const double aD = ((200 / 200.0) + 0.6) * 2200 * units::Parsec;
    for (auto _ : state) {
        double sum = 0;
        for (int i = 1; i <= TheoryCurvePointCount; ++i) {
            const double y = (i * TheoryCurveRadiusStepParsecs) * units::Parsec / (2 * aD);
            sum +=
                numerics::besselK0(y) * numerics::besselI0(y) - numerics::besselK1(y) * numerics::besselI1(y);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_BesselCallsOnly)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
