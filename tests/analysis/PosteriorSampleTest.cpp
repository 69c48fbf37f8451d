/*
 * Checks the posterior density and the sampler for rotation-curve fits of single catalogue
 * galaxies. A helper turns a galaxy and a model key into a fit request, which goes both to the
 * least-squares fit and to the posterior. The density tests take the best fit as their starting
 * point, translate it into the posterior's coordinates and compare values there. The chain tests
 * then check repeatability, stopping through the callback, and the rule for how long a chain
 * grows. Requests hold a pointer to the catalogue entry's curve, so the entry must outlive them.
 */
#include "analysis/PosteriorSample.h"
#include "analysis/GalaxyPosterior.h"
#include "analysis/HaloProfile.h"
#include "analysis/SparcCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

// An unknown name throws, so a mistyped galaxy ends the test instead of giving a null reference.
// The result refers into the catalogue and is not a copy.
const SparcEntry& posteriorGalaxy(const std::string& name) {
    for (const SparcEntry& e : sparcCatalogue())
        if (e.Galaxy.Name == name)
            return e;
    throw std::invalid_argument("no galaxy " + name);
}

GalaxyFitRequest publishedRequest(const SparcEntry& entry, const std::string& model) {
    // The values are positional and follow the field order of GalaxyFitRequest. The halo stays
    // null here and is set in both branches below.
    GalaxyFitRequest request{
        &entry.Curve, entry.Galaxy, nullptr,     {"ydisk", "distance_mpc", "inclination_deg"},
        true,         {},           std::nullopt};
    if (model == "mond") {
        request.Halo = &noHaloProfile();
        request.Mond = Interpolation::Rar;
    } else {
        // The halo's own parameters come after the three galaxy parameters, so the order of Free
        // differs from the lab case, where they come first.
        request.Halo = publishedHaloProfile(model);
        for (const ProfileParameter& p : request.Halo->parameters())
            request.Free.emplace_back(p.Key);
    }
    // The bulge ratio is freed only if some radius has a bulge speed; otherwise nothing in the
    // curve would depend on it. The break keeps the key from being added twice.
    for (const VisibleComponents& c : entry.Curve.Components)
        if (c.Bulge != 0.0) {
            request.Free.emplace_back("ybul");
            break;
        }
    return request;
}

struct DensityCase {
    const char* Galaxy;
    const char* Model;
    bool Published; // the published halo ranges and priors, else the lab's own without priors
};

void PrintTo(const DensityCase& c, std::ostream* out) {
    *out << c.Galaxy << ' ' << c.Model << (c.Published ? " published" : " lab");
}

class PosteriorDensity : public testing::TestWithParam<DensityCase> {};

// The sampler's density, which works the residuals out once per call and the halo's curve in one go,
// equals the one written out through the fit's own residuals; outside a range it is -infinity.
TEST_P(PosteriorDensity, EqualsTheFitsOwnResidualsAndEndsAtTheRanges) {
    const DensityCase c = GetParam();
    const SparcEntry& entry = posteriorGalaxy(c.Galaxy);
    GalaxyFitRequest request = publishedRequest(entry, c.Model);
    // The lab case frees only the halo's parameters and ydisk, leaving distance and inclination
    // fixed, and takes the halo from the other lookup.
    if (!c.Published) {
        request.WithPriors = false;
        request.Halo = haloProfileByKey(c.Model);
        request.Free.clear();
        for (const ProfileParameter& p : request.Halo->parameters())
            request.Free.emplace_back(p.Key);
        request.Free.emplace_back("ydisk");
    }
    const GalaxyPosterior posterior(request);
    const GalaxyFitResult best = fitGalaxy(request);
    std::vector<double> x;
    // x.size() before the push is the index of the next coordinate, so the fit's free parameters
    // must come in the same order as the posterior's dimensions. The assertion below checks only
    // their number.
    for (const FittedParameter& p : best.Parameters)
        if (p.Free)
            x.push_back(posterior.coordinateOf(int(x.size()), p.Value));
    ASSERT_EQ(int(x.size()), posterior.dimensions());
    // A shift is a fraction of each coordinate's range: with a range from 0 to 2, -0.03 moves the
    // point by -0.06. Clamping keeps a best fit near a bound inside, where the density must be
    // finite.
    for (double shift : {0.0, 0.01, -0.03}) {
        std::vector<double> moved = x;
        for (std::size_t k = 0; k < moved.size(); ++k)
            moved[k] = std::clamp(
                moved[k] + shift * (posterior.upperCoordinate(int(k)) - posterior.lowerCoordinate(int(k))),
                posterior.lowerCoordinate(int(k)), posterior.upperCoordinate(int(k)));
        const double fast = posterior.logDensity(moved), plain = posterior.logDensityThroughResiduals(moved);
        ASSERT_TRUE(std::isfinite(fast));
        EXPECT_NEAR(fast, plain, 1e-10 * std::fabs(plain) + 1e-10) << shift;
    }
    // At the best fit the density is -chi^2/2 plus the coordinates' Jacobian.
    double jacobian = 0.0;
    for (int k = 0; k < posterior.dimensions(); ++k) {
        const std::string& key = posterior.keys()[std::size_t(k)];
        const bool ratioUnderPrior = request.WithPriors && (key == "ydisk" || key == "ybul");
        // Sampling in the logarithm of a value v brings a factor proportional to v into the
        // density, hence ln v here. With priors on, ydisk and ybul are expected to carry no such
        // term.
        if (posterior.logarithmic(k) && !ratioUnderPrior)
            jacobian += std::log(posterior.valueOf(k, x[std::size_t(k)]));
    }
    EXPECT_NEAR(posterior.logDensity(x), -0.5 * (best.ChiSquaredData + best.ChiSquaredPrior) + jacobian,
                1e-8 * (best.ChiSquaredData + best.ChiSquaredPrior));
    std::vector<double> outside = x;
    outside.back() = posterior.upperCoordinate(posterior.dimensions() - 1) + 1e-9;
    EXPECT_EQ(posterior.logDensity(outside), -std::numeric_limits<double>::infinity());
    // NaN compares false with both bounds, so a range check that only looks for values below or
    // above them would let it through.
    outside.back() = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(posterior.logDensity(outside), -std::numeric_limits<double>::infinity());
}

