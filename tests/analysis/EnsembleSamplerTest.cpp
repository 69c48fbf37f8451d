#include "analysis/EnsembleSampler.h"
#include "analysis/AutocorrelationTime.h"
#include "platform/Random.h"
#include "support/EmceeReference.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// The unity build compiles this file with the other analysis tests: every name of its own starts with
// "sampler" or "Sampler".
namespace {

constexpr double SamplerMinusInfinity = -std::numeric_limits<double>::infinity();
// The standard normal's 84th percentile, Phi^-1(0.84): a Gaussian's 16/84 interval is mean -+ this sigma.
constexpr double SamplerNormal84 = 0.9944578832097535;

double samplerNormal(Random& random) {
    // Box-Muller; 1 - real() lies in (0, 1], so the logarithm is finite.
    const double r = std::sqrt(-2.0 * std::log(1.0 - random.real()));
    return r * std::cos(2.0 * std::numbers::pi * random.real());
}

// N(mean, L L^T) with L lower triangular, given row by row; -|L^-1 (x - mean)|^2 / 2.
struct SamplerGaussian {
    std::vector<double> Mean;
    std::vector<double> Factor;

    int dimensions() const { return int(Mean.size()); }
    double operator()(std::span<const double> x) const {
        const std::size_t d = Mean.size();
        std::vector<double> w(d);
        double sum = 0.0;
        for (std::size_t row = 0, at = 0; row < d; ++row) {
            double v = x[row] - Mean[row];
            for (std::size_t column = 0; column < row; ++column)
                v -= Factor[at + column] * w[column];
            w[row] = v / Factor[at + row];
            at += row + 1;
            sum += w[row] * w[row];
        }
        return -0.5 * sum;
    }
    double sigma(std::size_t parameter) const {
        const std::size_t at = parameter * (parameter + 1) / 2;
        double variance = 0.0;
        for (std::size_t column = 0; column <= parameter; ++column)
            variance += Factor[at + column] * Factor[at + column];
        return std::sqrt(variance);
    }
    std::string scriptArguments() const {
        std::ostringstream out;
        out.precision(17);
        out << "gaussian " << Mean.size();
        for (double m : Mean)
            out << ' ' << m;
        for (double f : Factor)
            out << ' ' << f;
        return out.str();
    }
};

const SamplerGaussian& samplerCorrelatedGaussian() {
    // Correlations of +0.6, +0.4 and -0.5 between the three parameters, and widths from 0.6 to 1.6.
    static const SamplerGaussian gaussian{{1.0, -2.0, 0.5}, {1.0, 0.8, 1.2, 0.3, -0.6, 0.5}};
    return gaussian;
}

// x ~ N(0, 1), y | x ~ N(b x^2, s^2): y's marginal is skewed, with a long upper tail.
struct SamplerBanana {
    double B = 1.0, S = 1.0;

