/*
 * Samples the posterior of a galaxy fit with an ensemble of walkers and sums it up as percentiles.
 * The best fit comes first, as the walkers start in a small ball around it; the chain then grows
 * block by block, each block going on from the last step of the one before. Without a fixed step
 * count, the autocorrelation time is estimated again after each block from the second on, and
 * sampling ends once the chain is long enough or reaches the maximum. All work on the chain is
 * done in the posterior's coordinates, which are logarithms for some parameters.
 */
#include "analysis/PosteriorSample.h"

#include "analysis/AutocorrelationTime.h"
#include "analysis/GalaxyPosterior.h"

#include "platform/Random.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace {

// The start draws on a stream of its own, apart from the sampler's.
constexpr std::uint64_t StartStream = 3;

// Walkers in a ball around the best fit: a thousandth of each coordinate's range, kept inside the range
// (a parameter at its bound starts on the inside of it), each start a point of finite density.
std::vector<double> startBall(const GalaxyPosterior& posterior, const std::vector<double>& best, int walkers,
                              std::uint64_t seed) {
    Random random(Random::streamSeed(seed, StartStream));
    const int d = posterior.dimensions();
    std::vector<double> start(std::size_t(walkers) * std::size_t(d));
    for (int w = 0; w < walkers; ++w) {
        // A point of no finite density is redrawn whole, all coordinates anew.
        for (int attempt = 0;; ++attempt) {
            for (int k = 0; k < d; ++k) {
                const double low = posterior.lowerCoordinate(k), high = posterior.upperCoordinate(k);
                const double scale = 1e-3 * (high - low);
                // Box-Muller: one Gaussian from two uniforms.
                const double u = 1.0 - random.real(), v = random.real();
                const double gaussian = std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * std::numbers::pi * v);
                double x = best[std::size_t(k)] + scale * gaussian;
                // Reflected at the bound, not cut off there: with low = 0, -0.002 becomes 0.002.
                // Cutting off would give many walkers the very same coordinate when the best fit
                // lies on a bound.
                if (x < low)
                    x = 2.0 * low - x;
                if (x > high)
                    x = 2.0 * high - x;
                // The clamp catches a draw so far out that its reflection passes the other bound.
                start[std::size_t(w * d + k)] = std::clamp(x, low, high);
            }
            const std::span<const double> point(start.data() + std::size_t(w * d), std::size_t(d));
            if (std::isfinite(posterior.logDensity(point)))
                break;
            // Attempts count from 0, so this throws after 101 failed draws for one walker.
            if (attempt == 100)
                throw std::invalid_argument("no start of finite posterior density near the best fit");
        }
    }
    return start;
}

// Blocks join along the step axis, so they must agree in walkers and dimensions; the first one is
// moved in whole.
void append(SampledChain& chain, SampledChain&& block) {
    if (chain.Steps == 0) {
        chain = std::move(block);
        return;
    }
    chain.Walkers = block.Walkers;
    chain.Dimensions = block.Dimensions;
    chain.Steps += block.Steps;
    chain.Accepted += block.Accepted;
    chain.Points.insert(chain.Points.end(), block.Points.begin(), block.Points.end());
    chain.LogProbabilities.insert(chain.LogProbabilities.end(), block.LogProbabilities.begin(),
                                  block.LogProbabilities.end());
}

// The last step's points, where the next block goes on.
std::vector<double> lastPoints(const SampledChain& chain) {
    // Needs a chain of at least one step, since it counts back from the end.
    const std::size_t size = std::size_t(chain.Walkers) * std::size_t(chain.Dimensions);
    return {chain.Points.end() - std::ptrdiff_t(size), chain.Points.end()};
}

double slowest(const AutocorrelationTimes& times) {
    double worst = 0.0;
    for (double tau : times.Tau) {
        // Checked by hand because std::max(worst, NaN) returns worst and would hide a failed
        // estimate.
        if (!std::isfinite(tau))
            return std::numeric_limits<double>::quiet_NaN();
        worst = std::max(worst, tau);
    }
    return worst;
}

// tau of the chain after its burn-in, the burn-in itself taken from a first estimate on the chain's
// second half.
std::pair<double, int> autocorrelation(const SampledChain& chain) {
    // Two passes: the burn-in needs a tau, and a tau taken from the start would include the
    // burn-in.
    const double first = slowest(integratedAutocorrelationTime(chain, chain.Steps / 2));
    const int burnIn = burnInSteps(first, chain.Steps);
    return {slowest(integratedAutocorrelationTime(chain, burnIn)), burnIn};
}

} // namespace

// Five autocorrelation times rounded up, at most half the chain: of 1000 steps, tau = 30.5 drops
// 153 and tau = 150 drops 500, not 750. Without a finite tau, half is dropped.
int burnInSteps(double autocorrelationSteps, int steps) {
    if (!std::isfinite(autocorrelationSteps))
        return steps / 2;
    return std::min(steps / 2, int(std::ceil(5.0 * autocorrelationSteps)));
}

