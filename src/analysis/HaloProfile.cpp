/*
 * Supplies the default numerical forms of the gradient and whole-curve calls, both built on the
 * virtual speedSquared, so a halo can override them where it has something faster or more exact.
 * The fixed list of profiles sets the order of the halos, and the lookup by key searches that same
 * list.
 */
#include "analysis/HaloProfile.h"

#include <array>
#include <cmath>
#include <vector>

double HaloProfile::speedSquaredWithGradient(double radiusKpc, std::span<const double> p,
                                             std::span<double> gradient) const {
    std::vector<double> shifted(p.begin(), p.end());
    // One parameter moves at a time. The floor of 1e-12 in the step keeps the divisor nonzero when
    // a parameter is 0.
    for (std::size_t k = 0; k < p.size(); ++k) {
        // A relative step near the cube root of the double precision balances truncation and rounding.
        const double step = 6e-6 * std::max(std::fabs(p[k]), 1e-12);
        shifted[k] = p[k] + step;
        const double above = speedSquared(radiusKpc, shifted);
        shifted[k] = p[k] - step;
        const double below = speedSquared(radiusKpc, shifted);
        shifted[k] = p[k];
        gradient[k] = (above - below) / (2.0 * step);
    }
    return speedSquared(radiusKpc, p);
}

void HaloProfile::speedSquaredAt(std::span<const double> radiiKpc, std::span<const double> p,
                                 std::span<double> out) const {
    for (std::size_t k = 0; k < radiiKpc.size(); ++k)
        out[k] = speedSquared(radiiKpc[k], p);
}

std::span<const HaloProfile* const> haloProfiles() {
    // Static, because the returned span only points into this array.
    static const std::array<const HaloProfile*, 5> list{
        &isothermalProfile(), &nfwProfile(), &burkertProfile(), &einastoProfile(), &noHaloProfile()};
    return list;
}

const HaloProfile* haloProfileByKey(std::string_view key) {
    for (const HaloProfile* profile : haloProfiles())
        if (profile->key() == key)
            return profile;
    return nullptr;
}
