#include "analysis/RotationFit.h"
#include "analysis/BundledGalaxies.h"
#include "analysis/RotationModel.h"
#include "model/PseudoIsothermalHalo.h"
#include "reference/SliderSpeeds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct SyntheticCase {
    std::string Name;
    bool Disk;        // the model disk is the visible part and is fitted
    bool Halo;        // the halo is on
    FitSliders Truth; // the positions the data are made from
    // How many steps each fitted slider may miss with noisy data (-1: not checked, the data leave it
    // open). Set to about 1.5 times the largest miss over 30 seeds, found once by hand.
    FitSliders NoisyTolerance{-1, -1, -1, -1};
};

// A made-up visible part for the cases with V_bar: a gas-and-stars curve rising to about 90 km/s.
double madeUpVisibleSquared(double r) {
    return 8100.0 * (1.0 - std::exp(-r / 2.5)) * (1.0 - std::exp(-r / 2.5)) * std::exp(-r / 40.0);
}

// Points every 0.7 kpc out to 35 kpc, speeds from the program's own curve functions; with a noise
// level the speeds scatter by that many km/s (fixed seed) and carry it as their error.
FitData syntheticData(const SyntheticCase& c, double noise, unsigned seed = 20240611) {
    FitData data;
    std::mt19937 generator(seed);
    std::normal_distribution<double> scatter(0.0, noise > 0 ? noise : 1.0);
    for (double r = 0.7; r <= 35.0; r += 0.7) {
        double visible =
            c.Disk ? diskSpeedSquared(r, c.Truth.ScaleLength5, c.Truth.Density6) : madeUpVisibleSquared(r);
        double total =
            visible + (c.Halo ? haloSpeedSquaredAt(r, c.Truth.HaloDensity, c.Truth.HaloCore) : 0.0);
        double v = std::sqrt(total) + (noise > 0 ? scatter(generator) : 0.0);
        data.RadiusKpc.push_back(r);
        data.Speed.push_back(std::max(v, 0.0));
        if (noise > 0)
            data.Error.push_back(noise);
        if (!c.Disk)
            data.VisibleSpeedSquared.push_back(visible);
    }
    return data;
}

FitRequest requestFor(const SyntheticCase& c, FitData data) {
    FitRequest request;
    request.Data = std::move(data);
    request.FitDisk = c.Disk;
    request.FitHalo = c.Halo;
    return request; // Start: the sliders' start positions, far from every truth below
}

// A disk plus a halo fitted together is degenerate: a heavier disk and a lighter halo give nearly the
// same curve (the "disk-halo degeneracy" of rotation-curve work), so with noise only the curve is
// checked for it, not the positions.
const std::vector<SyntheticCase> SyntheticCases{
    {"DiskOnly", true, false, {320, 150, 160, 30}, {15, 8, -1, -1}},
    {"DiskOnlySmall", true, false, {40, 520, 160, 30}, {10, 40, -1, -1}},
    // Halo densities on the fit's logarithmic scale: 140 is 0.025, 208 is 0.120, 152 is 0.030 solar
    // masses per pc^3.
    {"VisiblePlusHalo", false, true, {200, 34, 140, 38}, {-1, -1, 8, 5}},
    {"VisiblePlusDenseSmallHalo", false, true, {200, 34, 208, 12}, {-1, -1, 14, 3}},
    {"DiskPlusHalo", true, true, {150, 90, 152, 50}},
};

double modelSpeed(const SyntheticCase& c, const FitSliders& s, double r) {
    const double visible = c.Disk ? diskSpeedSquared(r, s.ScaleLength5, s.Density6) : madeUpVisibleSquared(r);
    return std::sqrt(visible + (c.Halo ? haloSpeedSquaredAt(r, s.HaloDensity, s.HaloCore) : 0.0));
}

class SyntheticFit : public testing::TestWithParam<SyntheticCase> {};

