#include "analysis/RadialAcceleration.h"
#include "reference/SparcLookup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

// McGaugh, Lelli & Schombert 2016 (PRL 117, 201101): 2,693 points in 153 galaxies, scatter 0.13 dex,
// g_dagger = 1.20 +- 0.02 (stat) +- 0.24 (syst) 1e-10 m/s^2 from a fit with the full error treatment.
TEST(RadialAcceleration, TheSparcSampleMatchesThePublishedOne) {
    const auto& sample = sparcCatalogue();
    int passing = 0;
    for (const SparcEntry& e : sample)
        passing += e.Galaxy.Quality <= 2 && e.Galaxy.InclinationDeg >= 30.0;
    EXPECT_EQ(passing, 153);
    const std::vector<AccelerationPoint> points = sparcAccelerationPoints(sample);
    EXPECT_NEAR(points.size(), 2693.0, 0.01 * 2693) << points.size();
    for (const AccelerationPoint& p : points) {
        ASSERT_GT(p.Baryonic, 0.0) << p.Galaxy;
        ASSERT_GT(p.ObservedError, 0.0) << p.Galaxy;
        ASSERT_LT(p.Observed, 1e-8) << p.Galaxy;
        ASSERT_GT(p.Observed, 1e-13) << p.Galaxy;
    }
}

// NGC 3198's tenth row, worked out from the file's numbers: g_obs = V^2 / r and g_bar = V_bar^2 / r in
// m/s^2, and their errors.
TEST(RadialAcceleration, PointsAreSpeedSquaredOverRadiusWithPropagatedErrors) {
    const std::vector<AccelerationPoint> points = sparcAccelerationPoints(sparcCatalogue());
    const SparcEntry* n3198 = findSparcGalaxy("NGC3198");
    ASSERT_NE(n3198, nullptr);
    const ObservedPoint& row = n3198->Curve.Points[9];
    const VisibleComponents& c = n3198->Curve.Components[9];
    const AccelerationPoint* found = nullptr;
    for (const AccelerationPoint& p : points)
        if (p.Galaxy == "NGC3198" && p.RadiusKpc == row.RadiusKpc)
            found = &p;
    ASSERT_NE(found, nullptr);
    const double kpc = 3.0857e19;
    EXPECT_NEAR(found->Observed / (row.Speed * row.Speed * 1e6 / (row.RadiusKpc * kpc)), 1.0, 1e-12);
    const double vbar2 = c.Gas * std::fabs(c.Gas) + 0.5 * c.Disk * std::fabs(c.Disk);
    EXPECT_NEAR(found->Baryonic / (vbar2 * 1e6 / (row.RadiusKpc * kpc)), 1.0, 1e-12);
    // i = 73 +- 3 deg, D = 13.8 +- 1.4 Mpc.
    const double i = 73.0 * M_PI / 180, di = 3.0 * M_PI / 180;
    const double relative = std::sqrt(std::pow(2 * row.Error / row.Speed, 2) +
                                      std::pow(2 * di / std::tan(i), 2) + std::pow(1.4 / 13.8, 2));
    EXPECT_NEAR(found->ObservedError / found->Observed, relative, 1e-12);
    EXPECT_NEAR(found->BaryonicError,
                0.5 * c.Disk * c.Disk * 1e6 / (row.RadiusKpc * kpc) * 0.1 * std::log(10.0),
                1e-12 * found->Baryonic);
}

// The fitted g_dagger against an independent minimisation of the same sum of squares: a golden-section
// search over log10 g_dagger.
TEST(RadialAcceleration, FittedScaleIsTheLeastSquaresMinimum) {
    const std::vector<AccelerationPoint> points = sparcAccelerationPoints(sparcCatalogue());
    auto squares = [&](double logG) {
        double sum = 0.0;
        for (const AccelerationPoint& p : points) {
            const double d =
                std::log10(p.Observed) - std::log10(relationObserved(p.Baryonic, std::pow(10.0, logG)));
            sum += d * d;
        }
        return sum;
    };
    double a = -11.0, b = -9.0;
    const double golden = (std::sqrt(5.0) - 1) / 2;
    while (b - a > 1e-9) {
        const double c = b - golden * (b - a), d = a + golden * (b - a);
        if (squares(c) < squares(d))
            b = d;
        else
            a = c;
    }
    const double independent = std::pow(10.0, (a + b) / 2);
    const RelationFit fit = fitRelation(points);
    EXPECT_NEAR(fit.GDagger, independent, 0.05e-10);
    EXPECT_NEAR(fit.GDagger, independent, 1e-4 * independent); // the same minimum, to the fit's tolerance
    // Within the published systematic range, and the scatter near the published 0.13 dex.
    EXPECT_NEAR(fit.GDagger, 1.2e-10, 0.24e-10);
    EXPECT_NEAR(fit.ScatterDex, 0.13, 0.02);
    EXPECT_GT(fit.GDaggerError, 0.0);
    EXPECT_LT(fit.GDaggerError, 0.1e-10);
    EXPECT_EQ(fit.Points, static_cast<int>(points.size()));
}

} // namespace
