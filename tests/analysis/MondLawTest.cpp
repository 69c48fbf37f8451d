#include "analysis/MondLaw.h"
#include "analysis/GalaxyFit.h"
#include "analysis/SparcCatalogue.h"
#include "reference/SparcLookup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

namespace {

TEST(MondLaw, InterpolatingFunctionsAtHandPointsAndLimits) {
    // At y = 1: 1/(1 - 1/e), 1/2 + sqrt(5/4), sqrt(1/2 + sqrt(5/4)).
    EXPECT_NEAR(mondNu(1.0, Interpolation::Rar), 1.5819767068693265, 1e-14);
    EXPECT_NEAR(mondNu(1.0, Interpolation::Simple), 1.6180339887498949, 1e-14);
    EXPECT_NEAR(mondNu(1.0, Interpolation::Standard), 1.2720196495140689, 1e-14);
    for (Interpolation f : {Interpolation::Rar, Interpolation::Simple, Interpolation::Standard}) {
        EXPECT_NEAR(mondNu(1e8, f), 1.0, 1e-4);                    // Newton where the pull is strong
        EXPECT_NEAR(mondNu(1e-8, f) * std::sqrt(1e-8), 1.0, 1e-3); // deep MOND: g = sqrt(g_N a0)
        for (double y : {1e-3, 0.3, 1.0, 7.0, 30.0}) {
            const double h = 1e-6 * y;
            EXPECT_NEAR(mondNuSlope(y, f), (mondNu(y + h, f) - mondNu(y - h, f)) / (2 * h),
                        1e-6 * std::fabs(mondNuSlope(y, f)))
                << y;
        }
    }
    EXPECT_EQ(interpolationByKey("simple"), Interpolation::Simple);
    EXPECT_FALSE(interpolationByKey("newton"));
}

TEST(MondLaw, SpeedFromTheVisiblePull) {
    // V_bar = 100 km/s at 10 kpc: g_N = 1000 (km/s)^2/kpc = 3.2408e-11 m/s^2, y = 0.27007 with a0 1.2e-10.
    const double y = 1000.0 / 3.0857e19 * 1e6 / 1.2e-10;
    EXPECT_NEAR(mondSpeedSquared(1e4, 10.0, 1.2e-10, Interpolation::Rar), 1e4 * mondNu(y, Interpolation::Rar),
                1e-6);
    // No inward pull, nothing to transform.
    EXPECT_EQ(mondSpeedSquared(-25.0, 3.0, 1.2e-10, Interpolation::Rar), -25.0);
    EXPECT_EQ(mondSpeedSquared(0.0, 3.0, 1.2e-10, Interpolation::Simple), 0.0);
    const MondTransform none = mondTransform(-25.0, 3.0, 1.2e-10, Interpolation::Rar);
    EXPECT_EQ(none.SpeedSquared, -25.0);
    EXPECT_EQ(none.PerVisible, 1.0);
    EXPECT_EQ(none.PerRadius, 0.0);
    EXPECT_EQ(none.PerA0, 0.0);
}

// The transform a fit uses is the law itself, and its slopes in V_bar^2, r and a0 are those of the law.
TEST(MondLaw, TransformSlopesMatchCentralDifferences) {
    for (Interpolation f : {Interpolation::Rar, Interpolation::Simple, Interpolation::Standard})
        for (const auto& [visible, r, a0] : {std::tuple{1e4, 10.0, 1.2e-10}, std::tuple{400.0, 0.5, 3e-11},
                                             std::tuple{2.5e4, 40.0, 8e-10}}) {
            SCOPED_TRACE(testing::Message() << int(f) << ": " << visible << ", " << r << ", " << a0);
            const MondTransform t = mondTransform(visible, r, a0, f);
            EXPECT_EQ(t.SpeedSquared, mondSpeedSquared(visible, r, a0, f));
            const auto central = [](auto&& law, double x) {
                const double h = 1e-5 * x;
                return (law(x + h) - law(x - h)) / (2 * h);
            };
            const double perVisible =
                central([&](double u) { return mondSpeedSquared(u, r, a0, f); }, visible);
            const double perRadius =
                central([&](double x) { return mondSpeedSquared(visible, x, a0, f); }, r);
            const double perA0 = central([&](double x) { return mondSpeedSquared(visible, r, x, f); }, a0);
            EXPECT_NEAR(t.PerVisible, perVisible, 1e-7 * std::fabs(perVisible));
            EXPECT_NEAR(t.PerRadius, perRadius, 1e-7 * std::fabs(perRadius));
            EXPECT_NEAR(t.PerA0, perA0, 1e-7 * std::fabs(perA0));
        }
}

// A curve made by MOND from NGC 3198's visible matter, fitted back: a0 and the disk ratio.
TEST(MondLaw, FitRecoversAccelerationScaleAndDiskRatio) {
    const SparcEntry* source = findSparcGalaxy("NGC3198");
    ASSERT_NE(source, nullptr);
    for (const auto& [a0, disk, free] :
         {std::tuple{1.5e-10, 0.5, std::string("a0_ms2")}, std::tuple{1.2e-10, 0.8, std::string("ydisk")}}) {
        ObservedCurve curve = source->Curve;
        for (std::size_t k = 0; k < curve.Points.size(); ++k) {
            const VisibleComponents& c = curve.Components[k];
            const double visible = c.Gas * std::fabs(c.Gas) + disk * c.Disk * std::fabs(c.Disk);
            curve.Points[k].Speed =
                std::sqrt(mondSpeedSquared(visible, curve.Points[k].RadiusKpc, a0, Interpolation::Rar));
        }
        GalaxyFitRequest request{&curve, source->Galaxy, &noHaloProfile(), {free}, false, {}, std::nullopt};
        request.Mond = Interpolation::Rar;
        const GalaxyFitResult result = fitGalaxy(request);
        EXPECT_LT(result.ChiSquaredData, 1e-8) << free;
        const double expected = free == "a0_ms2" ? a0 : disk;
        for (const FittedParameter& p : result.Parameters)
            if (p.Key == free) {
                EXPECT_NEAR(p.Value / expected, 1.0, 1e-5) << free;
            }
    }
    GalaxyFitRequest withHalo{&source->Curve, source->Galaxy, &isothermalProfile(), {"rc_kpc"}, false, {},
                              std::nullopt};
    withHalo.Mond = Interpolation::Simple;
    EXPECT_THROW(fitGalaxy(withHalo), std::invalid_argument);
}

// Where the gas pulls outward more than anything pulls inward, V_bar^2 < 0 and there is no Newtonian pull
// to transform: the fit keeps g = g_N there (a speed of 0), for every interpolating function and with the
// priors on; elsewhere the curve is MOND's.
TEST(MondLaw, FitLeavesPointsWithoutAnInwardPullAsNewtonSays) {
    const SparcEntry* source = findSparcGalaxy("NGC3198");
    ASSERT_NE(source, nullptr);
    ObservedCurve curve = source->Curve;
    for (std::size_t k : {0u, 1u})
        curve.Components[k] = {-20.0, 0.0, 0.0};
    for (Interpolation f : {Interpolation::Rar, Interpolation::Simple, Interpolation::Standard}) {
        GalaxyFitRequest request{
            &curve, source->Galaxy, &noHaloProfile(), {"ydisk", "distance_mpc", "inclination_deg"}, true, {},
            f};
        const GalaxyFitResult result = fitGalaxy(request);
        ASSERT_EQ(result.ModelSpeed.size(), curve.Points.size());
        EXPECT_EQ(result.ModelSpeed[0], 0.0);
        EXPECT_EQ(result.ModelSpeed[1], 0.0);
        EXPECT_TRUE(std::isfinite(result.ChiSquaredData));
        double ratio = 0, distance = 0;
        for (const FittedParameter& p : result.Parameters) {
            ratio = p.Key == "ydisk" ? p.Value : ratio;
            distance = p.Key == "distance_mpc" ? p.Value : distance;
        }
        // A point further out: MOND's speed from the fitted disk ratio, at the fitted distance.
        const std::size_t k = curve.Points.size() / 2;
        const VisibleComponents& c = curve.Components[k];
        const double scale = distance / source->Galaxy.DistanceMpc;
        const double visible = (c.Gas * std::fabs(c.Gas) + ratio * c.Disk * std::fabs(c.Disk)) * scale;
        EXPECT_NEAR(result.ModelSpeed[k],
                    std::sqrt(mondSpeedSquared(visible, curve.Points[k].RadiusKpc * scale, MondA0, f)), 1e-9);
    }
}

} // namespace
