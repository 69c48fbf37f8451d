/*
 * Draws a chain of points from a target density by moving a group of walkers, and condenses such a
 * chain into percentiles. One working copy of the ensemble is updated in place, half by half, and
 * copied into the chain once both halves have moved. The point-by-point entry only wraps its
 * target and hands over to the batch one, so the checks and the random draws exist once. The order
 * of the draws is part of the result: moving one changes the chain a seed gives.
 */
#include "analysis/EnsembleSampler.h"

#include "platform/Random.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// The sampler draws on a stream of its own, so a seed shared with the galaxy or the disk in motion gives
// draws unrelated to theirs.
constexpr std::uint64_t SamplerStream = std::uint64_t{1} << 62;

void checkSettings(int dimensions, std::span<const double> start, const SamplerSettings& settings) {
    if (dimensions < 1)
        throw std::invalid_argument("sampleEnsemble: a target needs at least one dimension");
    // An even count gives two halves of equal size, which the shared proposal buffers rely on; 3
    // dimensions need at least 6 walkers.
    if (settings.Walkers % 2 != 0 || settings.Walkers < 2 * dimensions)
        throw std::invalid_argument(
            "sampleEnsemble: the walkers must be even in number and at least twice the "
            "dimensions (" +
            std::to_string(settings.Walkers) + " walkers for " + std::to_string(dimensions) + " dimensions)");
    // The negated comparison also catches NaN.
    if (!(settings.StretchA > 1.0) || !std::isfinite(settings.StretchA))
        throw std::invalid_argument("sampleEnsemble: the stretch factor a must be finite and above 1");
    if (settings.Steps < 0)
        throw std::invalid_argument("sampleEnsemble: the number of steps cannot be negative");
    if (start.size() != std::size_t(settings.Walkers) * std::size_t(dimensions))
        throw std::invalid_argument("sampleEnsemble: the start holds " + std::to_string(start.size()) +
                                    " values, " + std::to_string(settings.Walkers) + " walkers need " +
                                    std::to_string(settings.Walkers * dimensions));
}

// Labels 0,1,0,1,... shuffled by Fisher-Yates; members[h] lists the walkers labelled h in increasing order.
void splitEnsemble(Random& random, std::vector<unsigned char>& labels, std::vector<int> (&members)[2]) {
    const int walkers = int(labels.size());
    // Labels are reset at each step, so a split depends on the generator alone and not on the
    // split before it. Shuffling only permutes them, so each half keeps exactly half of the
    // walkers.
    for (int w = 0; w < walkers; ++w)
        labels[std::size_t(w)] = static_cast<unsigned char>(w % 2);
    for (int i = walkers - 1; i >= 1; --i)
        std::swap(labels[std::size_t(i)], labels[std::size_t(random.integer(i + 1))]);
    members[0].clear();
    members[1].clear();
    // Increasing order settles which walker receives which of the draws that follow.
    for (int w = 0; w < walkers; ++w)
        members[labels[std::size_t(w)]].push_back(w);
}

// numpy's linear interpolation between two neighbouring ranks, in its order of operations, so the last
// bits agree with numpy.percentile's default.
double betweenRanks(double a, double b, double gamma) {
    // Working from the nearer end keeps the result exact at both: a = 2, b = 4, gamma = 0.75 gives
    // 4 - 2 * 0.25 = 3.5.
    const double difference = b - a;
    return gamma >= 0.5 ? b - difference * (1.0 - gamma) : a + difference * gamma;
}

} // namespace

double SampledChain::acceptanceFraction() const {
    const double proposals = double(Steps) * double(Walkers);
    // A run without steps has no proposals and reports 0 instead of dividing by zero.
    return proposals > 0.0 ? double(Accepted) / proposals : 0.0;
}

