#include "analysis/HaloProfile.h"

#include "model/Units.h"

#include <array>
#include <cmath>

namespace {

// m(y) = ln(1 + y) - y / (1 + y), the NFW mass inside y scale radii over 4 pi rho_s r_s^3. Below 0.01 the
// two terms cancel to y^2/2, so the series takes over.
double nfwMass(double y) {
    if (y < 1e-2)
        return y * y * (0.5 - y * (2.0 / 3.0 - y * (3.0 / 4.0 - y * (4.0 / 5.0 - y * (5.0 / 6.0)))));
    return std::log1p(y) - y / (1.0 + y);
}

// y m'(y) / m(y): the logarithmic slope of the enclosed mass, 2 at the centre, towards 0 far out.
double nfwMassSlope(double y) {
    return y * y / ((1.0 + y) * (1.0 + y)) / nfwMass(y);
}

// The halo of cosmological simulations (Navarro, Frenk & White), rho ~ 1/(r (1 + r/r_s)^2), given by its
// speed V200 at r200, where the mean density is 200 times critical, and its concentration C200 =
// r200 / r_s. With r200 = V200 / (10 H0): v^2(r) = V200^2 C200 m(r/r_s) / ((r/r_s) m(C200)).
class Nfw final : public HaloProfile {
public:
    std::string_view key() const override { return "nfw"; }
    std::span<const ProfileParameter> parameters() const override { return list_; }

    double speedSquared(double r, std::span<const double> p) const override {
        const double u = scaledRadius(r, p);
        if (u == 0.0)
            return 0.0;
        return p[0] * p[0] * p[1] * nfwMass(u) / (u * nfwMass(p[1]));
    }

    double speedSquaredWithGradient(double r, std::span<const double> p,
                                    std::span<double> gradient) const override {
        const double u = scaledRadius(r, p);
        if (u == 0.0) {
            gradient[0] = gradient[1] = 0.0;
            return 0.0;
        }
        const double v2 = p[0] * p[0] * p[1] * nfwMass(u) / (u * nfwMass(p[1]));
        const double slope = nfwMassSlope(u);
        gradient[0] = v2 / p[0] * (3.0 - slope);
        gradient[1] = v2 / p[1] * (slope - nfwMassSlope(p[1]));
        return v2;
    }

    // The same sums as speedSquared, with V200^2 C200 / m(C200) and C200 10 H0 / V200 worked out once.
    void speedSquaredAt(std::span<const double> radii, std::span<const double> p,
                        std::span<double> out) const override {
        const double perRadius = p[1] * 10.0 * units::observed::HubbleConstant / p[0];
        const double scale = p[0] * p[0] * p[1] / nfwMass(p[1]);
        for (std::size_t k = 0; k < radii.size(); ++k) {
            const double u = radii[k] * perRadius;
            // log(1 + u) in place of log1p above the series: 1 + u is exact to a relative 1e-16 / u,
            // under 1e-14 here, and log takes half log1p's time.
            const double mass = u < 1e-2 ? nfwMass(u) : std::log(1.0 + u) - u / (1.0 + u);
            out[k] = u == 0.0 ? 0.0 : scale * mass / u;
        }
    }

private:
    // r / r_s = r C200 10 H0 / V200.
    static double scaledRadius(double r, std::span<const double> p) {
        return r * p[1] * 10.0 * units::observed::HubbleConstant / p[0];
    }
    static constexpr std::array<ProfileParameter, 2> list_{{
        {"v200_kms", 5.0, 1000.0, 100.0, true},
        {"c200", 1.0, 1000.0, 10.0, true},
    }};
};

} // namespace

const HaloProfile& nfwProfile() {
    static const Nfw profile;
    return profile;
}
