#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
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
