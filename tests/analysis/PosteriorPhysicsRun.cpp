#include "analysis/EnsembleSampler.h"
#include "analysis/GalaxyResiduals.h"
#include "analysis/HaloProfile.h"
#include "analysis/PosteriorSample.h"
#include "analysis/SparcCatalogue.h"
#include "platform/Random.h"
#include "support/EmceeReference.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

const SparcEntry& sparcGalaxyNamed(const std::string& name) {
    for (const SparcEntry& e : sparcCatalogue())
        if (e.Galaxy.Name == name)
            return e;
    throw std::invalid_argument("no galaxy " + name);
}

// What the published NFW fits free for a galaxy without bulge, with their priors.
GalaxyFitRequest nfwWithPublishedPriors(const ObservedCurve& curve, const SparcGalaxy& row) {
    return {&curve,
            row,
            publishedHaloProfile("nfw"),
            {"ydisk", "distance_mpc", "inclination_deg", "v200_kms", "c200"},
            true,
            {},
            std::nullopt};
}

// NGC 3198 with NFW and the published priors, sampled by us and by Debian's emcee on a likelihood the
// reference script writes on its own: with more than 10^4 effective samples on each side, the 16th, 50th
// and 84th percentiles agree within a tenth of the posterior's width.
TEST(PosteriorPhysicsRun, AgreesWithEmceeOnNgc3198) {
    const SparcEntry& entry = sparcGalaxyNamed("NGC3198");
    PosteriorSettings settings;
    settings.Walkers = 64;
    settings.Steps = 14000;
    settings.Seed = 7;
    const std::optional<PosteriorResult> ours =
        samplePosterior(nfwWithPublishedPriors(entry.Curve, entry.Galaxy), settings);
    ASSERT_TRUE(ours);
    const int kept = ours->Chain.Steps - ours->BurnIn;
    EXPECT_GE(kept * settings.Walkers / ours->AutocorrelationSteps, 1e4);

    ScratchFolder scratch("posterior-ngc3198");
    std::ostringstream arguments;
    arguments.precision(17);
    arguments << "sample galaxy_nfw " << settings.Walkers << ' ' << *settings.Steps << ' ' << ours->BurnIn
              << " 11 '"
              << (testsFolder().parent_path() / "data" / "sparc" / "rotmod" / "NGC3198_rotmod.dat").string()
              << "' " << entry.Galaxy.DistanceMpc << ' ' << entry.Galaxy.DistanceErrorMpc << ' '
              << entry.Galaxy.InclinationDeg << ' ' << entry.Galaxy.InclinationErrorDeg;
    for (int k = 0; k < 5; ++k)
        arguments << ' ' << ours->Chain.value(0, 0, k);
    const EmceeRun emcee = runEmceeReference(arguments.str(), scratch);
    if (!emcee.Available)
        GTEST_SKIP() << emcee.Reason;
    std::istringstream reply(emcee.Output);
    double acceptance = 0.0;
    reply >> acceptance;
    EXPECT_NEAR(ours->Acceptance, acceptance, 0.05);
    for (int k = 0; k < 5; ++k) {
        double p16 = 0, p50 = 0, p84 = 0, tau = 0;
        ASSERT_TRUE(reply >> p16 >> p50 >> p84 >> tau) << emcee.Output;
        EXPECT_GE(kept * settings.Walkers / tau, 1e4) << k;
        const ParameterSpread spread = parameterSpread(ours->Chain, k, ours->BurnIn);
        const double width = p84 - p16;
        EXPECT_NEAR(spread.P16, p16, 0.1 * width) << ours->Parameters[std::size_t(k)].Key;
        EXPECT_NEAR(spread.P50, p50, 0.1 * width) << ours->Parameters[std::size_t(k)].Key;
        EXPECT_NEAR(spread.P84, p84, 0.1 * width) << ours->Parameters[std::size_t(k)].Key;
    }
}

double gaussian(Random& random) {
    const double u = 1.0 - random.real(), v = random.real();
    return std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * std::numbers::pi * v);
}