// The chain holds log10 for logarithmic parameters: a stored 2 is returned as 100.
double PosteriorResult::value(int step, int walker, int parameter) const {
    const double x = Chain.value(step, walker, parameter);
    return Logarithmic[std::size_t(parameter)] ? std::pow(10.0, x) : x;
}

// Gives nullopt when progress returns false, and the steps sampled so far are dropped. An
// exception from startBall passes through to the caller.
std::optional<PosteriorResult> samplePosterior(const GalaxyFitRequest& request,
                                               const PosteriorSettings& settings,
                                               const std::function<bool(int, int)>& progress) {
    const GalaxyPosterior posterior(request);
    PosteriorResult result;
    result.BestFit = fitGalaxy(request);
    const int d = posterior.dimensions();
    // Held parameters are skipped, so best.size() before each push is the index of the next free
    // coordinate; the fit's free parameters must come in the posterior's order.
    std::vector<double> best;
    for (const FittedParameter& p : result.BestFit.Parameters)
        if (p.Free)
            best.push_back(posterior.coordinateOf(int(best.size()), p.Value));
    for (int k = 0; k < d; ++k)
        result.Logarithmic.push_back(posterior.logarithmic(k));

    const int total = settings.Steps ? *settings.Steps : settings.MaxSteps;
    std::vector<double> start = startBall(posterior, best, settings.Walkers, settings.Seed);
    // The points lie end to end, d coordinates each, with one result per point.
    const BatchLogProbability target = [&](std::span<const double> points, std::span<double> out) {
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = posterior.logDensity(points.subspan(i * std::size_t(d), std::size_t(d)));
    };
    bool stopped = false;
    for (int blockIndex = 0; result.Chain.Steps < total && !stopped; ++blockIndex) {
        SamplerSettings sampler;
        sampler.Walkers = settings.Walkers;
        // The first block, then a quarter of the chain so far, in whole blocks.
        const int grow = settings.Steps ? *settings.Steps
                                        : std::max(settings.BlockSteps,
                                                   (result.Chain.Steps / 4 + settings.BlockSteps - 1) /
                                                       settings.BlockSteps * settings.BlockSteps);
        // With blocks of 500 and 4500 steps done, a quarter is 1125, rounded up to 1500; a maximum
        // of 5000 then cuts it to 500.
        sampler.Steps = std::min(grow, total - result.Chain.Steps);
        // Each block on a stream of its own: the chain depends on the seed and the block sizes alone.
        sampler.Seed = Random::streamSeed(settings.Seed, std::uint64_t(blockIndex));
        // Added to the block's own count, so that progress runs on over the whole chain.
        const int before = result.Chain.Steps;
        SampledChain more = sampleEnsemble(target, d, start, sampler, [&](int done) {
            if (progress && !progress(before + done, total)) {
                stopped = true;
                return false;
            }
            return true;
        });
        if (stopped)
            return std::nullopt;
        append(result.Chain, std::move(more));
        start = lastPoints(result.Chain);
        // A fixed step count is never cut short, and the first block alone is never judged.
        if (!settings.Steps && result.Chain.Steps >= 2 * settings.BlockSteps) {
            // Enough when the chain after its burn-in holds the asked-for number of autocorrelation times.
            const auto [tau, burnIn] = autocorrelation(result.Chain);
            // For tau = 40 and a multiple of 50, 2000 steps must remain after the burn-in of 200.
            if (std::isfinite(tau) && result.Chain.Steps - burnIn >= settings.AutocorrelationMultiple * tau)
                break;
        }
    }

    // Worked out again for the final chain, as the loop may also end at its step limit without
    // passing the test; ChainLongEnough then reports false.
    const auto [tau, burnIn] = autocorrelation(result.Chain);
    result.AutocorrelationSteps = tau;
    result.BurnIn = burnIn;
    result.ChainLongEnough =
        std::isfinite(tau) && result.Chain.Steps - burnIn >= settings.AutocorrelationMultiple * tau;
    result.Acceptance = result.Chain.acceptanceFraction();
    for (int k = 0; k < d; ++k) {
        // Percentiles are read in the sampling coordinate and converted afterwards; a power of ten
        // keeps the order, so the median stays the median.
        const ParameterSpread spread = parameterSpread(result.Chain, k, burnIn);
        result.Parameters.push_back({posterior.keys()[std::size_t(k)], posterior.valueOf(k, spread.P16),
                                     posterior.valueOf(k, spread.P50), posterior.valueOf(k, spread.P84),
                                     posterior.valueOf(k, best[std::size_t(k)])});
    }
    return result;
}