    double operator()(std::span<const double> p) const {
        const double r = (p[1] - B * p[0] * p[0]) / S;
        return -0.5 * p[0] * p[0] - 0.5 * r * r;
    }
    // P(y < value) = integral of phi(x) Phi((value - b x^2) / s) dx, by the trapezoid rule, which converges
    // geometrically for a smooth integrand that vanishes at the ends.
    double yDistribution(double value) const {
        constexpr int Intervals = 4000;
        constexpr double Reach = 9.0;
        const double h = 2.0 * Reach / Intervals;
        double sum = 0.0;
        for (int i = 0; i <= Intervals; ++i) {
            const double x = -Reach + i * h;
            const double term =
                std::exp(-0.5 * x * x) * 0.5 * std::erfc(-(value - B * x * x) / (S * std::numbers::sqrt2));
            sum += (i == 0 || i == Intervals) ? 0.5 * term : term;
        }
        return sum * h / std::sqrt(2.0 * std::numbers::pi);
    }
    double yPercentile(double percent) const {
        double low = -20.0, high = 100.0;
        for (int i = 0; i < 80; ++i) {
            const double middle = 0.5 * (low + high);
            (yDistribution(middle) < percent / 100.0 ? low : high) = middle;
        }
        return 0.5 * (low + high);
    }
    std::string scriptArguments() const {
        std::ostringstream out;
        out.precision(17);
        out << "banana " << B << ' ' << S;
        return out.str();
    }
};

// walkers x dimensions points in a small ball around centre, as a fit would start them around its optimum.
std::vector<double> samplerStartBall(const std::vector<double>& centre, int walkers, std::uint64_t seed) {
    Random random(seed);
    std::vector<double> start;
    for (int w = 0; w < walkers; ++w)
        for (double c : centre)
            start.push_back(c + 1e-2 * samplerNormal(random));
    return start;
}

// ---- The reference script ----

// The chain's steps from `discard` on, as the script reads them.
void samplerWriteChain(const SampledChain& chain, int discard, const std::filesystem::path& file) {
    std::ofstream out(file);
    out.precision(17);
    out << chain.Steps - discard << ' ' << chain.Walkers << ' ' << chain.Dimensions << '\n';
    const std::size_t row = std::size_t(chain.Walkers) * std::size_t(chain.Dimensions);
    for (int step = discard; step < chain.Steps; ++step) {
        for (std::size_t i = 0; i < row; ++i)
            out << chain.Points[std::size_t(step) * row + i] << (i + 1 < row ? ' ' : '\n');
    }
}

// An AR(1) series x_t = phi x_(t-1) + e_t for each walker and parameter, started in its stationary state:
// its integrated autocorrelation time is (1 + phi) / (1 - phi).
SampledChain samplerAutoregressiveChain(const std::vector<double>& phis, int walkers, int steps,
                                        std::uint64_t seed) {
    SampledChain chain;
    chain.Walkers = walkers;
    chain.Steps = steps;
    chain.Dimensions = int(phis.size());
    chain.Points.resize(std::size_t(steps) * std::size_t(walkers) * phis.size());
    Random random(seed);
    for (int w = 0; w < walkers; ++w)
        for (std::size_t d = 0; d < phis.size(); ++d) {
            const double phi = phis[d];
            double x = samplerNormal(random) / std::sqrt(1.0 - phi * phi);
            for (int t = 0; t < steps; ++t) {
                chain.Points[(std::size_t(t) * std::size_t(walkers) + std::size_t(w)) * phis.size() + d] = x;
                x = phi * x + samplerNormal(random);
            }
        }
    return chain;
}

// ---- The integrated autocorrelation time ----

struct SamplerTauCase {
    const char* Name;
    std::vector<double> Phis;
    int Walkers, Steps, Discard;
    double WindowFactor, Tolerance;
};

void PrintTo(const SamplerTauCase& c, std::ostream* os) {
    *os << c.Name;
}

class AutocorrelationTimeAgainstEmcee : public testing::TestWithParam<SamplerTauCase> {};

TEST_P(AutocorrelationTimeAgainstEmcee, TauAndVerdictAgree) {
    const SamplerTauCase& c = GetParam();
    const SampledChain chain = samplerAutoregressiveChain(c.Phis, c.Walkers, c.Steps, 20240611);
    const AutocorrelationTimes ours =
        integratedAutocorrelationTime(chain, c.Discard, c.WindowFactor, c.Tolerance);

    ScratchFolder scratch(std::string("tau-") + c.Name);
    const std::filesystem::path file = scratch.path() / "chain.txt";
    samplerWriteChain(chain, c.Discard, file);
    std::ostringstream arguments;
    arguments << "tau '" << file.string() << "' " << c.WindowFactor << ' ' << c.Tolerance;
    const EmceeRun emcee = runEmceeReference(arguments.str(), scratch);
    if (!emcee.Available)
        GTEST_SKIP() << emcee.Reason;

    std::istringstream lines(emcee.Output);
    ASSERT_EQ(ours.Tau.size(), c.Phis.size());
    EXPECT_EQ(ours.Steps, c.Steps - c.Discard);
    bool emceeLongEnough = true;
    for (std::size_t d = 0; d < c.Phis.size(); ++d) {
        double tau = 0.0;
        int longEnough = 0;
        ASSERT_TRUE(lines >> tau >> longEnough) << "the script's output: " << emcee.Output;
        emceeLongEnough = emceeLongEnough && longEnough == 1;
        EXPECT_NEAR(ours.Tau[d], tau, 1e-6 * tau) << "phi " << c.Phis[d];
        std::printf("[ tau      ] %s, phi %.2f: ours %.17g, emcee %.17g, relative difference %.1e\n", c.Name,
                    c.Phis[d], ours.Tau[d], tau, std::fabs(ours.Tau[d] - tau) / tau);
        // Where the chain is long enough to trust, the estimate lies near the series' true time, within
        // four of its standard errors, tau sqrt(2 (2M + 1) / (steps x walkers)) for a window M (Sokal).
        const double exact = (1.0 + c.Phis[d]) / (1.0 - c.Phis[d]);
        const double relativeError =
            std::sqrt(2.0 * (2.0 * ours.Windows[d] + 1.0) / (double(ours.Steps) * double(c.Walkers)));
        if (longEnough == 1) {
            EXPECT_NEAR(ours.Tau[d], exact, 4.0 * relativeError * exact) << "phi " << c.Phis[d];
        }
        EXPECT_GE(double(ours.Windows[d]), c.WindowFactor * ours.Tau[d]) << "phi " << c.Phis[d];
    }
    EXPECT_EQ(ours.LongEnough, emceeLongEnough);
}

INSTANTIATE_TEST_SUITE_P(
    AutocorrelationChains, AutocorrelationTimeAgainstEmcee,
    testing::Values(
        // Short to long memory; every series at least 50 taus long.
        SamplerTauCase{"three_series_long_enough", {0.0, 0.5, 0.9}, 8, 4000, 0, 5.0, 50.0},
        // tau near 200 in 3000 steps: emcee's rule calls the chain too short.
        SamplerTauCase{"one_series_too_short", {0.3, 0.99}, 6, 3000, 0, 5.0, 50.0},
        // A burn-in left out, a length that is no power of two, emcee's other knobs.
        SamplerTauCase{"burn_in_and_other_window", {0.7, 0.95}, 4, 2777, 500, 8.0, 20.0},
        // A single walker: the average over walkers is the walker's own function.
        SamplerTauCase{"one_walker", {0.8}, 1, 1500, 0, 5.0, 50.0}),
    [](const testing::TestParamInfo<SamplerTauCase>& info) { return std::string(info.param.Name); });

TEST(AutocorrelationTime, StillParameterAndBadArguments) {
    // A parameter that never moves has no autocorrelation time; its chain cannot be called long enough.
    SampledChain chain = samplerAutoregressiveChain({0.5, 0.5}, 4, 400, 3);
    for (int step = 0; step < chain.Steps; ++step)
        for (int walker = 0; walker < chain.Walkers; ++walker)
            chain.Points[(std::size_t(step) * 4 + std::size_t(walker)) * 2 + 1] = 2.5;
    const AutocorrelationTimes still = integratedAutocorrelationTime(chain);
    EXPECT_TRUE(std::isfinite(still.Tau[0]));
    EXPECT_TRUE(std::isnan(still.Tau[1]));
    EXPECT_FALSE(still.LongEnough);

    EXPECT_THROW(integratedAutocorrelationTime(chain, 400), std::invalid_argument);
    EXPECT_THROW(integratedAutocorrelationTime(chain, -1), std::invalid_argument);
    EXPECT_THROW(integratedAutocorrelationTime(chain, 0, 0.0), std::invalid_argument);
    EXPECT_THROW(integratedAutocorrelationTime(chain, 0, 5.0, -1.0), std::invalid_argument);
    // The last step alone leaves each walker one value, with no spread to correlate: as in emcee, no tau.
    const AutocorrelationTimes lastStep = integratedAutocorrelationTime(chain, 399);
    EXPECT_EQ(lastStep.Steps, 1);
    EXPECT_EQ(lastStep.Windows[0], 0);
    EXPECT_TRUE(std::isnan(lastStep.Tau[0]));
    EXPECT_FALSE(lastStep.LongEnough);
}

// ---- Percentiles ----

TEST(EnsembleSamplerPercentiles, InterpolateLinearlyBetweenRanks) {
    struct Case {
        std::vector<double> Sorted;
        double Percent, Expected;
    };
    // numpy.percentile's default: rank (n - 1) p / 100, linear between the neighbouring values.
    const Case cases[] = {
        {{1, 2, 3, 4}, 0, 1},     {{1, 2, 3, 4}, 100, 4},   {{1, 2, 3, 4}, 50, 2.5},
        {{1, 2, 3, 4}, 16, 1.48}, {{1, 2, 3, 4}, 84, 3.52}, {{5}, 16, 5},
        {{0, 10}, 25, 2.5},       {{0, 10}, 75, 7.5},       {{-3, 0, 0, 7, 8}, 60, 2.8},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(percentileOfSorted(c.Sorted, c.Percent), c.Expected, 1e-12)
            << c.Percent << "% of " << c.Sorted.size() << " values";
    EXPECT_THROW(percentileOfSorted({}, 50), std::invalid_argument);
    EXPECT_THROW(percentileOfSorted(std::vector<double>{1.0}, 101), std::invalid_argument);

    // Over a chain: the burn-in's values are left out, every walker's are in.
    SampledChain chain;
    chain.Walkers = 2;
    chain.Dimensions = 2;
    chain.Steps = 4;
    // Step-major, walker, parameter: parameter 1 is 1000 in the first step, then 1..6.
    chain.Points = {0, 1000, 0, 1000, 0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6};
    const ParameterSpread spread = parameterSpread(chain, 1, 1);
    EXPECT_DOUBLE_EQ(spread.P50, 3.5);
    EXPECT_DOUBLE_EQ(spread.P16, 1.8);
    EXPECT_DOUBLE_EQ(spread.P84, 5.2);
    EXPECT_THROW(parameterSpread(chain, 2, 0), std::invalid_argument);
    EXPECT_THROW(parameterSpread(chain, 0, 4), std::invalid_argument);
}

// ---- The sampler against emcee and against the exact answers ----

struct SamplerComparison {
    const char* Name;
    int Dimensions;
    std::vector<double> Centre;
    LogProbability Target;
    std::string ScriptTarget;
    std::vector<ParameterSpread> Exact;
    int Walkers, Steps, Discard;
};

SamplerComparison samplerGaussianComparison() {
    const SamplerGaussian& g = samplerCorrelatedGaussian();
    std::vector<ParameterSpread> exact;
    for (int d = 0; d < g.dimensions(); ++d) {
        const double m = g.Mean[std::size_t(d)], s = g.sigma(std::size_t(d));
        exact.push_back({m - SamplerNormal84 * s, m, m + SamplerNormal84 * s});
    }
    return {"correlated_gaussian_3d", 3, g.Mean, g, g.scriptArguments(), exact, 256, 1800, 300};
}

SamplerComparison samplerBananaComparison() {
    const SamplerBanana banana;
    const std::vector<ParameterSpread> exact{
        {-SamplerNormal84, 0.0, SamplerNormal84},
        {banana.yPercentile(16), banana.yPercentile(50), banana.yPercentile(84)}};
    return {"banana_2d", 2, {0.0, banana.B}, banana, banana.scriptArguments(), exact, 256, 2300, 300};
}

class EnsembleSamplerAgainstEmcee : public testing::TestWithParam<SamplerComparison (*)()> {};

TEST_P(EnsembleSamplerAgainstEmcee, PercentilesAgreeWithEmceeAndTheExactOnes) {
    const SamplerComparison c = GetParam()();
    SamplerSettings settings;
    settings.Walkers = c.Walkers;
    settings.Steps = c.Steps;
    settings.Seed = 11;
    const SampledChain chain =
        sampleEnsemble(c.Target, c.Dimensions, samplerStartBall(c.Centre, c.Walkers, 5), settings);
    const AutocorrelationTimes tau = integratedAutocorrelationTime(chain, c.Discard);

    ScratchFolder scratch(std::string("sample-") + c.Name);
    std::ostringstream arguments;
    arguments << "sample " << c.ScriptTarget.substr(0, c.ScriptTarget.find(' ')) << ' ' << c.Walkers << ' '
              << c.Steps << ' ' << c.Discard << " 7" << c.ScriptTarget.substr(c.ScriptTarget.find(' '));
    const EmceeRun emcee = runEmceeReference(arguments.str(), scratch);
    if (!emcee.Available)
        GTEST_SKIP() << emcee.Reason;
    std::istringstream lines(emcee.Output);
    double emceeAcceptance = 0.0;
    ASSERT_TRUE(lines >> emceeAcceptance) << emcee.Output;

    EXPECT_GT(chain.acceptanceFraction(), 0.0);
    EXPECT_LT(chain.acceptanceFraction(), 1.0);
    // Both run the same move on the same target: their acceptance differs only by chance, by about
    // 1/sqrt(walkers x steps).
    EXPECT_NEAR(chain.acceptanceFraction(), emceeAcceptance, 0.02);

    const double samples = double(c.Walkers) * double(c.Steps - c.Discard);
    for (int d = 0; d < c.Dimensions; ++d) {
        const ParameterSpread ours = parameterSpread(chain, d, c.Discard);
        ParameterSpread theirs;
        double emceeTau = 0.0;
        ASSERT_TRUE(lines >> theirs.P16 >> theirs.P50 >> theirs.P84 >> emceeTau) << emcee.Output;
        const ParameterSpread& exact = c.Exact[std::size_t(d)];
        const double width = exact.P84 - exact.P16;
        // Enough independent samples that a percentile's chance error is about a hundredth of the width.
        EXPECT_GE(samples / tau.Tau[std::size_t(d)], 1e4)
            << "parameter " << d << ", tau " << tau.Tau[std::size_t(d)];
        EXPECT_GE(samples / emceeTau, 1e4) << "parameter " << d << ", emcee's tau " << emceeTau;
        // The same move mixes as fast in both; estimates of tau from such chains scatter by some 10 %.
        EXPECT_NEAR(tau.Tau[std::size_t(d)], emceeTau, 0.3 * emceeTau) << "parameter " << d;
        const double ourValues[] = {ours.P16, ours.P50, ours.P84};
        const double emceeValues[] = {theirs.P16, theirs.P50, theirs.P84};
        const double exactValues[] = {exact.P16, exact.P50, exact.P84};
        for (int p = 0; p < 3; ++p) {
            const char* level[] = {"16th", "50th", "84th"};
            EXPECT_NEAR(ourValues[p], emceeValues[p], 0.1 * width) << "parameter " << d << ", " << level[p];
            EXPECT_NEAR(ourValues[p], exactValues[p], 0.05 * width) << "parameter " << d << ", " << level[p];
            EXPECT_NEAR(emceeValues[p], exactValues[p], 0.05 * width)
                << "parameter " << d << ", " << level[p] << " (emcee)";
        }
        std::printf(
            "[ sampler  ] %s parameter %d: ours %.4f %.4f %.4f, emcee %.4f %.4f %.4f, exact %.4f %.4f "
            "%.4f; tau ours %.1f emcee %.1f; acceptance ours %.4f emcee %.4f\n",
            c.Name, d, ours.P16, ours.P50, ours.P84, theirs.P16, theirs.P50, theirs.P84, exact.P16, exact.P50,
            exact.P84, tau.Tau[std::size_t(d)], emceeTau, chain.acceptanceFraction(), emceeAcceptance);
    }
}

INSTANTIATE_TEST_SUITE_P(EnsembleSamplerTargets, EnsembleSamplerAgainstEmcee,
                         testing::Values(&samplerGaussianComparison, &samplerBananaComparison),
                         [](const testing::TestParamInfo<SamplerComparison (*)()>& info) {
                             return std::string(info.param().Name);
                         });

// ---- The sampler's own promises ----

// The stretch move in its plainest form, one target call per proposal, drawing in the documented order.
SampledChain samplerStepByStep(const LogProbability& target, int dimensions, std::span<const double> start,
                               const SamplerSettings& settings) {
    const int walkers = settings.Walkers, half = walkers / 2;
    const std::size_t dims = std::size_t(dimensions);
    const double a = settings.StretchA;
    std::vector<double> x(start.begin(), start.end());
    std::vector<double> logP;
    for (int w = 0; w < walkers; ++w)
        logP.push_back(target(std::span<const double>(&x[std::size_t(w) * dims], dims)));
    SampledChain chain;
    chain.Walkers = walkers;
    chain.Dimensions = dimensions;
    chain.Steps = settings.Steps;
    Random random(Random::streamSeed(settings.Seed, std::uint64_t{1} << 62));
    for (int step = 0; step < settings.Steps; ++step) {
        std::vector<int> label(static_cast<std::size_t>(walkers));
        for (int w = 0; w < walkers; ++w)
            label[std::size_t(w)] = w % 2;
        for (int i = walkers - 1; i >= 1; --i)
            std::swap(label[std::size_t(i)], label[std::size_t(random.integer(i + 1))]);
        for (int h = 0; h < 2; ++h) {
            std::vector<int> moving, other;
            for (int w = 0; w < walkers; ++w)
                (label[std::size_t(w)] == h ? moving : other).push_back(w);
            struct Proposal {
                std::vector<double> Y;
                double Z, U;
            };
            std::vector<Proposal> proposals;
            for (int k : moving) {
                const int j = other[std::size_t(random.integer(half))];
                const double root = (a - 1.0) * random.real() + 1.0;
                Proposal p{{}, root * root / a, 0.0};
                p.U = random.real();
                for (std::size_t d = 0; d < dims; ++d) {
                    const double xj = x[std::size_t(j) * dims + d], xk = x[std::size_t(k) * dims + d];
                    p.Y.push_back(xj + p.Z * (xk - xj));
                }
                proposals.push_back(p);
            }
            for (std::size_t i = 0; i < moving.size(); ++i) {
                const std::size_t k = std::size_t(moving[i]);
                const double proposed = target(proposals[i].Y);
                if (std::log(proposals[i].U) <
                    double(dimensions - 1) * std::log(proposals[i].Z) + proposed - logP[k]) {
                    std::copy(proposals[i].Y.begin(), proposals[i].Y.end(),
                              x.begin() + std::ptrdiff_t(k * dims));
                    logP[k] = proposed;
                    ++chain.Accepted;
                }
            }
        }
        chain.Points.insert(chain.Points.end(), x.begin(), x.end());
        chain.LogProbabilities.insert(chain.LogProbabilities.end(), logP.begin(), logP.end());
    }
    return chain;
}

bool samplerSameBits(const std::vector<double>& a, const std::vector<double>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

SamplerSettings samplerSmallRun(std::uint64_t seed) {
    SamplerSettings settings;
    settings.Walkers = 12;
    settings.Steps = 300;
    settings.Seed = seed;
    return settings;
}

TEST(EnsembleSampler, ChainFollowsTheDocumentedDrawsBitForBit) {
    const SamplerGaussian& target = samplerCorrelatedGaussian();
    const std::vector<double> start = samplerStartBall(target.Mean, 12, 1);
    int calls = 0;
    bool halves = true;
    const BatchLogProbability batch = [&](std::span<const double> points, std::span<double> out) {
        halves =
            halves && (calls == 0 ? out.size() == 12 : out.size() == 6) && points.size() == 3 * out.size();
        ++calls;
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = target(points.subspan(3 * i, 3));
    };
    const SampledChain chain = sampleEnsemble(batch, 3, start, samplerSmallRun(42));
    const SampledChain plain = samplerStepByStep(target, 3, start, samplerSmallRun(42));
    EXPECT_TRUE(samplerSameBits(chain.Points, plain.Points));
    EXPECT_TRUE(samplerSameBits(chain.LogProbabilities, plain.LogProbabilities));
    EXPECT_EQ(chain.Accepted, plain.Accepted);
    // The start in one batch, then each half of each step in one batch.
    EXPECT_TRUE(halves);
    EXPECT_EQ(calls, 1 + 2 * 300);

    // The same seed gives the same chain through either form of the target; another seed another chain.
    const SampledChain again = sampleEnsemble(LogProbability(target), 3, start, samplerSmallRun(42));
    EXPECT_TRUE(samplerSameBits(chain.Points, again.Points));
    EXPECT_TRUE(samplerSameBits(chain.LogProbabilities, again.LogProbabilities));
    const SampledChain other = sampleEnsemble(LogProbability(target), 3, start, samplerSmallRun(43));
    EXPECT_FALSE(samplerSameBits(chain.Points, other.Points));
}

TEST(EnsembleSampler, RecordsEveryStepConsistently) {
    const SamplerGaussian& target = samplerCorrelatedGaussian();
    const std::vector<double> start = samplerStartBall(target.Mean, 12, 2);
    const SampledChain chain = sampleEnsemble(LogProbability(target), 3, start, samplerSmallRun(7));
    ASSERT_EQ(chain.Steps, 300);
    ASSERT_EQ(chain.Points.size(), std::size_t(300 * 12 * 3));
    ASSERT_EQ(chain.LogProbabilities.size(), std::size_t(300 * 12));
    // Every recorded log-probability is the target's at the recorded point, and every move of a walker
    // from one step to the next is an accepted proposal.
    long moves = 0;
    for (int step = 0; step < chain.Steps; ++step)
        for (int walker = 0; walker < chain.Walkers; ++walker) {
            const double* point = &chain.Points[(std::size_t(step) * 12 + std::size_t(walker)) * 3];
            EXPECT_EQ(chain.LogProbabilities[std::size_t(step) * 12 + std::size_t(walker)],
                      target(std::span<const double>(point, 3)));
            const double* before = step == 0 ? &start[std::size_t(walker) * 3] : point - 12 * 3;
            moves += std::memcmp(point, before, 3 * sizeof(double)) != 0;
        }
    EXPECT_EQ(chain.Accepted, moves);
    EXPECT_GT(chain.acceptanceFraction(), 0.2);
    EXPECT_LT(chain.acceptanceFraction(), 0.9);
}

TEST(EnsembleSampler, ProgressCanStopTheRun) {
    const SamplerGaussian& target = samplerCorrelatedGaussian();
    const std::vector<double> start = samplerStartBall(target.Mean, 12, 3);
    const SampledChain whole = sampleEnsemble(LogProbability(target), 3, start, samplerSmallRun(9));
    std::vector<int> reported;
    const SampledChain stopped =
        sampleEnsemble(LogProbability(target), 3, start, samplerSmallRun(9), [&reported](int stepsDone) {
            reported.push_back(stepsDone);
            return stepsDone < 37;
        });
    ASSERT_EQ(reported.size(), 37u);
    for (int i = 0; i < 37; ++i)
        EXPECT_EQ(reported[std::size_t(i)], i + 1);
    ASSERT_EQ(stopped.Steps, 37);
    ASSERT_EQ(stopped.Points.size(), std::size_t(37 * 12 * 3));
    ASSERT_EQ(stopped.LogProbabilities.size(), std::size_t(37 * 12));
    // The steps done are those of the whole run.
    EXPECT_EQ(
        0, std::memcmp(stopped.Points.data(), whole.Points.data(), stopped.Points.size() * sizeof(double)));
    long moves = 0;
    for (std::size_t i = 0; i < stopped.Points.size(); i += 3)
        moves += std::memcmp(&stopped.Points[i], i < 36 ? &start[i] : &stopped.Points[i - 36],
                             3 * sizeof(double)) != 0;
    EXPECT_EQ(stopped.Accepted, moves);
}

TEST(EnsembleSampler, RefusesWhatCannotBeSampled) {
    // Inside the unit ball of two dimensions only.
    const LogProbability disk = [](std::span<const double> p) {
        const double r2 = p[0] * p[0] + p[1] * p[1];
        return r2 < 1.0 ? -r2 : SamplerMinusInfinity;
    };
    const std::vector<double> good = samplerStartBall({0.0, 0.0}, 8, 4);
    SamplerSettings settings;
    settings.Walkers = 8;
    settings.Steps = 10;

    struct Case {
        const char* Name;
        std::vector<double> Start;
        int Walkers;
        double StretchA;
        int Steps;
    };
    std::vector<double> outside = good;
    outside[6] = 3.0; // walker 3 starts outside the support
    std::vector<double> notANumber = good;
    notANumber[9] = std::nan("");
    const Case cases[] = {
        {"start one value short", std::vector<double>(good.begin(), good.end() - 1), 8, 2.0, 10},
        {"start one walker long", samplerStartBall({0.0, 0.0}, 9, 4), 8, 2.0, 10},
        {"a walker outside the support", outside, 8, 2.0, 10},
        {"a walker where the target is NaN", notANumber, 8, 2.0, 10},
        {"fewer walkers than twice the dimensions", samplerStartBall({0.0, 0.0}, 2, 4), 2, 2.0, 10},
        {"an odd number of walkers", samplerStartBall({0.0, 0.0}, 7, 4), 7, 2.0, 10},
        {"a stretch factor of 1", good, 8, 1.0, 10},
        {"a stretch factor below 1", good, 8, 0.5, 10},
        {"negative steps", good, 8, 2.0, -1},
    };
    for (const Case& c : cases) {
        SamplerSettings s = settings;
        s.Walkers = c.Walkers;
        s.StretchA = c.StretchA;
        s.Steps = c.Steps;
        EXPECT_THROW(sampleEnsemble(disk, 2, c.Start, s), std::invalid_argument) << c.Name;
    }
    // The same settings with the good start run, and no walker ever leaves the support.
    const SampledChain chain = sampleEnsemble(disk, 2, good, settings);
    for (double logP : chain.LogProbabilities)
        EXPECT_TRUE(std::isfinite(logP));

    // A target that answers NaN for a proposal is a fault, not a rejection.
    const LogProbability faulty = [](std::span<const double> p) {
        return p[0] > 0.05 ? std::nan("") : -0.5 * (p[0] * p[0] + p[1] * p[1]);
    };
    settings.Steps = 200;
    EXPECT_THROW(sampleEnsemble(faulty, 2, samplerStartBall({-0.5, 0.0}, 8, 4), settings), std::domain_error);
}

} // namespace