SampledChain sampleEnsemble(const BatchLogProbability& logProbability, int dimensions,
                            std::span<const double> start, const SamplerSettings& settings,
                            const std::function<bool(int)>& progress) {
    checkSettings(dimensions, start, settings);
    const int walkers = settings.Walkers;
    const int half = walkers / 2;
    const std::size_t dims = std::size_t(dimensions);
    const double a = settings.StretchA;

    std::vector<double> current(start.begin(), start.end());
    std::vector<double> currentLogP(std::size_t(walkers), 0.0);
    // This first call passes the whole ensemble, later ones half of it, so a batch target must
    // take its number of points from the spans.
    logProbability(current, currentLogP);
    // From here on currentLogP stays finite, which keeps the acceptance ratio meaningful: a walker
    // at -infinity would give an infinite ratio, or NaN against a proposal at -infinity.
    for (int w = 0; w < walkers; ++w)
        if (!std::isfinite(currentLogP[std::size_t(w)]))
            throw std::invalid_argument("sampleEnsemble: walker " + std::to_string(w) +
                                        " starts where the log-probability is " +
                                        std::to_string(currentLogP[std::size_t(w)]) +
                                        "; every walker must start inside the prior's support");

    SampledChain chain;
    chain.Walkers = walkers;
    chain.Dimensions = dimensions;
    const std::size_t rowValues = std::size_t(walkers) * dims;
    // Room for the full run is taken at once: 5000 steps of 32 walkers in 3 dimensions are 480,000
    // doubles for the points.
    chain.Points.resize(std::size_t(settings.Steps) * rowValues);
    chain.LogProbabilities.resize(std::size_t(settings.Steps) * std::size_t(walkers));

    Random random(Random::streamSeed(settings.Seed, SamplerStream));
    const std::size_t halfSize = static_cast<std::size_t>(half);
    std::vector<unsigned char> labels(static_cast<std::size_t>(walkers));
    std::vector<int> members[2];
    members[0].reserve(halfSize);
    members[1].reserve(halfSize);
    std::vector<double> proposals(halfSize * dims), proposalLogP(halfSize), stretch(halfSize),
        uniform(halfSize);
    // The exponent D - 1 makes up for the stretch being a move along a line in D dimensions; with
    // one dimension the term vanishes.
    const double detailedBalance = double(dimensions - 1);

    int step = 0;
    while (step < settings.Steps) {
        splitEnsemble(random, labels, members);
        // The second pass reads partners from current after the first pass has changed it. Within
        // a pass the partners stand still, because only walkers of the moving half are written.
        for (int h = 0; h < 2; ++h) {
            const std::vector<int>& moving = members[h];
            const std::vector<int>& other = members[1 - h];
            // Every draw of the half comes before its evaluation: the acceptance uniforms do not depend
            // on the target's values, and the target sees the whole half at once.
            for (int i = 0; i < half; ++i) {
                const std::size_t k = std::size_t(moving[std::size_t(i)]);
                const std::size_t j = std::size_t(other[std::size_t(random.integer(half))]);
                // The root is uniform between 1 and a, which gives z its 1 / sqrt(z) density. For
                // a = 2, a draw of 0.5 gives root 1.5 and z = 2.25 / 2 = 1.125.
                const double root = (a - 1.0) * random.real() + 1.0;
                stretch[std::size_t(i)] = root * root / a;
                uniform[std::size_t(i)] = random.real();
                const double z = stretch[std::size_t(i)];
                const double* xk = &current[k * dims];
                const double* xj = &current[j * dims];
                double* y = &proposals[std::size_t(i) * dims];
                // The distance is stretched from the partner: xj = 1, xk = 3 and z = 1.5 propose
                // 4, while z = 1 would leave the walker where it is.
                for (std::size_t d = 0; d < dims; ++d)
                    y[d] = xj[d] + z * (xk[d] - xj[d]);
            }
            logProbability(proposals, proposalLogP);
            for (int i = 0; i < half; ++i) {
                const double logP = proposalLogP[std::size_t(i)];
                // Only -infinity is allowed among the non-finite values, as it means a certain
                // rejection. The exception leaves the function, so the steps gathered so far are
                // lost.
                if (std::isnan(logP) || logP == std::numeric_limits<double>::infinity())
                    throw std::domain_error("sampleEnsemble: the log-probability of a proposal is " +
                                            std::to_string(logP) + "; it must be finite or -infinity");
                const std::size_t k = std::size_t(moving[std::size_t(i)]);
                // In 3 dimensions with z = 1.125 the first term is 2 ln 1.125, about 0.236; a
                // proposal whose logP is lower by 1 gets -0.764 and is accepted with probability
                // of about 0.47.
                const double logRatio =
                    detailedBalance * std::log(stretch[std::size_t(i)]) + logP - currentLogP[k];
                // log(0) is -infinity, below every ratio but that of a proposal outside the support.
                if (std::log(uniform[std::size_t(i)]) < logRatio) {
                    // Point and log-probability must change together, since the next ratio for
                    // this walker uses the stored value.
                    std::copy_n(&proposals[std::size_t(i) * dims], dims, &current[k * dims]);
                    currentLogP[k] = logP;
                    ++chain.Accepted;
                }
            }
        }
        // A walker that rejected its proposal is recorded again at its old point; these repeats
        // carry the weight of probable regions and must not be dropped.
        std::copy(current.begin(), current.end(),
                  chain.Points.begin() + std::ptrdiff_t(std::size_t(step) * rowValues));
        std::copy(currentLogP.begin(), currentLogP.end(),
                  chain.LogProbabilities.begin() + std::ptrdiff_t(std::size_t(step) * std::size_t(walkers)));
        ++step;
        // Asked after the step is stored and counted, so a run that is stopped here still includes
        // it.
        if (progress && !progress(step))
            break;
    }
    // After an early stop the arrays are cut to the steps done, keeping their sizes in line with
    // Steps.
    chain.Steps = step;
    chain.Points.resize(std::size_t(step) * rowValues);
    chain.LogProbabilities.resize(std::size_t(step) * std::size_t(walkers));
    return chain;
}

