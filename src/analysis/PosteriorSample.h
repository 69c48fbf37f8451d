#pragma once

#include "analysis/EnsembleSampler.h"
#include "analysis/GalaxyFit.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The posterior of one galaxy fit, sampled as the published catalogues were: an affine-invariant ensemble
// (emcee's stretch move) started in a small ball around the best fit, run until the chain is long enough
// to trust, summarised by each parameter's median and 16th and 84th percentiles.
struct PosteriorSettings {
    int Walkers = 32;
    // Without a fixed length the chain grows until, after the burn-in, it is AutocorrelationMultiple times
    // the slowest parameter's autocorrelation time long, or reaches MaxSteps. The length is checked after
    // BlockSteps and then each time the chain has grown by a quarter: the check (Fourier transforms of the
    // whole chain) would otherwise cost more than the sampling of a long chain.
    std::optional<int> Steps;
    int BlockSteps = 500;
    int MaxSteps = 20000;
    double AutocorrelationMultiple = 50.0;
    std::uint64_t Seed = 0;
};

struct PosteriorParameter {
    std::string Key;
    double P16 = 0.0, Median = 0.0, P84 = 0.0;
    double BestFit = 0.0;
};

struct PosteriorResult {
    GalaxyFitResult BestFit;
    std::vector<PosteriorParameter> Parameters; // the free ones, in the fit's order
    SampledChain Chain;                         // in the sampler's coordinates (see GalaxyPosterior)
    std::vector<bool> Logarithmic;              // per free parameter: its coordinate is log10 of it
    int BurnIn =
        0; // the steps left out of every summary: burnInSteps of tau estimated on the chain's second half
    double Acceptance = 0.0;
    double AutocorrelationSteps = 0.0; // the slowest parameter's, after the burn-in; NaN if unknown
    bool ChainLongEnough = false;      // at least AutocorrelationMultiple times that after the burn-in

    // A parameter's value at a step of a walker (coordinates undone).
    double value(int step, int walker, int parameter) const;
};

// The burn-in: five autocorrelation times of the slowest parameter, at most half the chain. The walkers
// start close together around the best fit and need about that long to spread over the posterior.
int burnInSteps(double autocorrelationSteps, int steps);

// Fits, then samples. progress(stepsDone, stepsAtMost) after every step; returning false stops, and the
// result is then empty. Throws std::invalid_argument like fitGalaxy.
std::optional<PosteriorResult> samplePosterior(const GalaxyFitRequest& request,
                                               const PosteriorSettings& settings,
                                               const std::function<bool(int, int)>& progress = {});