TEST_P(SyntheticFit, RecoversTheExactPositionsFromNoiselessData) {
    const SyntheticCase& c = GetParam();
    const FitResult result = fitRotationCurve(requestFor(c, syntheticData(c, 0.0)));
    FitSliders expected = c.Truth;
    if (!c.Disk) // the disk sliders are not part of the model: they stay where they were
        expected.ScaleLength5 = DiskSliders::ScaleLengthStart, expected.Density6 = DiskSliders::DensityStart;
    if (!c.Halo)
        expected.HaloDensity = FitHaloSliders::DensityStart,
        expected.HaloCore = FitHaloSliders::CoreRadiusStart;
    EXPECT_EQ(result.Sliders, expected)
        << "got " << result.Sliders.ScaleLength5 << ", " << result.Sliders.Density6 << ", "
        << result.Sliders.HaloDensity << ", " << result.Sliders.HaloCore;
    EXPECT_LT(result.RmsKmPerS, 1e-6);
    EXPECT_FALSE(result.ChiSquaredPerDegreeOfFreedom.has_value()) << "no errors, no chi^2";
    EXPECT_EQ(result.FreeParameters, (c.Disk ? 2 : 0) + (c.Halo ? 2 : 0));
}

// With 3 km/s of scatter on 50 points the fitted curve follows the true one to well within the scatter
// (its expected error is about 3 sqrt(k / 50) km/s, 1 km/s at most), the well-determined positions
// lie within a few steps, and chi^2 per degree of freedom lies near 1 (its standard deviation for
// 46 degrees of freedom is 0.21).
TEST_P(SyntheticFit, RecoversTheCurveAndThePositionsFromNoisyData) {
    const SyntheticCase& c = GetParam();
    const FitResult result = fitRotationCurve(requestFor(c, syntheticData(c, 3.0)));
    double largestMiss = 0.0;
    for (double r = 0.7; r <= 35.0; r += 0.1)
        largestMiss =
            std::max(largestMiss, std::abs(modelSpeed(c, result.Sliders, r) - modelSpeed(c, c.Truth, r)));
    EXPECT_LT(largestMiss, 2.5) << "km/s";

    const auto within = [](int got, int truth, int steps) {
        return steps < 0 || std::abs(got - truth) <= steps;
    };
    const FitSliders& tolerance = c.NoisyTolerance;
    EXPECT_PRED3(within, result.Sliders.ScaleLength5, c.Truth.ScaleLength5, tolerance.ScaleLength5);
    EXPECT_PRED3(within, result.Sliders.Density6, c.Truth.Density6, tolerance.Density6);
    EXPECT_PRED3(within, result.Sliders.HaloDensity, c.Truth.HaloDensity, tolerance.HaloDensity);
    EXPECT_PRED3(within, result.Sliders.HaloCore, c.Truth.HaloCore, tolerance.HaloCore);
    ASSERT_TRUE(result.ChiSquaredPerDegreeOfFreedom.has_value());
    EXPECT_GT(*result.ChiSquaredPerDegreeOfFreedom, 0.5);
    EXPECT_LT(*result.ChiSquaredPerDegreeOfFreedom, 1.6);
    EXPECT_GT(result.RmsKmPerS, 2.0);
    EXPECT_LT(result.RmsKmPerS, 4.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SyntheticFit, testing::ValuesIn(SyntheticCases),
                         [](const testing::TestParamInfo<SyntheticCase>& info) { return info.param.Name; });

TEST(RotationFit, SamePressOnTheSameDataGivesTheSamePositionsWhereverTheSlidersStood) {
    const SyntheticCase c = SyntheticCases.back();
    FitRequest request = requestFor(c, syntheticData(c, 5.0, 7));
    const FitResult first = fitRotationCurve(request);
    request.Start = first.Sliders; // the second press starts from where the first one left the sliders
    const FitResult second = fitRotationCurve(request);
    request.Start = {0, 600, 150, 70};
    const FitResult third = fitRotationCurve(request);
    EXPECT_EQ(first.Sliders, second.Sliders);
    EXPECT_EQ(first.Sliders, third.Sliders);
    EXPECT_EQ(first.RmsKmPerS, second.RmsKmPerS);
}

TEST(RotationFit, SlidersThatAreNotFittedKeepTheirPositions) {
    SyntheticCase c{"HaloOnFixedDisk", true, true, {250, 80, 130, 40}};
    FitRequest request = requestFor(c, syntheticData(c, 0.0));
    request.FitDisk = false;
    request.Start = {250, 80, 1, 5};
    const FitResult result = fitRotationCurve(request);
    EXPECT_EQ(result.Sliders, c.Truth);
    EXPECT_EQ(result.FreeParameters, 2);
}

// de Blok et al. 2008 (AJ 136, 2648), pseudo-isothermal halo with a fixed stellar disk for NGC 3198:
// r_c = 2.7 +- 0.3 kpc, rho_0 = 47.5 +- 8.0 e-3 solar masses per pc^3. Our visible matter differs
// from theirs (SPARC's 3.6 micron photometry with the ratio 0.5 against their colour-based ratio, and
// SPARC's newer distance), so we accept twice their stated uncertainty: 2.1 .. 3.3 kpc and
// 31.5 .. 63.5 e-3. The slider steps (0.1 kpc, 1e-3) are far finer than that.
TEST(RotationFit, ReproducesThePublishedHaloOfNgc3198) {
    int index = -1;
    for (int i = 0; i < bundledGalaxyCount(); ++i)
        if (bundledGalaxyName(i) == "NGC 3198")
            index = i;
    ASSERT_GE(index, 0);
    FitRequest request;
    request.Data = fitDataFromCurve(bundledGalaxy(index));
    request.FitDisk = false;
    request.FitHalo = true;
    const FitResult result = fitRotationCurve(request);
    const HaloParameters halo = haloParametersAt(result.Sliders.HaloDensity, result.Sliders.HaloCore);
    std::printf(
        "NGC 3198: rho_h = %.3f solar masses per pc^3, r_c = %.1f kpc, rms %.2f km/s, chi2/dof %.2f\n",
        halo.CentralDensity, halo.CoreRadius, result.RmsKmPerS,
        result.ChiSquaredPerDegreeOfFreedom.value_or(-1.0));
    EXPECT_NEAR(halo.CoreRadius, 2.7, 2 * 0.3);
    EXPECT_NEAR(halo.CentralDensity, 47.5e-3, 2 * 8.0e-3);
    ASSERT_TRUE(result.ChiSquaredPerDegreeOfFreedom.has_value());
    EXPECT_LT(*result.ChiSquaredPerDegreeOfFreedom, 3.0) << "a halo fits NGC 3198 well";
}

struct TooFewCase {
    std::string Name;
    int Points;
    bool Disk, Halo;
    bool WithVisible;
    std::string Message;
};

TEST(RotationFit, RefusesWithAGermanMessageWhenThereIsTooLittleToFit) {
    const std::vector<TooFewCase> cases{
        {"one point, disk", 1, true, false, false,
         "Zu wenige Messpunkte für die Anpassung: 1 Punkt, aber 2 freie Parameter."},
        {"three points, disk and halo", 3, true, true, false,
         "Zu wenige Messpunkte für die Anpassung: 3 Punkte, aber 4 freie Parameter."},
        {"no point, halo", 0, false, true, true,
         "Zu wenige Messpunkte für die Anpassung: 0 Punkte, aber 2 freie Parameter."},
        {"visible matter, halo off", 10, true, false, true,
         "Es gibt nichts anzupassen: Die sichtbare Materie ist durch die Messdaten festgelegt, und der Halo "
         "ist "
         "ausgeschaltet."},
    };
    for (const TooFewCase& c : cases) {
        FitRequest request;
        for (int i = 0; i < c.Points; ++i) {
            request.Data.RadiusKpc.push_back(1.0 + i);
            request.Data.Speed.push_back(50.0);
            if (c.WithVisible)
                request.Data.VisibleSpeedSquared.push_back(900.0);
        }
        request.FitDisk = c.Disk;
        request.FitHalo = c.Halo;
        try {
            fitRotationCurve(request);
            ADD_FAILURE() << c.Name << ": no error";
        } catch (const FitError& error) {
            EXPECT_EQ(error.what(), c.Message) << c.Name;
        }
    }
}

TEST(RotationFit, RefusesDataThatAreNotNumbersOrDoNotMatch) {
    const std::vector<FitData> bad{
        {{1, 2, 3}, {10, 20}, {}, {}},
        {{1, 2, 3}, {10, 20, 30}, {1, 1}, {}},
        {{1, 2, 3}, {10, NAN, 30}, {}, {}},
        {{1, -2, 3}, {10, 20, 30}, {}, {}},
        {{1, 2, 3}, {10, 20, 30}, {1, -1, 1}, {}},
        {{1, 2, 3}, {10, 20, 30}, {}, {1, INFINITY, 1}},
    };
    for (std::size_t i = 0; i < bad.size(); ++i) {
        FitRequest request;
        request.Data = bad[i];
        EXPECT_THROW(fitRotationCurve(request), FitError) << "case " << i;
    }
}

// Errors count as given, also below 1 km/s; a point whose error is 0 among points with errors weighs as
// one with the smallest error of the data (here 0.4 km/s), not infinitely, and the result says so.
TEST(RotationFit, ErrorsCountAsGivenAndAZeroErrorAsTheSmallest) {
    const SyntheticCase c = SyntheticCases[2];
    FitData data = syntheticData(c, 3.0);
    data.Speed[10] += 6.0; // off the curve, so that its weight shows
    data.Error[20] = 0.4;
    data.Error[10] = 0.0;
    const FitResult zero = fitRotationCurve(requestFor(c, data));
    data.Error[10] = 0.4;
    const FitResult smallest = fitRotationCurve(requestFor(c, data));
    data.Error[10] = 1.0;
    const FitResult one = fitRotationCurve(requestFor(c, data));
    EXPECT_EQ(zero.Sliders, smallest.Sliders);
    EXPECT_EQ(zero.PointsWithZeroError, 1);
    EXPECT_EQ(smallest.PointsWithZeroError, 0);
    ASSERT_TRUE(zero.ChiSquaredPerDegreeOfFreedom && smallest.ChiSquaredPerDegreeOfFreedom &&
                one.ChiSquaredPerDegreeOfFreedom);
    EXPECT_EQ(*zero.ChiSquaredPerDegreeOfFreedom, *smallest.ChiSquaredPerDegreeOfFreedom);
    EXPECT_GT(*smallest.ChiSquaredPerDegreeOfFreedom, *one.ChiSquaredPerDegreeOfFreedom + 0.5)
        << "0.4 km/s weighs six times what 1 km/s does";
}

// The fit's disk (a table between Bessel evaluations, for speed) is the program's disk curve to within
// 1e-8 of the speed at every radius the diagram shows and far beyond.
TEST(FitObjective, ModelDiskIsTheDiskCurve) {
    FitData data;
    for (double r = 0.01; r < 300.0; r *= 1.013) {
        data.RadiusKpc.push_back(r);
        data.Speed.push_back(0.0);
    }
    for (int scrollBar5 : {0, 137, 200, 500}) {
        const FitObjective objective(data, false, false, FitSliders{scrollBar5, 250, 1, 5});
        ASSERT_EQ(objective.parameterCount(), 0);
        for (int i = 0; i < objective.pointCount(); ++i) {
            const double r = data.RadiusKpc[std::size_t(i)];
            const double expected = std::sqrt(diskSpeedSquared(r, scrollBar5, 250));
            ASSERT_NEAR(objective.modelSpeed(i, nullptr), expected, 1e-8 * expected)
                << scrollBar5 << " at " << r;
        }
    }
}

// The analytic derivatives the solver uses agree with central differences of the residuals, for each set
// of free sliders (the parameter vector holds the free ones only; a halo held on has no slope).
TEST(FitObjective, JacobianMatchesFiniteDifferences) {
    struct Layout {
        SyntheticCase Data;
        bool Disk, Halo;
        std::vector<std::vector<double>> At;
    };
    const SyntheticCase diskAndHalo = SyntheticCases.back(), visibleAndHalo = SyntheticCases[2];
    for (const Layout& layout :
         {Layout{diskAndHalo, true, true, {{120.3, 75.5, 22.2, 31.7}, {3.0, 400.0, 140.0, 6.0}}},
          Layout{diskAndHalo, true, false, {{120.3, 75.5}, {3.0, 400.0}}},
          Layout{visibleAndHalo, false, true, {{22.2, 31.7}, {140.0, 6.0}}}}) {
        SCOPED_TRACE(testing::Message()
                     << layout.Data.Name << ", disk " << layout.Disk << ", halo " << layout.Halo);
        FitData data = syntheticData(layout.Data, 4.0, 3);
        data.RadiusKpc.push_back(0.0); // the centre: speed 0, no slope
        data.Speed.push_back(0.0);
        data.Error.push_back(2.0);
        if (!data.VisibleSpeedSquared.empty())
            data.VisibleSpeedSquared.push_back(0.0);
        const FitObjective objective(data, layout.Disk, layout.Halo, FitSliders{}, true);
        const int n = objective.pointCount(), m = objective.parameterCount();
        ASSERT_EQ(m, (layout.Disk ? 2 : 0) + (layout.Halo ? 2 : 0));
        for (const std::vector<double>& at : layout.At) {
            std::vector<double> residuals(n), jacobian(std::size_t(n * m)), up(n), down(n);
            objective.residualsAndJacobian(at.data(), residuals.data(), jacobian.data());
            for (int j = 0; j < m; ++j) {
                const double h = 1e-4 * std::max(1.0, std::abs(at[j]));
                std::vector<double> p = at;
                p[j] = at[j] + h;
                objective.residuals(p.data(), up.data());
                p[j] = at[j] - h;
                objective.residuals(p.data(), down.data());
                for (int i = 0; i < n; ++i) {
                    const double numeric = (up[i] - down[i]) / (2 * h);
                    EXPECT_NEAR(jacobian[std::size_t(i * m + j)], numeric, 1e-5 * (1.0 + std::abs(numeric)))
                        << "point " << i << ", parameter " << j;
                }
            }
        }
    }
}

} // namespace

