#include "analysis/HaloProfile.h"

#include "model/PseudoIsothermalHalo.h"
#include "model/Units.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

// 2 - 3 arctan(x)/x + 1/(1 + x^2): the bracket of d(v^2)/dr_c. Below 0.05 its terms cancel to
// 2x^4/5, so the series takes over there.
double coreDerivativeShape(double x) {
    if (x < 0.05) {
        const double x2 = x * x;
        return x2 * x2 * (2.0 / 5.0 - x2 * (4.0 / 7.0 - x2 * (2.0 / 3.0 - x2 * (8.0 / 11.0))));
    }
    return 2.0 + 1.0 / (1.0 + x * x) - 3.0 * std::atan(x) / x;
}

// The pseudo-isothermal sphere rho(r) = rho0 / (1 + (r / r_c)^2): a constant-density core, v^2 flat far
// out at 4 pi G rho0 r_c^2.
class Isothermal final : public HaloProfile {
public:
    std::string_view key() const override { return "iso"; }
    std::span<const ProfileParameter> parameters() const override { return list_; }

    double speedSquared(double r, std::span<const double> p) const override {
        return factor(p) * haloShape(r / p[1]);
    }

    double speedSquaredWithGradient(double r, std::span<const double> p,
                                    std::span<double> gradient) const override {
        const double x = r / p[1];
        const double k = factor(p);
        gradient[0] = k / p[0] * haloShape(x);
        gradient[1] = k / p[1] * coreDerivativeShape(x);
        return k * haloShape(x);
    }

private:
    // 4 pi G rho0 r_c^2 in (km/s)^2.
    static double factor(std::span<const double> p) {
        return 4.0 * std::numbers::pi * units::observed::GravitationalConstant * p[0] *
               units::observed::CubicParsecsPerCubicKpc * p[1] * p[1];
    }
    static constexpr std::array<ProfileParameter, 2> list_{{
        {"rho0_msun_pc3", 1e-4, 1e2, 0.05, true},
        {"rc_kpc", 0.01, 100.0, 2.0, true},
    }};
};

} // namespace

const HaloProfile& isothermalProfile() {
    static const Isothermal profile;
    return profile;
}