INSTANTIATE_TEST_SUITE_P(
    Models, PosteriorDensity,
    testing::Values(DensityCase{"NGC3198", "nfw", true}, DensityCase{"NGC3198", "iso", true},
                    DensityCase{"NGC2841", "burkert", true}, DensityCase{"DDO154", "einasto", true},
                    DensityCase{"NGC2403", "mond", true}, DensityCase{"DDO154", "iso", false},
                    DensityCase{"NGC6503", "nfw", false}),
    [](const testing::TestParamInfo<DensityCase>& info) {
        // GoogleTest needs unique names made of letters, digits and underscores; the suffix keeps
        // a galaxy and model apart if both variants are listed.
        return std::string(info.param.Galaxy) + "_" + info.param.Model +
               (info.param.Published ? "_published" : "_lab");
    });

// Setting Steps fixes the chain's length, so these runs do not grow by the autocorrelation rule.
PosteriorSettings shortChain(std::uint64_t seed) {
    PosteriorSettings settings;
    settings.Steps = 300;
    settings.Seed = seed;
    return settings;
}

// A seed gives one chain bit for bit; another seed another; a stop ends the run with nothing.
TEST(PosteriorSample, ASeedGivesOneChainAndAStopGivesNone) {
    const GalaxyFitRequest request = publishedRequest(posteriorGalaxy("DDO154"), "nfw");
    const std::optional<PosteriorResult> a = samplePosterior(request, shortChain(3));
    const std::optional<PosteriorResult> b = samplePosterior(request, shortChain(3));
    const std::optional<PosteriorResult> other = samplePosterior(request, shortChain(4));
    ASSERT_TRUE(a && b && other);
    EXPECT_EQ(a->Chain.Steps, 300);
    EXPECT_EQ(a->Chain.Points, b->Chain.Points);
    EXPECT_NE(a->Chain.Points, other->Chain.Points);
    // Wide limits that catch a chain that hardly moves or one that accepts almost every proposal.
    EXPECT_GT(a->Acceptance, 0.1);
    EXPECT_LT(a->Acceptance, 0.9);
    for (const PosteriorParameter& p : a->Parameters) {
        EXPECT_LE(p.P16, p.Median) << p.Key;
        EXPECT_LE(p.Median, p.P84) << p.Key;
    }
    int calls = 0;
    // The callback returns whether to go on. Fifty calls mean that done starts at 1 and rises by
    // one: calls 1 to 49 return true, and the call with done = 50 ends the run.
    const auto stopped = samplePosterior(request, shortChain(3), [&](int done, int total) {
        ++calls;
        EXPECT_EQ(total, 300);
        return done < 50;
    });
    EXPECT_FALSE(stopped);
    EXPECT_EQ(calls, 50);
}

// Without a fixed length the chain grows until it is 50 autocorrelation times long after its burn-in,
// or stops at the cap and says so.
TEST(PosteriorSample, GrowsUntilLongEnoughOrSaysItIsNot) {
    const GalaxyFitRequest request = publishedRequest(posteriorGalaxy("NGC3198"), "nfw");
    PosteriorSettings settings;
    settings.Seed = 9;
    const std::optional<PosteriorResult> grown = samplePosterior(request, settings);
    ASSERT_TRUE(grown);
    EXPECT_TRUE(grown->ChainLongEnough);
    // With an autocorrelation time of 40 steps, at least 2000 steps must remain after the burn-in,
    // and the burn-in itself must lie between 160 and 240.
    EXPECT_GE(grown->Chain.Steps - grown->BurnIn, 50.0 * grown->AutocorrelationSteps);
    // Five autocorrelation times (as estimated on the chain's second half) are left out.
    EXPECT_LE(grown->BurnIn, grown->Chain.Steps / 2);
    EXPECT_NEAR(grown->BurnIn, 5.0 * grown->AutocorrelationSteps, 1.0 * grown->AutocorrelationSteps);
    // The cap is a limit, not a stop: the run still returns a result, with exactly 1000 steps and
    // the flag cleared.
    settings.MaxSteps = 1000;
    const std::optional<PosteriorResult> capped = samplePosterior(request, settings);
    ASSERT_TRUE(capped);
    EXPECT_EQ(capped->Chain.Steps, 1000);
    EXPECT_FALSE(capped->ChainLongEnough);
}

} // namespace
