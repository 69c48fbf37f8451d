#include "analysis/HaloProfile.h"

#include "model/Units.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

// f(x) = ln(1 + x) + ln(1 + x^2)/2 - arctan x: the mass inside x scale radii over 2 pi rho_s r_s^3, and
// f(x)/x. Below 0.05 the terms cancel to 2x^3/3, so the series takes over.
double burkertMassOverX(double x) {
    if (x < 0.05) {
        const double x3 = x * x * x;
        return x * x * (2.0 / 3.0 - x / 2.0 + x3 * x * (2.0 / 7.0 - x / 4.0));
    }
    return (std::log1p(x) + 0.5 * std::log1p(x * x) - std::atan(x)) / x;
}

// 3 f(x)/x - f'(x): the bracket of d(v^2)/dr_s, x^3/2 near the centre.
double scaleDerivativeShape(double x) {
    if (x < 0.05) {
        const double x3 = x * x * x;
        return x3 * (0.5 - x3 * (8.0 / 7.0 - x * (5.0 / 4.0)));
    }
    const double derivative = 1.0 / (1.0 + x) + (x - 1.0) / (1.0 + x * x);
    return 3.0 * burkertMassOverX(x) - derivative;
}

// Burkert's cored halo, rho(r) = rho_s / ((1 + r/r_s)(1 + (r/r_s)^2)): a core like the isothermal sphere,
// but falling as r^-3 far out like NFW. v^2 = 2 pi G rho_s r_s^2 f(x)/x with x = r/r_s.
class Burkert final : public HaloProfile {
public:
    std::string_view key() const override { return "burkert"; }
    std::span<const ProfileParameter> parameters() const override { return list_; }

    double speedSquared(double r, std::span<const double> p) const override {
        return factor(p) * burkertMassOverX(r / p[1]);
    }

    double speedSquaredWithGradient(double r, std::span<const double> p,
                                    std::span<double> gradient) const override {
        const double x = r / p[1];
        const double k = factor(p);
        const double shape = burkertMassOverX(x);
        gradient[0] = k / p[0] * shape;
        gradient[1] = k / p[1] * scaleDerivativeShape(x);
        return k * shape;
    }

private:
    // 2 pi G rho_s r_s^2 in (km/s)^2.
    static double factor(std::span<const double> p) {
        return 2.0 * std::numbers::pi * units::observed::GravitationalConstant * p[0] *
               units::observed::CubicParsecsPerCubicKpc * p[1] * p[1];
    }
    static constexpr std::array<ProfileParameter, 2> list_{{
        {"rhos_msun_pc3", 1e-4, 1e2, 0.05, true},
        {"rs_kpc", 0.01, 100.0, 3.0, true},
    }};
};

} // namespace

const HaloProfile& burkertProfile() {
    static const Burkert profile;
    return profile;
}
