#include "analysis/HaloProfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Written out independently of the code: G M_sun = 1.32712e20 m^3/s^2, 1 pc = 3.0857e16 m.
constexpr double SolarGM = 1.32712e20, ParsecM = 3.0857e16, KpcM = 3.0857e19;

// G rho (M_sun/pc^3) times a squared length (kpc), in (km/s)^2 per kpc^2... times kpc^2: G rho L^2.
double gRhoL2(double rho, double lengthKpc) {
    return SolarGM * rho / (ParsecM * ParsecM * ParsecM) * (lengthKpc * KpcM) * (lengthKpc * KpcM) / 1e6;
}

double at(const HaloProfile& profile, double r, std::vector<double> p) {
    return profile.speedSquared(r, p);
}

// Points worked by hand (in Python from the formulas, with the constants above):
//   pseudo-isothermal rho0 0.05, r_c 3 kpc, at r = r_c: 4 pi G rho0 r_c^2 (1 - pi/4) = 5219.3005 (km/s)^2;
//   Burkert rho_s 0.05, r_s 3 kpc, at r = r_s: 2 pi G rho_s r_s^2 (ln 2 + ln 2 / 2 - pi/4) = 3092.6719;
//   NFW V200 100 km/s, C200 10, so r200 = 100/0.73 kpc and r_s = 13.6986 kpc, at r = r_s:
//   V200^2 C200 m(1)/m(10), m(y) = ln(1+y) - y/(1+y), = 12973.308.
TEST(HaloProfile, MatchesHandComputedPoints) {
    EXPECT_NEAR(at(isothermalProfile(), 3.0, {0.05, 3.0}), 5219.3005, 1e-3);
    EXPECT_NEAR(at(burkertProfile(), 3.0, {0.05, 3.0}), 3092.6719, 1e-3);
    EXPECT_NEAR(at(nfwProfile(), 100.0 / 0.73 / 10.0, {100.0, 10.0}), 12973.308, 1e-2);
    EXPECT_EQ(at(noHaloProfile(), 3.0, {}), 0.0);
}

// V200 is by definition the circular speed at r200 = V200 / (10 H0), H0 = 73 km/s/Mpc.
TEST(HaloProfile, SpeedAtR200IsV200) {
    for (double v200 : {30.0, 150.0, 400.0}) {
        const double r200 = v200 / 0.73;
        EXPECT_NEAR(at(nfwProfile(), r200, {v200, 7.0}), v200 * v200, 1e-9 * v200 * v200);
        EXPECT_NEAR(at(einastoProfile(), r200, {v200, 7.0, 0.17}), v200 * v200, 1e-9 * v200 * v200);
    }
}

// The Einasto mass ratio against a direct integration of its density, rho ~ exp(-(2/alpha)(x^alpha - 1)).
TEST(HaloProfile, EinastoMatchesItsIntegratedDensity) {
    const double v200 = 120.0, c200 = 8.0, alpha = 0.3;
    const double r200 = v200 / 0.73, rm2 = r200 / c200;
    auto enclosed = [&](double r) { // Simpson's rule on rho r^2
        const int n = 20000;
        const double h = r / n;
        double sum = 0.0;
        for (int i = 0; i <= n; ++i) {
            const double x = i * h;
            const double f = std::exp(-2.0 / alpha * (std::pow(x / rm2, alpha) - 1.0)) * x * x;
            sum += f * (i == 0 || i == n ? 1.0 : (i % 2 ? 4.0 : 2.0));
        }
        return sum * h / 3.0;
    };
    for (double r : {2.0, 20.0, 80.0}) {
        const double expected = v200 * v200 * (r200 / r) * enclosed(r) / enclosed(r200);
        EXPECT_NEAR(at(einastoProfile(), r, {v200, c200, alpha}) / expected, 1.0, 1e-6) << r;
    }
}

