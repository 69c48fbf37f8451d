#pragma once

#include "model/GenerateGalaxy.h"
#include "model/ModelState.h"
#include "model/ParameterRules.h"
#include "platform/Random.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Prints as usual, then the ratio of a baseline's median real time to the fast version's: the
// ratio stays meaningful on a noisy machine where the absolute figures move.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter(std::string baseline, std::string fast, std::string label)
        : baseline_(std::move(baseline)), fast_(std::move(fast)), label_(std::move(label)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.aggregate_name == "median" || (run.run_type == Run::RT_Iteration && run.repetitions <= 1))
                medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto plain = medians_.find(baseline_), fast = medians_.find(fast_);
        if (plain != medians_.end() && fast != medians_.end() && fast->second > 0)
            std::printf("%s (median real time): %.2f\n", label_.c_str(), plain->second / fast->second);
    }

private:
    std::string baseline_, fast_, label_;
    std::map<std::string, double> medians_;
};

// The galaxy at the largest slider settings (DensityFactor 1.80, ScaleLength 9.00 kpc, about 305,000
// stars), the same for every run: built once, before any timing starts.
inline ModelState& largestGalaxy() {
    static const std::unique_ptr<ModelState> state = [] {
        auto s = std::make_unique<ModelState>();
        applyDensityRule(*s, 180, '.');
        applyScaleLengthRule(*s, 900, '.');
        Random random(20240611);
        GenerateGalaxy(*s, random, '.');
        return s;
    }();
    return *state;
}

// Runs the benchmarks on the largest galaxy and ends with the ratio of baseline to fast version.
inline int runWithRatio(int argc, char** argv, RatioReporter& reporter) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    largestGalaxy();
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
