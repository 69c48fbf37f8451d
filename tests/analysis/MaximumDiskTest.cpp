/*
 * Checks the largest disk that a rotation curve allows: the one whose visible matter nowhere rises
 * above speed plus error. The ratio is first tested on small curves worked by hand, then through
 * the fit that holds the disk there and adjusts the halo. Splitting a fitted model into its
 * components gives a second way to the same numbers, both for the touching point and for chi
 * squared. The last test repeats the idea with a computed exponential disk, whose central density
 * takes the place of the ratio.
 */
#include "analysis/MaximumDisk.h"
#include "analysis/ModelComponents.h"
#include "analysis/ModelDisk.h"
#include "analysis/SparcCatalogue.h"
#include "reference/SparcLookup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Each row reads radius, speed, error and then gas, disk, bulge. Points and components are filled
// in step, because entry k of one belongs to entry k of the other.
ObservedCurve curveOf(std::initializer_list<std::pair<ObservedPoint, VisibleComponents>> points) {
    ObservedCurve curve;
    curve.HasErrors = curve.HasVisibleMatter = true;
    for (const auto& [point, parts] : points) {
        curve.Points.push_back(point);
        curve.Components.push_back(parts);
    }
    return curve;
}

} // namespace

TEST(MaximumDisk, TheTightestPointSetsTheRatio) {
    // (110^2 - 30^2) / 100^2 = 1.12 at the first point; (155^2 - 50^2 - 0.7 * 40^2) / 120^2 = 1.417 at the
    // second; a point without disk does not limit it.
    const ObservedCurve curve = curveOf({{{1.0, 100.0, 10.0}, {30.0, 100.0, 0.0}},
                                         {{2.0, 150.0, 5.0}, {50.0, 120.0, 40.0}},
                                         {{3.0, 20.0, 1.0}, {10.0, 0.0, 0.0}}});
    // Stops the test on an empty result, which the next line would otherwise dereference.
    ASSERT_TRUE(maximumDiskRatio(curve, 0.7));
    EXPECT_NEAR(*maximumDiskRatio(curve, 0.7), 1.12, 1e-12);
    // A heavier bulge makes the second point the tighter one: (155^2 - 50^2 - 8 * 40^2) / 120^2.
    EXPECT_NEAR(*maximumDiskRatio(curve, 8.0), (155.0 * 155.0 - 2500.0 - 8.0 * 1600.0) / 14400.0, 1e-12);
}

// Separates "no answer" from "no room": a curve without any disk or without points gives an empty
// result, but gas above the data gives zero.
TEST(MaximumDisk, NoDiskOrGasAboveTheData) {
    EXPECT_FALSE(maximumDiskRatio(curveOf({{{1.0, 50.0, 5.0}, {30.0, 0.0, 0.0}}}), 0.7));
    EXPECT_FALSE(maximumDiskRatio(ObservedCurve{}, 0.7));
    // At the first point the gas alone exceeds the ceiling, 60 against 50 + 5, so the ratio is
    // zero although that point has no disk. The second point by itself would allow (85^2 - 30^2) /
    // 50^2 = 2.53.
    const ObservedCurve gasAbove =
        curveOf({{{1.0, 50.0, 5.0}, {60.0, 0.0, 0.0}}, {{2.0, 80.0, 5.0}, {30.0, 50.0, 0.0}}});
    EXPECT_EQ(*maximumDiskRatio(gasAbove, 0.7), 0.0);
}

TEST(MaximumDisk, TheFitHoldsTheDiskWhereTheVisibleMatterTouchesTheData) {
    const SparcEntry* ngc3198 = findSparcGalaxy("NGC3198");
    ASSERT_NE(ngc3198, nullptr);
    GalaxyFitRequest request{&ngc3198->Curve,
                             ngc3198->Galaxy,
                             &isothermalProfile(),
                             {"ydisk", "rho0_msun_pc3", "rc_kpc"},
                             false,
                             {},
                             std::nullopt};
    // The request lists ydisk as free, but the maximum-disk fit overrides that and holds it at the
    // computed ratio.
    const GalaxyFitResult result = fitMaximumDisk(request);
    const double ratio = *maximumDiskRatio(ngc3198->Curve, 0.7);
    EXPECT_GT(ratio, 0.5); // a bright spiral's maximum disk lies above the population value
    EXPECT_FALSE(result.Parameters[DiskMassToLightRatio].Free);
    EXPECT_DOUBLE_EQ(result.Parameters[DiskMassToLightRatio].Value, ratio);
    // This index lies just past the galaxy's own parameters, where a halo parameter sits; it must
    // stay free while the disk is held.
    EXPECT_TRUE(result.Parameters[GalaxyParameterCount].Free);
    const ModelComponents parts = modelComponents(request, result.Parameters);
    double closest = 1e9;
    for (std::size_t k = 0; k < parts.Visible.size(); ++k) {
        // The margin is the room left under speed plus error. It may not be negative beyond
        // rounding, and at one point at least it must vanish, or a heavier disk would still fit.
        const double margin = parts.Speed[k] + parts.Error[k] - parts.Visible[k];
        EXPECT_GE(margin, -1e-9) << k;
        closest = std::min(closest, margin);
    }
    EXPECT_NEAR(closest, 0.0, 1e-9);
}

