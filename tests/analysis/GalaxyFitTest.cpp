/*
 * Builds rotation curves from known parameters, fits them and checks that the fit gives those
 * parameters back, first without noise and then with it. The curves start from the catalogue's NGC
 * 3198 and have their speeds replaced by those of a chosen halo plus half the disk's squared
 * speed, so the right answer is known beforehand. A request points at its curve rather than
 * holding it, so the curve must outlive the call to the fit. Further tests look at the prior term
 * and at input the fit must reject with std::invalid_argument.
 */
#include "analysis/GalaxyFit.h"
#include "analysis/SparcCatalogue.h"
#include "reference/SparcLookup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>

namespace {

// Turns the lookup's null for an unknown name into an exception, so a missing catalogue entry
// fails the test with the name in the message instead of dereferencing null.
const SparcEntry& galaxy(const std::string& name) {
    const SparcEntry* entry = findSparcGalaxy(name);
    if (!entry)
        throw std::runtime_error("no galaxy " + name);
    return *entry;
}

// A curve with NGC 3198's radii, components and errors whose speeds a known galaxy gives: disk ratio
// 0.5, the halo at haloP, seen at distance ratio D/D0 and inclination iDeg (the table gives i0).
ObservedCurve syntheticCurve(const HaloProfile& halo, std::vector<double> haloP, double distanceRatio = 1.0,
                             double iDeg = 73.0) {
    const SparcEntry& source = galaxy("NGC3198");
    // This is a copy, so overwriting speeds and errors below leaves the catalogue entry as it was.
    ObservedCurve curve = source.Curve;
    // Observed speeds carry the factor sin i, and the table's 73 degrees is divided out: at 65
    // degrees s = 0.9063 / 0.9563 = 0.948, and at the default it is 1.
    const double s = std::sin(iDeg * std::numbers::pi / 180) / std::sin(73.0 * std::numbers::pi / 180);
    for (std::size_t k = 0; k < curve.Points.size(); ++k) {
        const VisibleComponents& c = curve.Components[k];
        // Multiplying by the absolute value keeps the sign, so a negative gas speed, which stands
        // for an outward pull, lowers the sum. The bulge is not added.
        const double visible = c.Gas * std::fabs(c.Gas) + 0.5 * c.Disk * std::fabs(c.Disk);
        // The halo is evaluated at the true radius while the point keeps the table's radius. The
        // fit has to find the distance that brings the two together.
        const double r = curve.Points[k].RadiusKpc * distanceRatio;
        // The sum under the root must not be negative, or the speed becomes NaN; a new halo or
        // parameter set has to be strong enough wherever the gas term is below zero.
        curve.Points[k].Speed = std::sqrt(visible * distanceRatio + halo.speedSquared(r, haloP)) * s;
        // The error shrinks with the speed, so it stays 4 km/s once the inclination is taken out
        // again.
        curve.Points[k].Error = 4.0 * s;
    }
    return curve;
}

// Returns a reference into the result, which must therefore stay alive while the reference is
// used. A misspelt key throws instead of comparing against some other parameter.
const FittedParameter& parameter(const GalaxyFitResult& result, const std::string& key) {
    for (const FittedParameter& p : result.Parameters)
        if (p.Key == key)
            return p;
    throw std::runtime_error("no parameter " + key);
}

TEST(GalaxyFit, RecoversEachHaloFromItsOwnCurve) {
    struct Case {
        const HaloProfile* Halo;
        std::vector<double> P;
    };
    for (const Case& c : {Case{&isothermalProfile(), {0.03, 4.0}}, Case{&nfwProfile(), {120.0, 6.0}},
                          Case{&burkertProfile(), {0.02, 6.0}}, Case{&einastoProfile(), {120.0, 6.0, 0.3}}}) {
        const ObservedCurve curve = syntheticCurve(*c.Halo, c.P);
        GalaxyFitRequest request{&curve, galaxy("NGC3198").Galaxy, c.Halo, {}, false, {}, std::nullopt};
        // Freeing just the halo's own parameters leaves disk ratio, distance and inclination at
        // the values the curve was made with, which is why chi squared can fall to almost zero.
        for (const ProfileParameter& p : c.Halo->parameters())
            request.Free.emplace_back(p.Key);
        const GalaxyFitResult result = fitGalaxy(request);
        EXPECT_LT(result.ChiSquaredData, 1e-8) << c.Halo->key();
        for (std::size_t k = 0; k < c.P.size(); ++k) {
            const FittedParameter& fitted = parameter(result, std::string(c.Halo->parameters()[k].Key));
            // The ratio is compared because the values run from 0.02 to 120, where one absolute
            // tolerance would not suit both ends.
            EXPECT_NEAR(fitted.Value / c.P[k], 1.0, 1e-4) << c.Halo->key() << " " << fitted.Key;
            EXPECT_TRUE(fitted.Free);
            // The residuals are practically zero here, yet the uncertainty must still come out
            // positive.
            EXPECT_GT(fitted.Error, 0.0);
        }
        // Every free parameter costs one degree of freedom: two for the isothermal halo, three for
        // Einasto.
        EXPECT_EQ(result.DegreesOfFreedom(), static_cast<int>(curve.Points.size() - c.P.size()));
    }
}

// A galaxy farther or more face-on than the table says: radii grow with D, the visible squared speeds
// with D, and the observed speeds with 1/sin i. (Both free at once, without priors, trade against each
// other: only sin^2(i) / D is fixed by the curve.)
TEST(GalaxyFit, RecoversDistanceOrInclinationFromTheScaling) {
    struct Case {
        double DistanceRatio, Inclination;
        std::string Free;
    };
    for (const Case& c : {Case{1.2, 73.0, "distance_mpc"}, Case{1.0, 65.0, "inclination_deg"},
                          Case{0.8, 73.0, "distance_mpc"}}) {
        const ObservedCurve curve =
            syntheticCurve(isothermalProfile(), {0.03, 4.0}, c.DistanceRatio, c.Inclination);
        const GalaxyFitRequest request{&curve,
                                       galaxy("NGC3198").Galaxy,
                                       &isothermalProfile(),
                                       {"rho0_msun_pc3", "rc_kpc", c.Free},
                                       false,
                                       {},
                                       std::nullopt};
        const GalaxyFitResult result = fitGalaxy(request);
        // Distance and inclination are both checked in every case, so the one that is not free
        // must stay at the table's value. With ratio 1.2 the distance must reach 1.2 * 13.8 =
        // 16.56 Mpc.
        EXPECT_NEAR(parameter(result, "distance_mpc").Value, c.DistanceRatio * 13.8, 1e-3) << c.Free;
        EXPECT_NEAR(parameter(result, "inclination_deg").Value, c.Inclination, 1e-3) << c.Free;
        // The core radius is 4 kpc at the true distance; on the table's radii the same core would
        // measure 4 / 1.2 = 3.33 kpc, so a wrong distance shows up here too.
        EXPECT_NEAR(parameter(result, "rc_kpc").Value, 4.0, 1e-3) << c.Free;
        EXPECT_EQ(parameter(result, "ydisk").Value, 0.5); // held at the priors' centre
        EXPECT_FALSE(parameter(result, "ydisk").Free);
    }
}

// The reported 1 sigma is what the fit's values actually scatter by, over noisy copies of one curve.
TEST(GalaxyFit, UncertaintiesMatchTheScatterOfNoisyFits) {
    const ObservedCurve exact = syntheticCurve(isothermalProfile(), {0.03, 4.0});
    // The fixed seed makes runs repeatable with one standard library; another may turn the same
    // generator into different normal deviates.
    std::mt19937_64 random(20261216);
    std::normal_distribution<double> noise;
    const std::vector<std::string> keys{"ydisk", "rho0_msun_pc3", "rc_kpc"};
    std::vector<double> sum(3), sumSquares(3), reported(3);
    const int copies = 200;
    for (int copy = 0; copy < copies; ++copy) {
        // Starting from the exact curve each time keeps the noise of earlier copies from piling
        // up.
        ObservedCurve curve = exact;
        for (ObservedPoint& p : curve.Points)
            p.Speed += p.Error * noise(random);
        const GalaxyFitResult result = fitGalaxy(
            {&curve, galaxy("NGC3198").Galaxy, &isothermalProfile(), keys, false, {}, std::nullopt});
        for (int k = 0; k < 3; ++k) {
            const FittedParameter& p = parameter(result, keys[k]);
            sum[k] += p.Value;
            sumSquares[k] += p.Value * p.Value;
            // Dividing here makes this a finished mean after the loop, while the two sums above
            // are still to be divided.
            reported[k] += p.Error / copies;
        }
    }
    for (int k = 0; k < 3; ++k) {
        const double mean = sum[k] / copies;
        const double spread = std::sqrt(sumSquares[k] / copies - mean * mean);
        // A spread estimated from 200 copies is itself uncertain by about 1 / sqrt(2 * 200) = 5 %,
        // so the 20 % allowed is about four times that. Fewer copies would need a wider tolerance.
        EXPECT_NEAR(spread / reported[k], 1.0, 0.2)
            << keys[k] << " spread " << spread << " reported " << reported[k];
    }
}

TEST(GalaxyFit, PriorsAddTheirOwnTermAndPullTowardsTheirCentres) {
    const ObservedCurve curve = syntheticCurve(isothermalProfile(), {0.03, 4.0});
    GalaxyFitRequest request{&curve,
                             galaxy("NGC3198").Galaxy,
                             &isothermalProfile(),
                             {"ydisk", "rho0_msun_pc3", "rc_kpc", "distance_mpc", "inclination_deg"},
                             true,
                             {},
                             std::nullopt};
    const GalaxyFitResult exact = fitGalaxy(request);
    // The curve was made at the priors' centres: nothing pulls, both terms vanish.
    EXPECT_LT(exact.ChiSquaredData + exact.ChiSquaredPrior, 1e-8)
        << exact.ChiSquaredData << " " << exact.ChiSquaredPrior << " D "
        << parameter(exact, "distance_mpc").Value << " i " << parameter(exact, "inclination_deg").Value
        << " Y " << parameter(exact, "ydisk").Value;
    EXPECT_NEAR(parameter(exact, "distance_mpc").Value, 13.8, 1e-4);

    // A galaxy 30 % farther than the table says: the data draw the distance out, the prior back.
    request.Free = {"rho0_msun_pc3", "rc_kpc", "distance_mpc"};
    // The true distance is now 1.3 * 13.8 = 17.94 Mpc, and the fit must settle strictly between
    // 13.8 and that.
    const ObservedCurve far = syntheticCurve(isothermalProfile(), {0.03, 4.0}, 1.3);
    // The request is reused with priors still on; ydisk and the inclination are no longer free, so
    // they cannot absorb the mismatch in distance.
    request.Curve = &far;
    const GalaxyFitResult pulled = fitGalaxy(request);
    EXPECT_GT(pulled.ChiSquaredPrior, 0.1);
    EXPECT_LT(parameter(pulled, "distance_mpc").Value, 13.8 * 1.3);
    EXPECT_GT(parameter(pulled, "distance_mpc").Value, 13.8);
    // The prior term counts in the reduced value as well, not just the data term.
    EXPECT_NEAR(pulled.ReducedChiSquared(),
                (pulled.ChiSquaredData + pulled.ChiSquaredPrior) / pulled.DegreesOfFreedom(), 1e-12);
}

TEST(GalaxyFit, RefusesWhatItCannotFit) {
    const ObservedCurve curve = syntheticCurve(isothermalProfile(), {0.03, 4.0});
    const auto row = galaxy("NGC3198").Galaxy;
    // The key v200_kms belongs to other profiles, and the isothermal halo has no such parameter.
    EXPECT_THROW(fitGalaxy({&curve, row, &isothermalProfile(), {"v200_kms"}, false, {}, std::nullopt}),
                 std::invalid_argument);
    // Without a galaxy row there is no inclination to free.
    EXPECT_THROW(
        fitGalaxy({&curve, std::nullopt, &isothermalProfile(), {"inclination_deg"}, false, {}, std::nullopt}),
        std::invalid_argument);
    // A negative core radius is refused even as a held value, with nothing free.
    EXPECT_THROW(fitGalaxy({&curve, row, &isothermalProfile(), {}, false, {{"rc_kpc", -1.0}}, std::nullopt}),
                 std::invalid_argument);
    ObservedCurve noErrors = curve;
    // One zero error is enough for refusal, since a residual divided by it has no finite value.
    noErrors.Points[3].Error = 0.0;
    EXPECT_THROW(fitGalaxy({&noErrors, row, &isothermalProfile(), {"rc_kpc"}, false, {}, std::nullopt}),
                 std::invalid_argument);
    ObservedCurve two = curve;
    two.Points.resize(2);
    // Points and components are cut together so that they still match, leaving two points against
    // three free parameters as the reason to refuse.
    two.Components.resize(2);
    EXPECT_THROW(
        fitGalaxy({&two, row, &einastoProfile(), {"v200_kms", "c200", "alpha"}, false, {}, std::nullopt}),
        std::invalid_argument);
}

} // namespace