// Synthetic curves whose true parameters are drawn from the prior: the gas and stars of NGC 3198 at
// every other radius, a disk ratio, distance and inclination from their priors, an NFW halo flat in
// V200 and C200, the speeds as the data would give them (deprojected with the table's inclination) with
// Gaussian noise of the data's errors. Over 200 copies each parameter's 68 % interval holds the truth
// 68 % +- 10 % of the time: the sampler, the priors and the coordinates' Jacobian together are right.
TEST(PosteriorPhysicsRun, IntervalsCoverTheTruthOfSyntheticCurves) {
    const SparcEntry& entry = sparcGalaxyNamed("NGC3198");
    const SparcGalaxy& row = entry.Galaxy;
    constexpr int Copies = 200;
    std::vector<std::array<int, 5>> covered(Copies);
    std::atomic<int> next{0};
    auto work = [&] {
        for (int copy = next++; copy < Copies; copy = next++) {
            Random random(Random::streamSeed(2026, std::uint64_t(copy)));
            const double ydisk = 0.5 * std::pow(10.0, 0.1 * gaussian(random));
            double distance = 0, inclination = 0;
            do
                distance = row.DistanceMpc + row.DistanceErrorMpc * gaussian(random);
            while (distance < row.DistanceMpc / 5.0 || distance > row.DistanceMpc * 5.0);
            do
                inclination = row.InclinationDeg + row.InclinationErrorDeg * gaussian(random);
            while (inclination < 5.0 || inclination > 90.0);
            const std::array<double, 2> halo{10.0 + 490.0 * random.real(), 1.0 + 999.0 * random.real()};
            const std::array<double, 5> truth{ydisk, distance, inclination, halo[0], halo[1]};

            ObservedCurve curve;
            curve.HasErrors = curve.HasVisibleMatter = true;
            curve.DistanceMpc = row.DistanceMpc;
            const GalaxyModel model{publishedHaloProfile("nfw"), halo, std::nullopt, MondA0, ydisk, 0.7,
                                    distance / row.DistanceMpc};
            const double deprojection = std::sin(inclination * std::numbers::pi / 180.0) /
                                        std::sin(row.InclinationDeg * std::numbers::pi / 180.0);
            for (std::size_t k = 0; k < entry.Curve.Points.size(); k += 2) {
                const ObservedPoint& p = entry.Curve.Points[k];
                const VisibleComponents& c = entry.Curve.Components[k];
                const GalaxyModelPoint point{p.RadiusKpc, c.Gas * std::fabs(c.Gas),
                                             c.Disk * std::fabs(c.Disk), 0.0};
                const double v = std::sqrt(std::max(galaxyModelTerms(model, point).total(), 0.0));
                curve.Points.push_back({p.RadiusKpc, v / deprojection + p.Error * gaussian(random), p.Error});
                curve.Components.push_back({c.Gas, c.Disk, 0.0});
            }
            PosteriorSettings settings;
            settings.Steps = 2500;
            settings.Seed = std::uint64_t(copy);
            const std::optional<PosteriorResult> result =
                samplePosterior(nfwWithPublishedPriors(curve, row), settings);
            for (int k = 0; k < 5; ++k) {
                const PosteriorParameter& p = result->Parameters[std::size_t(k)];
                covered[std::size_t(copy)][std::size_t(k)] =
                    p.P16 <= truth[std::size_t(k)] && truth[std::size_t(k)] <= p.P84;
            }
        }
    };
    std::thread helper(work);
    work();
    helper.join();
    const char* names[] = {"ydisk", "distance", "inclination", "V200", "C200"};
    for (int k = 0; k < 5; ++k) {
        int inside = 0;
        for (const auto& c : covered)
            inside += c[std::size_t(k)];
        const double fraction = double(inside) / Copies;
        EXPECT_NEAR(fraction, 0.68, 0.10) << names[k];
        std::cout << names[k] << ": " << inside << " of " << Copies << " intervals hold the truth\n";
    }
}

} // namespace