namespace {

// Data that determine nothing (all at the centre, all speeds 0, one radius repeated, radii far beyond
// the diagram) still give positions inside the slider ranges and finite figures, never a crash.
TEST(RotationFit, DegenerateDataGiveSlidersInsideTheirRanges) {
    const std::vector<FitData> cases{
        {{0, 0, 0, 0, 0}, {10, 20, 30, 40, 50}, {}, {}},
        {{1, 2, 3, 4, 5}, {0, 0, 0, 0, 0}, {}, {}},
        {{5, 5, 5, 5, 5}, {100, 100, 100, 100, 100}, {}, {}},
        {{1e3, 1e4, 1e5, 1e6, 1e7}, {100, 100, 100, 100, 100}, {1, 1, 1, 1, 1}, {}},
        {{1e-9, 2e-9, 3e-9, 4e-9, 5e-9}, {1, 2, 3, 4, 5}, {}, {}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        for (const auto& [disk, halo] : std::vector<std::pair<bool, bool>>{{true, false}, {true, true}}) {
            SCOPED_TRACE(testing::Message() << "case " << i << (halo ? " with halo" : ""));
            const FitResult result = fitRotationCurve(FitRequest{cases[i], disk, halo, FitSliders{}});
            const FitSliders& s = result.Sliders;
            EXPECT_TRUE(s.ScaleLength5 >= DiskSliders::ScaleLengthMin &&
                        s.ScaleLength5 <= DiskSliders::ScaleLengthMax);
            EXPECT_TRUE(s.Density6 >= 0 && s.Density6 <= DiskSliders::DensityMax);
            EXPECT_TRUE(s.HaloDensity >= FitHaloSliders::DensityMin &&
                        s.HaloDensity <= FitHaloSliders::DensityMax);
            EXPECT_TRUE(s.HaloCore >= FitHaloSliders::CoreRadiusMin &&
                        s.HaloCore <= FitHaloSliders::CoreRadiusMax);
            EXPECT_TRUE(std::isfinite(result.RmsKmPerS));
        }
    }
}

} // namespace

namespace {

// chi^2 of the model at the given positions: the disk (unless the data give V_bar) and the halo when on.
double chiSquaredAt(const FitData& data, const FitSliders& sliders, bool haloOn) {
    const FitObjective objective(data, false, false, sliders, haloOn);
    return objective.sumOfSquares(nullptr);
}

// Every combination of one step of one fitted slider, or of two fitted sliders together, inside the
// ranges the fit may use (the disk density from 0).
std::vector<FitSliders> neighbouringSteps(const FitRequest& request, const FitSliders& at) {
    std::vector<int*> free;
    FitSliders s = at;
    if (request.FitDisk && request.Data.VisibleSpeedSquared.empty())
        free.insert(free.end(), {&s.ScaleLength5, &s.Density6});
    if (request.FitHalo)
        free.insert(free.end(), {&s.HaloDensity, &s.HaloCore});
    const auto inside = [](const FitSliders& x) {
        return x.ScaleLength5 >= DiskSliders::ScaleLengthMin &&
               x.ScaleLength5 <= DiskSliders::ScaleLengthMax && x.Density6 >= 0 &&
               x.Density6 <= DiskSliders::DensityMax && x.HaloDensity >= FitHaloSliders::DensityMin &&
               x.HaloDensity <= FitHaloSliders::DensityMax && x.HaloCore >= FitHaloSliders::CoreRadiusMin &&
               x.HaloCore <= FitHaloSliders::CoreRadiusMax;
    };
    std::vector<FitSliders> steps;
    const auto add = [&] {
        if (inside(s))
            steps.push_back(s);
        s = at;
    };
    for (std::size_t j = 0; j < free.size(); ++j)
        for (int d : {-1, 1}) {
            *free[j] += d;
            add();
            for (std::size_t k = j + 1; k < free.size(); ++k)
                for (int e : {-1, 1}) {
                    *free[j] += d;
                    *free[k] += e;
                    add();
                }
        }
    return steps;
}

void expectNoBetterNeighbour(const FitRequest& request, const FitResult& result, const std::string& name) {
    const bool haloOn = request.FitHalo || request.HaloOn;
    const double best = chiSquaredAt(request.Data, result.Sliders, haloOn);
    for (const FitSliders& step : neighbouringSteps(request, result.Sliders))
        EXPECT_GE(chiSquaredAt(request.Data, step, haloOn), best)
            << name << ": " << step.ScaleLength5 << "/" << step.Density6 << " " << step.HaloDensity << "/"
            << step.HaloCore << " is better than " << result.Sliders.ScaleLength5 << "/"
            << result.Sliders.Density6 << " " << result.Sliders.HaloDensity << "/" << result.Sliders.HaloCore;
}

// Fifteen probe measurements (kpc, km/s) of a model without stars that holds a particle halo of
// 0.040 solar masses per pc^3 with a core of 3.0 kpc. Fitted with the disk and the halo free, the
// rounding of the continuous optimum once landed on a heavy disk in a wide halo, RMS 2.45 km/s, where
// a light disk in the true halo gives 0.90 km/s.
FitData fifteenMeasurements() {
    FitData data;
    const double points[][2] = {{1.998, 50.50},   {3.925, 76.25},   {5.995, 93.38},   {8.008, 102.02},
                                {9.992, 109.48},  {11.933, 114.12}, {13.989, 117.38}, {16.015, 119.25},
                                {17.986, 120.74}, {19.940, 124.73}, {21.983, 126.03}, {24.023, 125.15},
                                {25.979, 128.44}, {27.948, 129.22}, {29.976, 131.65}};
    for (const auto& [r, v] : points) {
        data.RadiusKpc.push_back(r);
        data.Speed.push_back(v);
    }
    return data;
}

TEST(RotationFitOnSteps, NoNeighbouringStepsAreBetterAndFewerFreePartsAreNeverBetter) {
    FitSliders noDisk;
    noDisk.Density6 = 0;
    for (const FitSliders& start : {FitSliders{}, noDisk}) {
        SCOPED_TRACE(testing::Message() << "held at " << start.ScaleLength5 << "/" << start.Density6);
        const FitRequest both{fifteenMeasurements(), true, true, start};
        const FitRequest haloAlone{fifteenMeasurements(), false, true, start};
        const FitRequest diskAlone{fifteenMeasurements(), true, false, start, true};
        const FitResult result = fitRotationCurve(both);
        expectNoBetterNeighbour(both, result, "disk and halo");
        const double chi2 = chiSquaredAt(both.Data, result.Sliders, true);
        for (const FitRequest* fewer : {&haloAlone, &diskAlone}) {
            const FitResult held = fitRotationCurve(*fewer);
            expectNoBetterNeighbour(*fewer, held, fewer->FitDisk ? "disk alone" : "halo alone");
            EXPECT_LE(chi2, chiSquaredAt(both.Data, held.Sliders, true));
        }
        EXPECT_LT(result.RmsKmPerS, 1.0);
        EXPECT_TRUE(std::find(result.AtBound.begin(), result.AtBound.end(), FitParameter::Density6) ==
                    result.AtBound.end())
            << "an empty disk is no bound the fit pushes against";
    }
}

ObservedCurve bundled(const std::string& name) {
    for (int i = 0; i < bundledGalaxyCount(); ++i)
        if (bundledGalaxyName(i) == name)
            return bundledGalaxy(i);
    throw std::runtime_error("no bundled galaxy " + name);
}

// NGC 300 once stopped at 0.045/2.1 (chi^2/dof 0.423) beside 0.048/2.0 (0.420); NGC 6015 on the old
// density slider's end, 0.150 (chi^2/dof 11.5), where 0.36 gives 5.4. The halo over the galaxies'
// own visible matter, fitted on the logarithmic density scale.
TEST(RotationFitOnSteps, BundledGalaxiesEndOnTheBestStepsInsideTheRanges) {
    const struct {
        std::string Name;
        double MaxChiSquaredPerDof;
    } cases[] = {{"NGC 300", 0.421}, {"NGC 6015", 6.0}, {"NGC 3198", 3.0}};
    for (const auto& c : cases) {
        const FitRequest request{fitDataFromCurve(bundled(c.Name)), false, true, FitSliders{}};
        const FitResult result = fitRotationCurve(request);
        expectNoBetterNeighbour(request, result, c.Name);
        ASSERT_TRUE(result.ChiSquaredPerDegreeOfFreedom) << c.Name;
        EXPECT_LE(*result.ChiSquaredPerDegreeOfFreedom, c.MaxChiSquaredPerDof) << c.Name;
        EXPECT_TRUE(result.AtBound.empty()) << c.Name;
    }
}

// A curve rising like a solid body out to 35 kpc asks for a halo core wider than any the slider holds:
// the fit ends on the core radius' end and says so.
TEST(RotationFitOnSteps, ResultNamesTheSlidersThatEndedOnTheirRange) {
    FitRequest request;
    for (double r = 1.0; r <= 35.0; r += 1.0) {
        request.Data.RadiusKpc.push_back(r);
        request.Data.Speed.push_back(6.0 * r);
        request.Data.VisibleSpeedSquared.push_back(0.0);
    }
    request.FitDisk = false;
    request.FitHalo = true;
    const FitResult result = fitRotationCurve(request);
    EXPECT_EQ(result.Sliders.HaloCore, FitHaloSliders::CoreRadiusMax);
    EXPECT_EQ(result.AtBound, std::vector<FitParameter>{FitParameter::HaloCore});
}

// DDO 154's errors lie below 1 km/s at many radii: counted as given, chi^2 is what the file's errors
// make it (about 2.5 per degree of freedom, where a floor of 1 km/s halved it).
TEST(RotationFitOnSteps, ChiSquaredUsesTheErrorsOfTheData) {
    const ObservedCurve ddo154 = bundled("DDO 154");
    const FitRequest request{fitDataFromCurve(ddo154), false, true, FitSliders{}};
    const FitResult result = fitRotationCurve(request);
    const HaloParameters halo = haloParametersAt(result.Sliders.HaloDensity, result.Sliders.HaloCore);
    double chi2 = 0.0;
    for (const ObservedPoint& p : ddo154.Points) {
        ASSERT_GT(p.Error, 0.0);
        const double v =
            std::sqrt(std::max(0.0, p.VisibleSpeedSquared + haloSpeedSquared(p.RadiusKpc, halo)));
        chi2 += (v - p.Speed) * (v - p.Speed) / (p.Error * p.Error);
    }
    ASSERT_TRUE(result.ChiSquaredPerDegreeOfFreedom);
    const double perDof = chi2 / double(ddo154.Points.size() - 2);
    std::printf("DDO 154: chi2/dof %.3f\n", perDof);
    EXPECT_NEAR(*result.ChiSquaredPerDegreeOfFreedom, perDof, 1e-9 * perDof);
    EXPECT_GT(perDof, 2.0);
}

} // namespace