SampledChain sampleEnsemble(const LogProbability& logProbability, int dimensions,
                            std::span<const double> start, const SamplerSettings& settings,
                            const std::function<bool(int)>& progress) {
    // A negative count becomes 0 only for this conversion; the original value is passed on and
    // rejected by the checks there.
    const std::size_t dims = std::size_t(std::max(dimensions, 0));
    const BatchLogProbability onePointAtATime = [&logProbability, dims](std::span<const double> points,
                                                                        std::span<double> out) {
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = logProbability(points.subspan(i * dims, dims));
    };
    return sampleEnsemble(onePointAtATime, dimensions, start, settings, progress);
}

double percentileOfSorted(std::span<const double> sorted, double percent) {
    if (sorted.empty())
        throw std::invalid_argument("percentileOfSorted: no values");
    if (!(percent >= 0.0 && percent <= 100.0))
        throw std::invalid_argument("percentileOfSorted: the percentage must lie between 0 and 100");
    const std::size_t last = sorted.size() - 1;
    // numpy's order of operations, so the last bits agree with numpy.percentile's default.
    const double rank = double(last) * (percent / 100.0);
    // For 5 values and 30 percent the rank is 1.2, so the result lies 0.2 of the way from
    // sorted[1] to sorted[2].
    const double below = std::floor(rank);
    // At 100 percent, or with a single value, there is no upper neighbour to read.
    if (below >= double(last))
        return sorted[last];
    const std::size_t lower = std::size_t(below);
    return betweenRanks(sorted[lower], sorted[lower + 1], rank - below);
}

ParameterSpread parameterSpread(const SampledChain& chain, int parameter, int discard) {
    if (parameter < 0 || parameter >= chain.Dimensions)
        throw std::invalid_argument("parameterSpread: the chain has no parameter " +
                                    std::to_string(parameter));
    // At least one step must remain, so the percentile code below can count on a non-empty list.
    if (discard < 0 || discard >= chain.Steps)
        throw std::invalid_argument("parameterSpread: discarding " + std::to_string(discard) + " of " +
                                    std::to_string(chain.Steps) + " steps leaves none");
    std::vector<double> values;
    values.reserve(std::size_t(chain.Steps - discard) * std::size_t(chain.Walkers));
    // All walkers are pooled, as their order does not matter to a percentile.
    for (int step = discard; step < chain.Steps; ++step)
        for (int walker = 0; walker < chain.Walkers; ++walker)
            values.push_back(chain.value(step, walker, parameter));
    // Only the two values around each percentile matter: selected in place, they are what a full sort
    // would put there, at a fraction of its cost for the hundreds of thousands of values of a chain.
    auto percentile = [&](double percent) {
        const std::size_t last = values.size() - 1;
        const std::size_t lower = std::min(last, std::size_t(std::floor(double(last) * (percent / 100.0))));
        // Afterwards nothing behind position lower is smaller than the value there, so the minimum
        // of that tail is the next value in sorted order.
        std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(lower), values.end());
        const double a = values[lower];
        if (lower == last)
            return a;
        const double b = *std::min_element(values.begin() + std::ptrdiff_t(lower) + 1, values.end());
        return betweenRanks(a, b,
                            double(last) * (percent / 100.0) - std::floor(double(last) * (percent / 100.0)));
    };
    // Each call reorders values but keeps the same set of numbers, so the calls do not disturb one
    // another.
    return {percentile(16.0), percentile(50.0), percentile(84.0)};
}
