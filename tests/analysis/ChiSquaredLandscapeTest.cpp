#include "analysis/GalaxyFit.h"
#include "analysis/SparcCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

const SparcEntry& ngc3198() {
    const SparcEntry* entry = findSparcGalaxy("NGC3198");
    if (!entry)
        throw std::runtime_error("NGC3198 missing");
    return *entry;
}

GalaxyFitRequest isothermalFit(std::vector<std::string> free) {
    const SparcEntry& entry = ngc3198();
    return {&entry.Curve, entry.Galaxy, &isothermalProfile(), std::move(free), true, {}, std::nullopt};
}

FittedParameter fittedCopy(const GalaxyFitResult& fit, const std::string& key) {
    for (const FittedParameter& p : fit.Parameters)
        if (p.Key == key)
            return p;
    throw std::runtime_error("no " + key);
}

// NGC 3198 itself, with priors: the map's lowest point lies next to the best fit, and nowhere lies
// below it.
TEST(ChiSquaredLandscape, ItsMinimumIsTheFit) {
    const GalaxyFitRequest fit = isothermalFit({"ydisk", "rho0_msun_pc3", "rc_kpc"});
    const GalaxyFitResult best = fitGalaxy(fit);
    const double rho = fittedCopy(best, "rho0_msun_pc3").Value, rc = fittedCopy(best, "rc_kpc").Value;
    for (bool profiled : {false, true}) {
        LandscapeRequest request{fit,      "rho0_msun_pc3", "rc_kpc", rho / 1.5, rho * 1.5,
                                 rc / 1.3, rc * 1.3,        41,       31,        profiled};
        const auto map = chiSquaredLandscape(request);
        ASSERT_TRUE(map);
        ASSERT_EQ(map->DeltaChiSquared.size(), 41u * 31u);
        const auto lowest = std::min_element(map->DeltaChiSquared.begin(), map->DeltaChiSquared.end());
        EXPECT_GT(*lowest, -1e-6) << profiled;
        EXPECT_LT(*lowest, 0.3) << profiled; // the grid is fine enough to come close
        // Within a few grid steps of the fit (log-spaced: steps of 2.25^(1/40) and 1.69^(1/30)); along
        // the narrow valley where density and core trade, the nearest grid point need not be the lowest.
        const std::size_t at = lowest - map->DeltaChiSquared.begin();
        EXPECT_EQ(map->BestX, rho);
        EXPECT_LT(std::fabs(std::log(map->X[at % 41] / rho)), 3 * std::log(2.25) / 40) << profiled;
        EXPECT_LT(std::fabs(std::log(map->Y[at / 41] / rc)), 3 * std::log(1.69) / 30) << profiled;
        EXPECT_TRUE(map->X.front() < map->X.back() && map->Y.front() < map->Y.back());
    }
}

// Along one parameter, profiling the other gives Delta chi^2 = 1 at one sigma of the covariance where
// chi^2 is close to a parabola: a curve made by a known halo, with NGC 3198's radii and 2 km/s errors.
TEST(ChiSquaredLandscape, ProfileAtOneSigmaRisesByOne) {
    const SparcEntry& entry = ngc3198();
    ObservedCurve curve = entry.Curve;
    for (std::size_t k = 0; k < curve.Points.size(); ++k) {
        const VisibleComponents& c = curve.Components[k];
        const double visible = c.Gas * std::fabs(c.Gas) + 0.5 * c.Disk * std::fabs(c.Disk);
        const std::vector<double> halo{0.03, 4.0};
        curve.Points[k].Speed =
            std::sqrt(visible + isothermalProfile().speedSquared(curve.Points[k].RadiusKpc, halo));
        curve.Points[k].Error = 2.0;
    }
    const GalaxyFitRequest fit{&curve, entry.Galaxy, &isothermalProfile(), {"rho0_msun_pc3", "rc_kpc"},
                               false,  {},           std::nullopt};
    const FittedParameter rc = fittedCopy(fitGalaxy(fit), "rc_kpc");
    LandscapeRequest request{
        fit,  "rc_kpc", "rho0_msun_pc3", rc.Value - rc.Error, rc.Value + rc.Error, 0.02, 0.045, 3,
        2001, false};
    const auto map = chiSquaredLandscape(request);
    ASSERT_TRUE(map);
    for (int column : {0, 2}) {
        double lowest = 1e300;
        for (int row = 0; row < 2001; ++row)
            lowest = std::min(lowest, map->DeltaChiSquared[row * 3 + column]);
        EXPECT_NEAR(lowest, 1.0, 0.05) << column;
    }
}

TEST(ChiSquaredLandscape, CanBeStoppedAndRefusesHeldParameters) {
    LandscapeRequest request{isothermalFit({"rho0_msun_pc3", "rc_kpc"}),
                             "rho0_msun_pc3",
                             "rc_kpc",
                             0.01,
                             0.2,
                             1.0,
                             6.0,
                             10,
                             10,
                             true};
    int rows = 0;
    EXPECT_FALSE(chiSquaredLandscape(request, [&](int done, int total) {
        rows = done;
        EXPECT_EQ(total, 10);
        return done < 3;
    }));
    // Two threads map rows: the one that finishes a row while the other stops may report it first.
    EXPECT_GE(rows, 3);
    EXPECT_LE(rows, 4);
    request.KeyY = "ydisk"; // held in this fit
    EXPECT_THROW(chiSquaredLandscape(request), std::invalid_argument);
    request.KeyY = "rho0_msun_pc3";
    EXPECT_THROW(chiSquaredLandscape(request), std::invalid_argument);
}

} // namespace
