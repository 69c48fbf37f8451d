#include "analysis/CosmologicalPriors.h"
#include "analysis/GalaxyFit.h"
#include "analysis/GalaxyResiduals.h"
#include "analysis/HaloProfile.h"
#include "analysis/SparcCatalogue.h"
#include "model/Units.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

// The relations at their anchors: Dutton & Macciò's concentration at 10^12 h^-1 M☉ is 10^0.905; at
// Moster's M1 the stellar fraction is N (both converted to h = 0.73); M200 is the mass of a sphere of 200
// times the critical density out to r200 = V200 / (10 H0), i.e. V200² r200 / G.
TEST(CosmologicalPriors, TheRelationsHoldAtTheirAnchors) {
    EXPECT_NEAR(cosmology::concentrationOfMass(1e12 / cosmology::HubbleLittleH), std::pow(10.0, 0.905),
                1e-12);
    const double m1 = std::pow(10.0, 11.59) * 0.704 / 0.73;
    EXPECT_NEAR(cosmology::stellarMassOfHalo(m1) / m1, 0.0351 * 0.704 / 0.73, 1e-15);
    const double v200 = 150.0, r200 = v200 / (10.0 * units::observed::HubbleConstant);
    EXPECT_NEAR(cosmology::haloMass(v200), v200 * v200 * r200 / units::observed::GravitationalConstant,
                1e-9 * cosmology::haloMass(v200));
    // Small halos are poor in stars, the Milky Way's about 5 % in them.
    EXPECT_LT(cosmology::stellarMassOfHalo(1e10) / 1e10, 0.002);
    EXPECT_NEAR(cosmology::stellarMassOfHalo(1.3e12) / 1.3e12, 0.03, 0.01);
}

// Each residual's derivatives against central differences, at a dwarf and at a spiral.
TEST(CosmologicalPriors, DerivativesMatchDifferences) {
    const cosmology::Luminosities light{20.0, 5.0};
    for (const std::array<double, 5>& at : {std::array<double, 5>{0.5, 0.7, 1.1, 60.0, 8.0},
                                            std::array<double, 5>{0.3, 0.9, 0.8, 180.0, 15.0}}) {
        auto both = [&](const std::array<double, 5>& p) {
            return std::array<cosmology::Residual, 2>{
                cosmology::concentrationResidual(p[3], p[4]),
                *cosmology::stellarMassResidual(p[0], p[1], p[2], p[3], light)};
        };
        const auto analytic = both(at);
        for (std::size_t k = 0; k < 5; ++k) {
            std::array<double, 5> up = at, down = at;
            const double h = 1e-6 * at[k];
            up[k] += h;
            down[k] -= h;
            for (std::size_t r = 0; r < 2; ++r) {
                const double difference = (both(up)[r].Value - both(down)[r].Value) / (2.0 * h);
                EXPECT_NEAR(analytic[r].Derivatives[k], difference, 1e-6 * std::fabs(difference) + 1e-9)
                    << "residual " << r << " parameter " << k;
            }
        }
    }
    EXPECT_FALSE(cosmology::stellarMassResidual(0.5, 0.7, 1.0, 100.0, {}));
}

// In the fit the two priors are two more residuals whose Jacobian rows are right (the distance enters as
// D, not D/D0), the sampler's chi^2 counts them, a halo without V200 and C200 is refused, and the priors
// pull the concentration towards the relation.
TEST(CosmologicalPriors, EnterTheFitAsTwoResiduals) {
    const SparcEntry* ngc2403 = nullptr;
    for (const SparcEntry& e : sparcCatalogue())
        if (e.Galaxy.Name == "NGC2403")
            ngc2403 = &e;
    ASSERT_NE(ngc2403, nullptr);
    GalaxyFitRequest request{&ngc2403->Curve,
                             ngc2403->Galaxy,
                             publishedHaloProfile("nfw"),
                             {"ydisk", "distance_mpc", "inclination_deg", "v200_kms", "c200"},
                             true,
                             {},
                             std::nullopt};
    request.CosmologicalPriors = true;
    const galaxy_fit::Space space = galaxy_fit::spaceFor(request);
    const galaxy_fit::Residuals residuals(request, space);
    const galaxy_fit::Residuals without(GalaxyFitRequest{&ngc2403->Curve,
                                                         ngc2403->Galaxy,
                                                         publishedHaloProfile("nfw"),
                                                         request.Free,
                                                         true,
                                                         {},
                                                         std::nullopt},
                                        space);
    ASSERT_EQ(residuals.count(), without.count() + 2);
    std::vector<double> p = space.Values;
    p[0] = 0.45;
    p[2] *= 1.05;
    p[GalaxyParameterCount] = 120.0;
    p[GalaxyParameterCount + 1] = 7.0;
    const std::size_t n = p.size(), rows = std::size_t(residuals.count());
    std::vector<double> values(rows), jacobian(rows * n);
    residuals.evaluate(p, values.data(), jacobian.data());
    double sum = 0.0;
    for (double v : values)
        sum += v * v;
    EXPECT_NEAR(residuals.chiSquared(p), sum, 1e-10 * sum);
    for (std::size_t k : {std::size_t(0), std::size_t(2), std::size_t(GalaxyParameterCount),
                          std::size_t(GalaxyParameterCount + 1)}) {
        std::vector<double> up = p, down = p, above(rows), below(rows);
        const double h = 1e-6 * p[k];
        up[k] += h;
        down[k] -= h;
        residuals.evaluate(up, above.data(), nullptr);
        residuals.evaluate(down, below.data(), nullptr);
        for (std::size_t r = rows - 2; r < rows; ++r) {
            const double difference = (above[r] - below[r]) / (2.0 * h);
            EXPECT_NEAR(jacobian[r * n + k], difference, 1e-6 * std::fabs(difference) + 1e-9)
                << r << ' ' << k;
        }
    }

    GalaxyFitRequest iso = request;
    iso.Halo = &isothermalProfile();
    iso.Free = {"rho0_msun_pc3", "rc_kpc"};
    EXPECT_THROW(fitGalaxy(iso), std::invalid_argument);

    GalaxyFitRequest flat = request;
    flat.CosmologicalPriors = false;
    auto offRelation = [](const GalaxyFitResult& fit) {
        double v200 = 0, c200 = 0;
        for (const FittedParameter& q : fit.Parameters) {
            if (q.Key == "v200_kms")
                v200 = q.Value;
            if (q.Key == "c200")
                c200 = q.Value;
        }
        return std::fabs(std::log10(c200 / cosmology::concentrationOfMass(cosmology::haloMass(v200))));
    };
    EXPECT_LT(offRelation(fitGalaxy(request)), offRelation(fitGalaxy(flat)));
}

} // namespace
