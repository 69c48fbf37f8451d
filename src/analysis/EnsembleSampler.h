#pragma once

// The affine-invariant ensemble sampler of Goodman & Weare (2010, Comm. App. Math. Comp. Sci. 5, 65) with
// the "stretch move", updated half an ensemble at a time as emcee does it (Foreman-Mackey et al. 2013,
// PASP 125, 306): a posterior's shape, correlations and skew included, comes out of a target that only
// has to say how probable a point is. Affine invariance means a stretched or sheared posterior samples as
// well as a round one, so a fit's parameters need no hand-tuned step sizes.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

// The logarithm of the (unnormalised) posterior at one point of the parameters; -infinity outside the
// prior's support. NaN and +infinity are faults of the target and stop the sampler.
using LogProbability = std::function<double(std::span<const double> point)>;
// The same for a batch of points: out[i] receives the value at points[i * dimensions ...]. The sampler
// asks for half an ensemble at a time, so a caller can vectorise the target or share work between points.
using BatchLogProbability = std::function<void(std::span<const double> points, std::span<double> out)>;

struct SamplerSettings {
    int Walkers = 32;      // even, and at least twice the dimensions, or the ensemble cannot span the space
    int Steps = 5000;      // ensemble updates recorded
    double StretchA = 2.0; // the stretch factor z lies in [1/a, a]; a > 1
    std::uint64_t Seed = 0;
};

// Every walker's point after every step, step-major: Points[(step * Walkers + walker) * Dimensions + d].
struct SampledChain {
    int Walkers = 0, Steps = 0, Dimensions = 0;
    std::vector<double> Points;
    std::vector<double> LogProbabilities; // [step * Walkers + walker]
    long Accepted = 0;                    // accepted proposals over all steps and walkers

    double acceptanceFraction() const;
    double value(int step, int walker, int dimension) const {
        return Points[(std::size_t(step) * std::size_t(Walkers) + std::size_t(walker)) *
                          std::size_t(Dimensions) +
                      std::size_t(dimension)];
    }
};

// Runs the ensemble from start (Walkers x dimensions values, walker-major) for settings.Steps steps.
//
// Each step first splits the walkers into two halves at random (as emcee does by default), then moves the
// first half against the second as it stands and the second against the updated first: walker k proposes
// Y = X_j + z (X_k - X_j) with X_j drawn from the other half and z from g(z) ~ 1/sqrt(z) on [1/a, a], and
// accepts with probability min(1, z^(D-1) p(Y) / p(X_k)).
//
// Every draw comes from the program's generator on the sampler's own stream of settings.Seed, in this
// order, so a seed gives the same chain bit for bit:
//   per step: the split, a Fisher-Yates shuffle of the labels 0,1,0,1,... (label i for i = W-1 down to 1
//             swaps with integer(i + 1)); walkers labelled h form half h, in increasing walker order;
//   then per half, per walker of the half in that order: the partner's place in the other half
//             (integer(W / 2)), z = ((a - 1) real() + 1)^2 / a, and the acceptance uniform real().
//
// Throws std::invalid_argument for a start of the wrong size or with a point whose log-probability is not
// finite, for an odd number of walkers or fewer than twice the dimensions, for a <= 1 or negative steps;
// std::domain_error when the target returns NaN or +infinity for a proposal.
// progress(stepsDone) is called after every step; returning false stops the run, and the chain then holds
// the steps done.
SampledChain sampleEnsemble(const BatchLogProbability& logProbability, int dimensions,
                            std::span<const double> start, const SamplerSettings& settings,
                            const std::function<bool(int)>& progress = {});
// The same chain for a target that evaluates one point at a time.
SampledChain sampleEnsemble(const LogProbability& logProbability, int dimensions,
                            std::span<const double> start, const SamplerSettings& settings,
                            const std::function<bool(int)>& progress = {});

// The value at `percent` (0 to 100) of ascending values, interpolated linearly between the two nearest
// ranks as numpy.percentile does by default, so a summary agrees with one made in Python.
double percentileOfSorted(std::span<const double> sorted, double percent);

// The 16th, 50th and 84th percentiles of one parameter over every walker, after the first `discard` steps:
// the median and the one-sigma interval of a Gaussian, without assuming one.
struct ParameterSpread {
    double P16 = 0.0, P50 = 0.0, P84 = 0.0;
};
// Throws std::invalid_argument if the parameter does not exist or no step is left after the discard.
ParameterSpread parameterSpread(const SampledChain& chain, int parameter, int discard);
