#include "analysis/HaloProfile.h"

#include "model/Units.h"

#include "platform/NumericsModule.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Einasto's halo, rho ~ exp(-(2/alpha) ((r/r_-2)^alpha - 1)), whose logarithmic slope -2 at r_-2 steepens
// smoothly outwards; alpha about 0.17 fits the halos of simulations. Given like NFW by V200 and
// C200 = r200 / r_-2, with r200 = V200 / (10 H0). The mass inside r is proportional to the lower
// incomplete gamma function gamma(3/alpha, (2/alpha) (r/r_-2)^alpha), so
//   v^2(r) = V200^2 (r200 / r) P(3/alpha, s(r)) / P(3/alpha, s(r200)),
// with P the regularised form (the normalisation cancels in the ratio).
class Einasto final : public HaloProfile {
public:
    std::string_view key() const override { return "einasto"; }
    std::span<const ProfileParameter> parameters() const override { return list_; }

    double speedSquared(double r, std::span<const double> p) const override { return evaluate(r, p).V2; }

    // d/dV200 and d/dC200 in closed form, through the derivative of the incomplete gamma function;
    // d/dalpha by central differences.
    double speedSquaredWithGradient(double r, std::span<const double> p,
                                    std::span<double> gradient) const override {
        const Terms t = evaluate(r, p);
        if (t.V2 == 0.0) {
            std::fill(gradient.begin(), gradient.end(), 0.0);
            return 0.0;
        }
        const double alpha = p[2];
        const double inner = t.Inside > 1e-300 ? gammaSlope(3.0 / alpha, t.S) / t.Inside : 3.0 / alpha;
        const double outer = gammaSlope(3.0 / alpha, t.T) / t.Total;
        gradient[0] = t.V2 / p[0] * (3.0 - alpha * inner);
        gradient[1] = t.V2 / p[1] * alpha * (inner - outer);
        const double h = 1e-5 * alpha;
        const std::array<double, 3> up{p[0], p[1], alpha + h}, down{p[0], p[1], alpha - h};
        gradient[2] = (evaluate(r, up).V2 - evaluate(r, down).V2) / (2.0 * h);
        return t.V2;
    }

private:
    struct Terms {
        double V2 = 0.0, S = 0.0, T = 0.0, Inside = 0.0, Total = 1.0;
    };

    static Terms evaluate(double r, std::span<const double> p) {
        Terms t;
        if (r <= 0.0)
            return t;
        const double v200 = p[0], c200 = p[1], alpha = p[2];
        const double r200 = v200 / (10.0 * units::observed::HubbleConstant);
        const double a = 3.0 / alpha;
        t.S = 2.0 / alpha * std::pow(r * c200 / r200, alpha);
        t.T = 2.0 / alpha * std::pow(c200, alpha);
        t.Inside = numerics::alglib().IncompleteGamma(a, t.S);
        t.Total = numerics::alglib().IncompleteGamma(a, t.T);
        t.V2 = v200 * v200 * (r200 / r) * t.Inside / t.Total;
        return t;
    }

    // x P'(a, x) = x^a e^-x / Gamma(a), the logarithmic slope of the regularised incomplete gamma
    // function times P.
    static double gammaSlope(double a, double x) {
        double sign = 0.0;
        return std::exp(a * std::log(x) - x - numerics::alglib().LogGamma(a, sign));
    }

    static constexpr std::array<ProfileParameter, 3> list_{{
        {"v200_kms", 5.0, 1000.0, 100.0, true},
        {"c200", 1.0, 1000.0, 10.0, true},
        {"alpha", 0.05, 5.0, 0.17, true},
    }};
};

} // namespace

const HaloProfile& einastoProfile() {
    static const Einasto profile;
    return profile;
}
