/*
 * Times the rotation-curve computations and the automatic fits with Google Benchmark, then prints
 * how the slower paths compare with simpler ones. Two shared data sets, a bundled observed curve
 * and 500 synthetic measurements, are built on first use and feed the benchmarks, which prepare
 * their inputs before the timed loop. The reporter gathers one time per benchmark function while
 * the runs are reported and turns them into ratios once all have finished. Its pairs are matched
 * by function name, so a renamed benchmark needs its string in the reporter changed too.
 */
#include "analysis/BundledGalaxies.h"
#include "analysis/FitOverlay.h"
#include "analysis/RotationFit.h"
#include "analysis/RotationModel.h"
#include "analysis/TheoryCurve.h"
#include "reference/SliderSpeeds.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

const ObservedCurve& ngc3198() {
    // Static because BM_CurvesGalaxyAndHalo keeps this curve's address in its settings; a local
    // copy would leave that pointer dangling.
    static const ObservedCurve curve = bundledGalaxy(6);
    return curve;
}

// 500 measurements of a model disk as a student would take them, out to 40 kpc: the store is full.
const FitData& fiveHundredMeasurements() {
    static const FitData data = [] {
        FitData d;
        std::mt19937 generator(20240611);
        // The fixed seed repeats the data from run to run, but the standard leaves the
        // distribution's algorithm open, so another standard library may give other speeds.
        std::normal_distribution<double> scatter(0.0, 1.5);
        for (int i = 0; i < 500; ++i) {
            // Radii run from 0.5 to 0.5 + 499 * 0.079 = 39.921 kpc, so none is zero.
            const double r = 0.5 + i * 0.079;
            d.RadiusKpc.push_back(r);
            // The 3 percent reduction and the scatter keep the data off the exact model curve, so
            // the fit has residuals left to work on.
            d.Speed.push_back(std::sqrt(diskSpeedSquared(r, 220, 30)) * 0.97 + scatter(generator));
        }
        return d;
    }();
    return data;
}

// --- A slider change: the curve computation alone (the drawing is the same few hundred lines either way).

void BM_TheoryCurve(benchmark::State& state) {
    for (auto _ : state) {
        TheoryCurvePoints points = computeTheoryCurve(200, 34);
        benchmark::DoNotOptimize(points);
    }
}
BENCHMARK(BM_TheoryCurve)->Unit(benchmark::kMicrosecond);

void BM_CurvesModelDiskAndHalo(benchmark::State& state) {
    const FitCurveSettings settings{{200, 34, 160, 30}, true, nullptr}; // 0.0398 solar masses per pc^3, 3 kpc
    for (auto _ : state) {
        FitCurves curves = computeFitCurves(settings);
        benchmark::DoNotOptimize(curves);
    }
}
BENCHMARK(BM_CurvesModelDiskAndHalo)->Unit(benchmark::kMicrosecond);

void BM_CurvesGalaxyAndHalo(benchmark::State& state) {
    const FitCurveSettings settings{{200, 34, 174, 26}, true, &ngc3198()}; // 0.0550, 2.6 kpc
    for (auto _ : state) {
        FitCurves curves = computeFitCurves(settings);
        benchmark::DoNotOptimize(curves);
    }
}
BENCHMARK(BM_CurvesGalaxyAndHalo)->Unit(benchmark::kMicrosecond);

// --- The automatic fit, beside one evaluation of its objective with derivatives (the unit of work the
// solver repeats): the ratio is the fit's cost in evaluations.

void BM_ObjectiveOnce500(benchmark::State& state) {
    const FitObjective objective(fiveHundredMeasurements(), true, true, FitSliders{});
    const std::vector<double> at{200, 34, 160, 30};
    // One residual per measurement and, with both flags true, four derivatives for each: 500 * 4 =
    // 2000. Allocated once, outside the timing.
    std::vector<double> residuals(500), jacobian(2000);
    for (auto _ : state) {
        objective.residualsAndJacobian(at.data(), residuals.data(), jacobian.data());
        benchmark::DoNotOptimize(jacobian.data());
    }
}
BENCHMARK(BM_ObjectiveOnce500)->Unit(benchmark::kMicrosecond);

void BM_Fit500DiskAndHalo(benchmark::State& state) {
    FitRequest request{fiveHundredMeasurements(), true, true, FitSliders{}};
    for (auto _ : state) {
        FitResult result = fitRotationCurve(request);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_Fit500DiskAndHalo)->Unit(benchmark::kMillisecond);

void BM_ObjectiveOnceNgc3198(benchmark::State& state) {
    const FitObjective objective(fitDataFromCurve(ngc3198()), false, true, FitSliders{});
    const std::vector<double> at{174, 26};
    const std::size_t n = ngc3198().Points.size();
    // With the first flag false only the two halo values in the vector above vary, hence two
    // derivatives per point of the curve.
    std::vector<double> residuals(n), jacobian(2 * n);
    for (auto _ : state) {
        objective.residualsAndJacobian(at.data(), residuals.data(), jacobian.data());
        benchmark::DoNotOptimize(jacobian.data());
    }
}
BENCHMARK(BM_ObjectiveOnceNgc3198)->Unit(benchmark::kMicrosecond);

void BM_FitNgc3198VisibleAndHalo(benchmark::State& state) {
    FitRequest request{fitDataFromCurve(ngc3198()), false, true, FitSliders{}};
    for (auto _ : state) {
        FitResult result = fitRotationCurve(request);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_FitNgc3198VisibleAndHalo)->Unit(benchmark::kMillisecond);

// Prints as usual, then each measured path's median against its baseline's.
class RatiosReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // With repetitions only the median aggregate is kept; without them the single run stands
        // in for it. The times are brought to seconds because a fit reports in milliseconds and
        // its objective in microseconds: 2 ms against 10 us would otherwise give 0.2 instead of
        // 200.
        for (const Run& run : runs)
            if (run.aggregate_name == "median" || (run.run_type == Run::RT_Iteration && run.repetitions <= 1))
                medians_[run.run_name.function_name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit); // s
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        // Measured path first, baseline second; the ratio is first over second.
        const std::vector<std::pair<std::string, std::string>> pairs{
            {"BM_CurvesModelDiskAndHalo", "BM_TheoryCurve"},
            {"BM_CurvesGalaxyAndHalo", "BM_TheoryCurve"},
            {"BM_Fit500DiskAndHalo", "BM_ObjectiveOnce500"},
            {"BM_FitNgc3198VisibleAndHalo", "BM_ObjectiveOnceNgc3198"},
        };
        for (const auto& [path, baseline] : pairs) {
            const auto a = medians_.find(path), b = medians_.find(baseline);
            // A benchmark left out by a filter has no entry, so its pair is skipped.
            if (a != medians_.end() && b != medians_.end() && b->second > 0)
                std::printf("%s / %s (median real time): %.2f\n", path.c_str(), baseline.c_str(),
                            a->second / b->second);
        }
    }

private:
    std::map<std::string, double> medians_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has already removed the flags it knows from argv, so anything left stops the
    // program before a benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatiosReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
