#include "analysis/HaloProfile.h"

#include "model/Units.h"

#include <specialfunctions.h>

#include <array>
#include <cmath>

namespace {

// Einasto's halo, rho ~ exp(-(2/alpha) ((r/r_-2)^alpha - 1)), whose logarithmic slope -2 at r_-2 steepens
// smoothly outwards; alpha about 0.17 fits the halos of simulations. Given like NFW by V200 and
// C200 = r200 / r_-2, with r200 = V200 / (10 H0). The mass inside r is proportional to the lower
// incomplete gamma function gamma(3/alpha, (2/alpha) (r/r_-2)^alpha), so
//   v^2(r) = V200^2 (r200 / r) P(3/alpha, s(r)) / P(3/alpha, s(r200)),
// with P the regularised form (the normalisation cancels in the ratio). Its derivatives are taken by
// central differences.
class Einasto final : public HaloProfile {
public:
    std::string_view key() const override { return "einasto"; }
    std::span<const ProfileParameter> parameters() const override { return list_; }

    double speedSquared(double r, std::span<const double> p) const override {
        if (r <= 0.0)
            return 0.0;
        const double v200 = p[0], c200 = p[1], alpha = p[2];
        const double r200 = v200 / (10.0 * units::observed::HubbleConstant);
        const double a = 3.0 / alpha;
        const double inside = alglib::incompletegamma(a, 2.0 / alpha * std::pow(r * c200 / r200, alpha));
        const double total = alglib::incompletegamma(a, 2.0 / alpha * std::pow(c200, alpha));
        return v200 * v200 * (r200 / r) * inside / total;
    }

private:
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