TEST(ModelComponents, ThePartsAddUpToTheFitsModelAndChiSquared) {
    const SparcEntry* ngc2841 = findSparcGalaxy("NGC2841"); // with a bulge
    ASSERT_NE(ngc2841, nullptr);
    struct Case {
        const HaloProfile* Halo;
        std::optional<Interpolation> Mond;
        std::vector<std::string> Free;
    };
    // The two cases cover a halo with a bulge ratio and both geometric parameters free, and
    // modified gravity with no halo, where a0 is fitted instead.
    for (const Case& c :
         {Case{&nfwProfile(),
               std::nullopt,
               {"ydisk", "ybul", "distance_mpc", "inclination_deg", "v200_kms", "c200"}},
          Case{&noHaloProfile(), Interpolation::Simple, {"ydisk", "distance_mpc", "a0_ms2"}}}) {
        GalaxyFitRequest request{&ngc2841->Curve, ngc2841->Galaxy, c.Halo, c.Free, true, {}, c.Mond};
        const GalaxyFitResult fit = fitGalaxy(request);
        const ModelComponents parts = modelComponents(request, fit.Parameters);
        // The loop indexes both arrays by the same k, so unequal lengths must end the test first.
        ASSERT_EQ(parts.Total.size(), fit.ModelSpeed.size());
        double chi2 = 0.0;
        for (std::size_t k = 0; k < parts.Total.size(); ++k) {
            EXPECT_NEAR(parts.Total[k], fit.ModelSpeed[k], 1e-9 * fit.ModelSpeed[k] + 1e-12);
            // Squares keep their sign, so a component of -10 km/s contributes -100 and the parts
            // can be added even where one of them pushes outward.
            const auto square = [](double v) { return v * std::fabs(v); };
            // Added to the tolerance, the 1 keeps it from shrinking to nothing where the visible
            // speed is close to zero.
            EXPECT_NEAR(square(parts.Gas[k]) + square(parts.Disk[k]) + square(parts.Bulge[k]),
                        square(parts.Visible[k]), 1e-6 * (1.0 + std::fabs(square(parts.Visible[k]))));
            chi2 += parts.ResidualSigma[k] * parts.ResidualSigma[k];
        }
        // Priors are switched on in the request, but the residuals know nothing of them, so the
        // sum must match the data term alone.
        EXPECT_NEAR(chi2, fit.ChiSquaredData, 1e-9 * fit.ChiSquaredData);
        EXPECT_GT(parts.RadiusKpc.back(), 0.0);
    }
}

// With the model disk as the visible matter its central density plays the disk ratio's part: the largest
// Sigma0 at the scale length held for which the disk nowhere rises above speed plus error. A curve that is
// the disk itself at 0.8 kg/m^2 plus a flat halo's share allows exactly the density whose disk touches
// the tightest ceiling; the fit then holds both of the disk's parameters and fits the halo.
TEST(MaximumDisk, TheModelDisksDensityTakesTheRatiosPart) {
    const ModelDisk disk(3.0, 0.8);
    ObservedCurve curve;
    // No components are filled in: the model disk supplies the visible matter from its scale
    // length and density.
    curve.HasErrors = true;
    curve.DistanceMpc = 10.0;
    // The halo's share climbs towards 60 km/s squared: 1800 at 2 kpc and about 3545 at 16 kpc, out
    // of 3600.
    for (double r : {1.0, 2.0, 4.0, 6.0, 9.0, 12.0, 16.0})
        curve.Points.push_back(
            {r, std::sqrt(disk.speedSquared(r) + 60.0 * 60.0 * r * r / (r * r + 4.0)), 4.0});
    const std::optional<double> density = maximumModelDiskDensity(curve, 3.0);
    ASSERT_TRUE(density);
    // The disk's squared speed is proportional to its density, so dividing the squared ceiling by
    // that of a disk of density 1 gives the density allowed at that radius. The smallest of these
    // is the limit.
    const ModelDisk unit(3.0, 1.0);
    double tightest = INFINITY;
    for (const ObservedPoint& p : curve.Points)
        tightest =
            std::min(tightest, (p.Speed + p.Error) * (p.Speed + p.Error) / unit.speedSquared(p.RadiusKpc));
    EXPECT_DOUBLE_EQ(*density, tightest);
    EXPECT_GT(*density, 0.8); // the halo leaves room above the true disk
    ObservedCurve noErrors = curve;
    noErrors.HasErrors = false;
    EXPECT_FALSE(maximumModelDiskDensity(noErrors, 3.0));

    // The scale length is given as a fixed value equal to the one used for the density above;
    // another length would lead to another maximum.
    GalaxyFitRequest request{&curve,
                             std::nullopt,
                             &isothermalProfile(),
                             {"rho0_msun_pc3", "rc_kpc", "disk_sigma_kgm2"},
                             false,
                             {{"disk_scale_kpc", 3.0}},
                             std::nullopt};
    // Must be set before the fit, since the request names the disk's parameters and the curve
    // brings no visible matter of its own.
    request.WithModelDisk = true;
    const GalaxyFitResult fit = fitMaximumDisk(request);
    for (const FittedParameter& p : fit.Parameters) {
        if (p.Key == "disk_sigma_kgm2") {
            EXPECT_FALSE(p.Free);
            EXPECT_NEAR(p.Value, *density, 1e-12 * *density);
        } else if (p.Key == "disk_scale_kpc") {
            EXPECT_EQ(p.Value, 3.0);
        } else if (p.Key == "rho0_msun_pc3") {
            EXPECT_TRUE(p.Free);
        }
    }
}
