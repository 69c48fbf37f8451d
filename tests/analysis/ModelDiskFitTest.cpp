// The main window's model disk as the visible matter of a user's curve that brings no mass components:
// it must be the fit panel's very disk, its slopes must be those of its curve, and a fit with it must
// find the halo (or the disk, or the distance) that made a curve.
#include "analysis/ExponentialDisk.h"
#include "analysis/GalaxyFit.h"
#include "analysis/ModelComponents.h"
#include "analysis/ModelDisk.h"
#include "analysis/RotationCurveFile.h"
#include "analysis/SparcCatalogue.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <span>
#include <string>

namespace {

// The disk of the main window's sliders at ScrollBar5 = 300, ScrollBar6 = 50: a_D = 4.62 kpc,
// Sigma0 = 0.5 kg/m^2, some 105 km/s at its peak.
constexpr double TrueScrollBar5 = 300.0, TrueScrollBar6 = 50.0;

struct DiskCurveMaker {
    const HaloProfile* Halo = &noHaloProfile();
    std::array<double, 2> HaloP{}; // the halo's two parameters (none for noHaloProfile)
    std::optional<double> MondA0;  // MOND of the disk instead of a halo
    double DistanceRatio = 1.0;    // the galaxy lies this much farther than the file's 10 Mpc
    double Error = 3.0;            // km/s at every point
};

// A user's file of radius, speed and error only, written as text and read as the comparison column
// reads it: the speeds are the model disk plus the halo, at radii 0.5 .. 30 kpc.
ObservedCurve diskCurveFile(const DiskCurveMaker& made) {
    const ModelDisk disk(diskScaleLengthKpc(TrueScrollBar5), diskSurfaceDensity(TrueScrollBar6));
    std::string text = "# Distance = 10 Mpc\n# r v err\n";
    for (int k = 0; k < 40; ++k) {
        const double listed = 0.5 + 0.75 * k;
        const double r = listed * made.DistanceRatio;
        const std::span<const double> haloP(made.HaloP.data(), made.Halo->parameters().size());
        double v2 = disk.speedSquared(r) + made.Halo->speedSquared(r, haloP);
        if (made.MondA0)
            v2 = mondSpeedSquared(disk.speedSquared(r), r, *made.MondA0, Interpolation::Rar);
        char line[96];
        std::snprintf(line, sizeof line, "%.12g %.12g %g\n", listed, std::sqrt(v2), made.Error);
        text.append(line);
    }
    return readRotationCurve(text, "scheibe_und_halo.txt");
}

double fittedValue(const GalaxyFitResult& result, std::string_view key) {
    for (const FittedParameter& p : result.Parameters)
        if (p.Key == key)
            return p.Value;
    throw std::runtime_error("no parameter " + std::string(key));
}

std::vector<std::pair<std::string, double>> diskHeldAtTruth() {
    return {{std::string(ModelDiskKeys::ScaleLength), diskScaleLengthKpc(TrueScrollBar5)},
            {std::string(ModelDiskKeys::Density), diskSurfaceDensity(TrueScrollBar6)}};
}

TEST(ModelDisk, IsTheFitPanelsDiskAtTheSameSliderValues) {
    for (const auto& [scrollBar5, scrollBar6] :
         {std::pair{0.0, 600.0}, {200.0, 34.0}, {437.3, 12.5}, {500.0, 1.0}}) {
        EXPECT_NEAR(diskScaleLengthPosition(diskScaleLengthKpc(scrollBar5)), scrollBar5, 1e-10);
        EXPECT_NEAR(diskDensityPosition(diskSurfaceDensity(scrollBar6)), scrollBar6, 1e-10);
        const ExponentialDisk panel(scrollBar5, scrollBar6);
        const ModelDisk lab(diskScaleLengthKpc(scrollBar5), diskSurfaceDensity(scrollBar6));
        for (double r : {0.0, 0.3, 2.0, 7.5, 19.0, 60.0}) {
            const double expected = panel.speedSquared(r);
            EXPECT_NEAR(lab.speedSquared(r), expected, 1e-12 * expected) << scrollBar5 << " " << r;
            EXPECT_NEAR(lab.speedSquaredWithSlopes(r).Value, expected, 1e-8 * expected) << r;
        }
    }
}

TEST(ModelDisk, SlopesAreThoseOfItsCurve) {
    for (const auto& [a, sigma] : {std::pair{0.4, 2.0}, {3.52, 0.34}, {12.0, 0.05}}) {
        const ModelDisk disk(a, sigma);
        for (double r : {0.2, 1.0, 4.0, 11.0, 25.0}) {
            const ModelDiskSpeedSquared s = disk.speedSquaredWithSlopes(r);
            const double h = 1e-5;
            const double perScale = (ModelDisk(a * (1 + h), sigma).speedSquared(r) -
                                     ModelDisk(a * (1 - h), sigma).speedSquared(r)) /
                                    (2 * h * a);
            const double perDensity = (ModelDisk(a, sigma * (1 + h)).speedSquared(r) -
                                       ModelDisk(a, sigma * (1 - h)).speedSquared(r)) /
                                      (2 * h * sigma);
            const double perRadius =
                (disk.speedSquared(r * (1 + h)) - disk.speedSquared(r * (1 - h))) / (2 * h * r);
            // Per kpc of a_D or r the slope scales as v^2 / kpc; the tolerance follows.
            const double scale = s.Value / std::min(a, r);
            EXPECT_NEAR(s.PerScaleLength, perScale, 1e-6 * scale) << a << " " << r;
            EXPECT_NEAR(s.PerDensity, perDensity, 1e-6 * s.Value / sigma) << a << " " << r;
            EXPECT_NEAR(s.PerRadius, perRadius, 1e-6 * scale) << a << " " << r;
        }
    }
}

TEST(ModelDiskFit, RecoversTheHaloBesideTheHeldDisk) {
    struct Case {
        const HaloProfile* Halo;
        std::array<double, 2> P;
    };
    for (const Case& c : {Case{&isothermalProfile(), {0.03, 4.0}}, Case{&nfwProfile(), {120.0, 6.0}},
                          Case{&burkertProfile(), {0.02, 6.0}}}) {
        const ObservedCurve curve = diskCurveFile({c.Halo, c.P, std::nullopt, 1.0, 3.0});
        ASSERT_FALSE(curve.HasVisibleMatter);
        GalaxyFitRequest request{&curve, std::nullopt,      c.Halo,       {},
                                 false,  diskHeldAtTruth(), std::nullopt, true};
        for (const ProfileParameter& p : c.Halo->parameters())
            request.Free.emplace_back(p.Key);
        const GalaxyFitResult result = fitGalaxy(request);
        EXPECT_LT(result.ChiSquaredData, 1e-8) << c.Halo->key();
        for (std::size_t k = 0; k < c.P.size(); ++k)
            EXPECT_NEAR(fittedValue(result, c.Halo->parameters()[k].Key) / c.P[k], 1.0, 1e-4)
                << c.Halo->key() << " " << c.Halo->parameters()[k].Key;

        // The halo alone must make up for the missing disk, and cannot quite.
        request.WithModelDisk = false;
        request.Held.clear();
        const GalaxyFitResult alone = fitGalaxy(request);
        EXPECT_GT(alone.ChiSquaredData, 10.0) << c.Halo->key();
        EXPECT_EQ(alone.Parameters.size(), GalaxyParameterCount + c.P.size());
    }
}

// The disk's own parameters and the distance, each found from the curve they made; MOND acting on the
// model disk finds its a0.
TEST(ModelDiskFit, FindsTheDiskTheDistanceAndMondsScale) {
    const std::array<double, 2> halo{0.03, 4.0};
    struct Case {
        DiskCurveMaker Made;
        std::vector<std::string> Free;
        std::vector<std::pair<std::string, double>> Expected;
    };
    const std::string scale(ModelDiskKeys::ScaleLength), density(ModelDiskKeys::Density);
    const double trueScale = diskScaleLengthKpc(TrueScrollBar5),
                 trueDensity = diskSurfaceDensity(TrueScrollBar6);
    for (const Case& c : {
             Case{{&isothermalProfile(), halo, std::nullopt, 1.0, 3.0},
                  {density, "rho0_msun_pc3", "rc_kpc"},
                  {{density, trueDensity}, {"rho0_msun_pc3", 0.03}, {"rc_kpc", 4.0}}},
             Case{{&isothermalProfile(), halo, std::nullopt, 1.0, 3.0},
                  {scale, density},
                  {{scale, trueScale}, {density, trueDensity}}},
             Case{{&isothermalProfile(), halo, std::nullopt, 1.25, 3.0},
                  {"distance_mpc"},
                  {{"distance_mpc", 12.5}}},
             Case{{&noHaloProfile(), {0.0, 0.0}, 1.5e-10, 1.0, 3.0}, {"a0_ms2"}, {{"a0_ms2", 1.5e-10}}},
         }) {
        const ObservedCurve curve = diskCurveFile(c.Made);
        GalaxyFitRequest request{&curve, std::nullopt, c.Made.Halo, c.Free, false, {}, std::nullopt, true};
        if (c.Made.MondA0)
            request.Mond = Interpolation::Rar;
        // What is not free is held at the truth, the disk from its sliders' values.
        for (const auto& [key, value] : diskHeldAtTruth())
            if (std::find(c.Free.begin(), c.Free.end(), key) == c.Free.end())
                request.Held.emplace_back(key, value);
        for (std::size_t k = 0; k < c.Made.Halo->parameters().size(); ++k) {
            const std::string key(c.Made.Halo->parameters()[k].Key);
            if (std::find(c.Free.begin(), c.Free.end(), key) == c.Free.end())
                request.Held.emplace_back(key, c.Made.HaloP[k]);
        }
        const GalaxyFitResult result = fitGalaxy(request);
        EXPECT_LT(result.ChiSquaredData, 1e-8) << c.Free.front();
        for (const auto& [key, value] : c.Expected)
            EXPECT_NEAR(fittedValue(result, key) / value, 1.0, 1e-4) << key;
    }
}

// The reported 1 sigma is what the fitted values scatter by over noisy copies of one curve: the disk's
// derivatives in the fit are right, in its density and through the radius, which the distance moves.
TEST(ModelDiskFit, UncertaintiesMatchTheScatterOfNoisyFits) {
    // Small errors keep the fit in the range where it is linear in its parameters, as the covariance
    // assumes (with 3 km/s the disk and the halo trade far enough to bend the valley).
    const ObservedCurve exact = diskCurveFile({&isothermalProfile(), {0.03, 4.0}, std::nullopt, 1.0, 0.5});
    for (const std::vector<std::string>& keys :
         {std::vector<std::string>{std::string(ModelDiskKeys::Density), "rho0_msun_pc3", "rc_kpc"},
          std::vector<std::string>{"distance_mpc", "rc_kpc"}}) {
        std::mt19937_64 random(20261218);
        std::normal_distribution<double> noise;
        std::vector<double> sum(keys.size()), sumSquares(keys.size()), reported(keys.size());
        const int copies = 200;
        for (int copy = 0; copy < copies; ++copy) {
            ObservedCurve curve = exact;
            for (ObservedPoint& p : curve.Points)
                p.Speed += p.Error * noise(random);
            GalaxyFitRequest request{&curve, std::nullopt,      &isothermalProfile(), keys,
                                     false,  diskHeldAtTruth(), std::nullopt,         true};
            if (std::find(keys.begin(), keys.end(), "rho0_msun_pc3") == keys.end())
                request.Held.emplace_back("rho0_msun_pc3", 0.03);
            const GalaxyFitResult result = fitGalaxy(request);
            for (std::size_t k = 0; k < keys.size(); ++k)
                for (const FittedParameter& p : result.Parameters)
                    if (p.Key == keys[k]) {
                        sum[k] += p.Value;
                        sumSquares[k] += p.Value * p.Value;
                        reported[k] += p.Error / copies;
                    }
        }
        for (std::size_t k = 0; k < keys.size(); ++k) {
            const double mean = sum[k] / copies;
            const double spread = std::sqrt(sumSquares[k] / copies - mean * mean);
            EXPECT_NEAR(spread / reported[k], 1.0, 0.2)
                << keys[k] << " spread " << spread << " reported " << reported[k];
        }
    }
}

// The parts drawn: the disk is the model disk at the radii, it is all the visible matter, and the total
// is the fit's model.
TEST(ModelDiskFit, ThePartsShowTheModelDiskAsTheVisibleMatter) {
    const ObservedCurve curve = diskCurveFile({&isothermalProfile(), {0.03, 4.0}, std::nullopt, 1.0, 3.0});
    const GalaxyFitRequest request{
        &curve, std::nullopt,      &isothermalProfile(), {"rho0_msun_pc3", "rc_kpc"},
        false,  diskHeldAtTruth(), std::nullopt,         true};
    const GalaxyFitResult fit = fitGalaxy(request);
    const ModelComponents parts = modelComponents(request, fit.Parameters);
    const ModelDisk disk(diskScaleLengthKpc(TrueScrollBar5), diskSurfaceDensity(TrueScrollBar6));
    ASSERT_EQ(parts.Disk.size(), curve.Points.size());
    for (std::size_t k = 0; k < curve.Points.size(); ++k) {
        const double r = curve.Points[k].RadiusKpc;
        EXPECT_NEAR(parts.Disk[k], std::sqrt(disk.speedSquared(r)), 1e-6) << r;
        EXPECT_EQ(parts.Visible[k], parts.Disk[k]);
        EXPECT_EQ(parts.Gas[k], 0.0);
        EXPECT_NEAR(parts.Total[k], fit.ModelSpeed[k], 1e-9);
        EXPECT_NEAR(parts.Total[k], curve.Points[k].Speed, 1e-6);
    }
    // Without the model disk the same values give no disk at all.
    GalaxyFitRequest alone = request;
    alone.WithModelDisk = false;
    for (double v : modelComponents(alone, fit.Parameters).Disk)
        EXPECT_EQ(v, 0.0);
}

TEST(ModelDiskFit, RefusesACurveWithItsOwnComponentsAndDiskKeysWithoutTheDisk) {
    const SparcEntry* ngc3198 = findSparcGalaxy("NGC3198");
    ASSERT_TRUE(ngc3198);
    EXPECT_THROW(fitGalaxy({&ngc3198->Curve,
                            ngc3198->Galaxy,
                            &isothermalProfile(),
                            {"rc_kpc"},
                            false,
                            {},
                            std::nullopt,
                            true}),
                 std::invalid_argument);
    const ObservedCurve curve = diskCurveFile({&isothermalProfile(), {0.03, 4.0}, std::nullopt, 1.0, 3.0});
    EXPECT_THROW(fitGalaxy({&curve,
                            std::nullopt,
                            &isothermalProfile(),
                            {"rc_kpc"},
                            false,
                            diskHeldAtTruth(),
                            std::nullopt,
                            false}),
                 std::invalid_argument);
    EXPECT_THROW(fitGalaxy({&curve,
                            std::nullopt,
                            &isothermalProfile(),
                            {"rc_kpc"},
                            false,
                            {{std::string(ModelDiskKeys::Density), 50.0}},
                            std::nullopt,
                            true}),
                 std::invalid_argument);
}

} // namespace