TEST(HaloProfile, CentreAndFarLimits) {
    // Cored halos rise like a solid body of their central density: v^2 = (4 pi / 3) G rho0 r^2.
    for (double r : {1e-4, 1e-2}) {
        EXPECT_NEAR(at(isothermalProfile(), r, {0.05, 3.0}) /
                        (4.0 * std::numbers::pi / 3.0 * gRhoL2(0.05, r)),
                    1.0, 1e-5);
        // Burkert's density already falls linearly there: (1 - 3x/4) with x = r / r_s.
        EXPECT_NEAR(at(burkertProfile(), r, {0.05, 3.0}) / (4.0 * std::numbers::pi / 3.0 * gRhoL2(0.05, r)),
                    1.0 - 0.75 * r / 3.0, r * r);
    }
    // NFW's cusp: v^2 = V200^2 C200 u / (2 m(C200)) for u = r / r_s -> 0.
    const double mc = std::log(11.0) - 10.0 / 11.0;
    const double rs = 100.0 / 0.73 / 10.0;
    EXPECT_NEAR(at(nfwProfile(), 1e-4 * rs, {100.0, 10.0}) / (1e4 * 10.0 * 1e-4 / (2.0 * mc)), 1.0, 1e-3);
    // Far out the isothermal sphere is flat at 4 pi G rho0 r_c^2, Burkert falls like ln(r)/r, NFW too.
    // Burkert's bracket ln(1 + x) + ln(1 + x^2)/2 - arctan x tends to 2 ln x - pi/2.
    EXPECT_NEAR(at(isothermalProfile(), 1e6, {0.05, 3.0}) / (4.0 * std::numbers::pi * gRhoL2(0.05, 3.0)), 1.0,
                1e-5);
    const double x = 1e6;
    EXPECT_NEAR(at(burkertProfile(), 3.0 * x, {0.05, 3.0}) / (2.0 * std::numbers::pi * gRhoL2(0.05, 3.0) *
                                                              (2.0 * std::log(x) - std::numbers::pi / 2) / x),
                1.0, 1e-5);
    EXPECT_NEAR(at(nfwProfile(), x * rs, {100.0, 10.0}) / (1e4 * 10.0 * (std::log(x) - 1.0) / (x * mc)), 1.0,
                1e-5);
}

// Every halo's derivatives (closed-form where it has them) against central differences of its own speed,
// from deep inside the core or cusp to far outside.
TEST(HaloProfile, GradientsMatchDifferences) {
    const std::vector<std::vector<double>> points{
        {0.05, 3.0}, {100.0, 10.0}, {0.05, 3.0}, {100.0, 10.0, 0.17}};
    const HaloProfile* profiles[] = {&isothermalProfile(), &nfwProfile(), &burkertProfile(),
                                     &einastoProfile()};
    for (int m = 0; m < 4; ++m) {
        const HaloProfile& profile = *profiles[m];
        const std::vector<double>& p = points[m];
        for (double r : {0.01, 0.2, 1.0, 3.0, 10.0, 40.0, 300.0}) {
            std::vector<double> gradient(p.size());
            const double v2 = profile.speedSquaredWithGradient(r, p, gradient);
            EXPECT_DOUBLE_EQ(v2, profile.speedSquared(r, p));
            for (std::size_t k = 0; k < p.size(); ++k) {
                std::vector<double> up = p, down = p;
                const double h = 1e-5 * p[k];
                up[k] += h;
                down[k] -= h;
                const double numeric =
                    (profile.speedSquared(r, up) - profile.speedSquared(r, down)) / (2 * h);
                EXPECT_NEAR(gradient[k], numeric, 1e-6 * std::fabs(numeric) + 1e-12 * v2 / p[k])
                    << profile.key() << " r " << r << " parameter " << k;
            }
        }
    }
}

TEST(HaloProfile, ListedOnceByKeyWithStartsInsideTheirRanges) {
    for (const HaloProfile* profile : haloProfiles()) {
        EXPECT_EQ(haloProfileByKey(profile->key()), profile);
        for (const ProfileParameter& p : profile->parameters()) {
            EXPECT_LT(p.Lower, p.Start) << p.Key;
            EXPECT_LT(p.Start, p.Upper) << p.Key;
        }
    }
    EXPECT_EQ(haloProfileByKey("mond"), nullptr);
}

} // namespace
