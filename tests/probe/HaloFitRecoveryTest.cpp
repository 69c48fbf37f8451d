// The fit panel's halo sliders, fitted to what the probe measures in a model that holds a particle halo
// and nothing else, find back the halo that was put in: the particles, their direct summation and the
// fit's halo formula agree, within the scatter that the finite number of particles leaves.
#include "analysis/RotationFit.h"
#include "analysis/RotationModel.h"
#include "model/DarkHalo.h"
#include "model/GenerateDarkHalo.h"
#include "model/GenerateGalaxy.h"
#include "model/ParameterRules.h"
#include "platform/Random.h"
#include "probe/ModelForce.h"
#include "reference/CircularSpeed.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numeric>
#include <vector>

namespace {

struct Recovered {
    double density, core; // solar masses per pc^3, kpc
};

// A model with an empty disk (density slider at 0) and a particle halo at the given slider positions,
// measured from 4 to 40 kpc: inside about 4 kpc the probe's 444 pc exclusion in the halo's density
// gradient lowers the speed by a percent, which the fit's smooth formula does not know.
Recovered fitHaloOnlyModel(int haloDensity, int haloCore, std::uint64_t seed) {
    auto state = std::make_unique<ModelState>();
    applyDensityRule(*state, 0, '.');
    applyScaleLengthRule(*state, 268, '.');
    state->Halo.Enabled = true;
    state->Halo.DensityPosition = haloDensity;
    state->Halo.CoreRadiusPosition = haloCore;
    Random random(seed);
    GenerateGalaxy(*state, random, '.');
    generateDarkHalo(*state, random, '.');

    std::vector<double> radii;
    for (double r = 4.0; r <= 40.0; r += 2.0)
        radii.push_back(r);
    FitRequest request;
    request.Data.RadiusKpc = radii;
    request.Data.Speed = circularSpeedsAlongX(*state, radii);
    request.FitDisk = false; // the disk stays at density 0: only the halo is fitted
    request.FitHalo = true;
    request.Start.Density6 = 0;
    const FitResult result = fitRotationCurve(request);
    EXPECT_EQ(result.Sliders.Density6, 0);
    const HaloParameters halo = haloParametersAt(result.Sliders.HaloDensity, result.Sliders.HaloCore);
    return {halo.CentralDensity, halo.CoreRadius};
}

} // namespace

TEST(HaloFitRecovery, FindsTheParticleHaloBackWithinItsScatter) {
    struct Halo {
        int density, core;
    } const halos[] = {{40, 30}, {90, 15}};
    constexpr int Seeds = 6;
    for (const Halo& halo : halos) {
        std::vector<double> densities, cores;
        for (int s = 0; s < Seeds; ++s) {
            const Recovered r = fitHaloOnlyModel(halo.density, halo.core, 1000 + 17 * s);
            densities.push_back(r.density);
            cores.push_back(r.core);
        }
        const auto meanAndSpread = [](const std::vector<double>& v) {
            const double mean = std::accumulate(v.begin(), v.end(), 0.0) / double(v.size());
            double squares = 0.0;
            for (double x : v)
                squares += (x - mean) * (x - mean);
            return std::pair{mean, std::sqrt(squares / double(v.size() - 1))};
        };
        const auto [density, densitySpread] = meanAndSpread(densities);
        const auto [core, coreSpread] = meanAndSpread(cores);
        // The particle halo's sliders and the fit's differ in scale: compare the halos themselves.
        const HaloParameters truth = HaloSliders::parameters(halo.density, halo.core);
        // The mean of the fits lies within three standard errors of the truth, widened by half a slider
        // step for the snapping (1.2 % of the density on its logarithmic scale, 0.05 kpc of the core);
        // and the scatter is small, so the measurements do pin the halo down.
        const auto tolerance = [](double spread, double halfStep) {
            return 3.0 * spread / std::sqrt(double(Seeds)) + halfStep;
        };
        EXPECT_NEAR(density, truth.CentralDensity, tolerance(densitySpread, 0.012 * truth.CentralDensity))
            << "halo " << halo.density << "/" << halo.core << ", spread " << densitySpread;
        EXPECT_NEAR(core, truth.CoreRadius, tolerance(coreSpread, 0.05))
            << "halo " << halo.density << "/" << halo.core << ", spread " << coreSpread;
        EXPECT_LT(densitySpread, 0.2 * truth.CentralDensity);
        EXPECT_LT(coreSpread, 0.2 * truth.CoreRadius);
    }
}
