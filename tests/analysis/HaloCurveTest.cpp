#include "analysis/RotationModel.h"
#include "analysis/TheoryCurve.h"
#include "model/PseudoIsothermalHalo.h"
#include "model/Units.h"
#include "reference/SliderSpeeds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

// 4 pi G rho_h r_c^2 in (km/s)^2, written out from the model's constants.
double asymptoteOf(const HaloParameters& halo) {
    const double parsec = units::Parsec;
    const double density =
        halo.CentralDensity * static_cast<double>(units::SolarMassLong) / (parsec * parsec * parsec);
    const double core = halo.CoreRadius * units::Kiloparsec;
    return 4 * std::numbers::pi * units::GravitationalConstant * density * core * core / 1e6;
}

TEST(HaloCurve, RisesFromZeroAtTheCentreLikeASolidBody) {
    for (const HaloParameters halo :
         {HaloParameters{0.05, 3.0}, HaloParameters{0.004, 6.5}, HaloParameters{0.12, 1.5}}) {
        EXPECT_EQ(haloSpeedSquared(0.0, halo), 0.0);
        // Inside the core the density is nearly constant, so v^2 = (4 pi G rho_h / 3) r^2.
        for (double x : {1e-6, 1e-4, 1e-3}) {
            const double r = x * halo.CoreRadius;
            EXPECT_NEAR(haloSpeedSquared(r, halo) / (asymptoteOf(halo) * x * x / 3.0), 1.0, 1e-5) << x;
        }
    }
}

TEST(HaloCurve, TendsToTheFlatSpeedFarOut) {
    const HaloParameters halo{0.05, 3.0};
    const double flat = asymptoteOf(halo);
    // 1 - (r_c / r) arctan(r / r_c) approaches 1 like 1 - pi r_c / (2 r) + (r_c / r)^2.
    for (double x : {1e2, 1e4, 1e6}) {
        const double v2 = haloSpeedSquared(x * halo.CoreRadius, halo);
        EXPECT_NEAR(v2 / flat, 1.0 - std::numbers::pi / (2 * x) + 1.0 / (x * x),
                    std::max(1.0 / (x * x * x), 1e-14))
            << x;
        EXPECT_LT(v2, flat);
    }
}

// By hand: rho_h = 0.05 solar masses per pc^3 = 3.40337e-21 kg/m^3, r_c = 3 kpc, so
// 4 pi G rho_h r_c^2 = 24461.046 (km/s)^2, and at r = r_c the bracket is 1 - pi/4: v = 72.4526 km/s.
TEST(HaloCurve, MatchesAHandComputedPoint) {
    const HaloParameters halo{0.05, 3.0};
    EXPECT_NEAR(std::sqrt(haloSpeedSquared(3.0, halo)), 72.452642, 1e-5);
    EXPECT_NEAR(haloSpeedSquared(6.0, halo), 10920.0381, 1e-3);
    // The fit's slider form is the same curve: 0.05 lies 130 steps of 1/100 decade below 1.
    EXPECT_NEAR(haloSpeedSquaredAt(3.0, 300 + 100 * std::log10(0.05), 30), haloSpeedSquared(3.0, halo),
                1e-12 * haloSpeedSquared(3.0, halo));
    EXPECT_DOUBLE_EQ(haloParametersAt(FitHaloSliders::DensityMin, 1).CentralDensity, 1e-3);
    EXPECT_DOUBLE_EQ(haloParametersAt(FitHaloSliders::DensityMax, 1).CentralDensity, 10.0);
}

TEST(HaloCurve, SolarMassesPerCubicParsecInKilogramsPerCubicMetre) {
    // The model's sun (2e30 kg) and parsec (3.08577e16 m).
    EXPECT_NEAR(kilogramsPerCubicMetre(1.0), 6.8067427615e-20, 1e-29);
    EXPECT_EQ(kilogramsPerCubicMetre(0.0), 0.0);
    EXPECT_DOUBLE_EQ(kilogramsPerCubicMetre(0.047), 0.047 * kilogramsPerCubicMetre(1.0));
    // The astronomers' value with the IAU sun and parsec is 6.770e-20: the model's rounding costs 0.5 %.
    EXPECT_NEAR(kilogramsPerCubicMetre(1.0) / 6.770e-20, 1.0, 0.006);
}

// The exponential disk for continuous slider positions is the theory curve's formula: at the start
// positions its greatest speed, about 77.4 km/s, lies near 95 x 80 pc (2.2 a_D).
TEST(DiskCurve, PeaksWhereTheTheoryCurvePeaks) {
    EXPECT_DOUBLE_EQ(diskScaleLengthKpc(200), 3.52);
    EXPECT_DOUBLE_EQ(diskSurfaceDensity(34), 0.34);
    double best = 0, bestRadius = 0;
    for (double r = 0.08; r < 20; r += 0.08) {
        const double v = std::sqrt(diskSpeedSquared(r, 200, 34));
        if (v > best)
            best = v, bestRadius = r;
    }
    EXPECT_NEAR(best, 77.4, 0.05);
    EXPECT_NEAR(bestRadius, 95 * 0.08, 0.5);
    EXPECT_EQ(diskSpeedSquared(0.0, 200, 34), 0.0);
    EXPECT_LT(diskSpeedSquared(5.0, 200, -10), 0.0) << "a negative density has no speed";
    // Far out the disk falls like a point mass: v^2 r tends to G M = 2 pi G Sigma0 a_D^2.
    const double a = diskScaleLengthKpc(200) * units::Kiloparsec;
    const double pointMass =
        2 * std::numbers::pi * units::GravitationalConstant * 0.34 * a * a / 1e6; // (km/s)^2 m
    for (double r : {200.0, 2000.0, 20000.0})
        EXPECT_NEAR(diskSpeedSquared(r, 200, 34) * r * units::Kiloparsec / pointMass, 1.0, 3e-3 * 200 / r)
            << r;
}

// The disk for continuous positions (used by the fit) and the disk sampled as the theory curve draws it
// (integer positions, 64-bit significand) are one curve.
TEST(DiskCurve, ContinuousFormMatchesTheDrawnSamples) {
    for (const auto& [scrollBar5, scrollBar6] : {std::pair{0, 600}, std::pair{200, 34}, std::pair{500, 1}}) {
        const ExponentialDisk samples(scrollBar5, scrollBar6);
        for (int step : {1, 10, 95, 300, 560}) {
            const double r = theoryCurveRadiusMetres(step) / units::Kiloparsec;
            const double drawn =
                static_cast<double>(samples.drawnSpeedSquared(theoryCurveRadiusMetres(step))) / 1e6;
            EXPECT_NEAR(diskSpeedSquared(r, scrollBar5, scrollBar6), drawn, 1e-11 * drawn) << step;
        }
    }
}

} // namespace
