/*
 * Turns the lattice model into a rotating disk of particles. placeStars fixes the positions and
 * setVelocities reads them, so the stars must be placed first. Mean rotation and dispersions come
 * from the smooth density rule and the starting field, are tabulated by radius, and get normal
 * scatter for each star. Both steps advance the Random passed in, so the order of calls decides
 * the result.
 */
#include "evolution/InitialConditions.h"

#include "model/GalaxyRules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace evolution {

void placeStars(const ModelState& model, Random& draws, DiskParticles& stars) {
    // A negative count becomes zero before the cast, which would otherwise wrap it to a huge size.
    const std::size_t count =
        std::min<std::size_t>(std::size_t(std::max(model.StarCount, 0)), model.Stars.size());
    stars.resize(count);
    for (std::size_t n = 0; n < count; ++n) {
        const double offsetX = draws.real() - 0.5;
        const double offsetY = draws.real() - 0.5;
        stars.X[n] = model.Stars[n].x + offsetX;
        stars.Y[n] = model.Stars[n].z + offsetY;
    }
}

double modelSurfaceDensity(const ModelState& model, double radius) {
    double sum = 0.0;
    for (int layer = FirstStarLayer - CentreJ; layer <= LastStarLayer - CentreJ; ++layer) {
        // Distance from the disk's centre to the layer's cell: radius 3 in a layer 2 off the plane
        // gives sqrt(13), about 3.61.
        const double r = std::sqrt(radius * radius + double(layer * layer));
        if (r > DiskRadius)
            continue;
        // A cell holds at most one star, so a rule value above 1 counts as 1.
        sum += std::min(1.0, occupationProbability(r, model.DensityFactor, model.ScaleLength));
    }
    return sum;
}

namespace {

// What a star at a radius draws its velocity from.
struct VelocityProfile {
    double meanRotation = 0.0;
    double radialDispersion = 0.0;
    double azimuthalDispersion = 0.0;
};

// The dispersions at a radius, without the drift (which needs their slope).
struct Dispersions {
    double radial, azimuthal;
};

Dispersions dispersionsAt(const ModelState& model, const StartingField& field, double toomreQ, double r) {
    const double kappa2 = field.epicycleFrequencySquared(r);
    // The radius is held to at least one ring spacing, as in epicycleFrequencySquared, so both
    // frequencies belong to the same radius and r = 0 does not divide by zero.
    const double omega2 = field.pull(std::max(r, field.ringSpacing())) / std::max(r, field.ringSpacing());
    const double kappa = std::sqrt(kappa2);
    const double radial = 3.36 * modelSurfaceDensity(model, r) * toomreQ / kappa;
    return {radial, radial * kappa / (2.0 * std::sqrt(omega2))};
}

VelocityProfile profileAt(const ModelState& model, const StartingField& field, double toomreQ, double r) {
    const Dispersions here = dispersionsAt(model, field, toomreQ, r);
    // Zero dispersion, as beyond the disk's edge, means no drift and leaves the full circular
    // speed.
    if (here.radial == 0.0)
        return {std::sqrt(field.circularSpeedSquared(r)), 0.0, 0.0};
    // The slope of ln(Sigma sigma_R^2) over ln R across two ring spacings.
    const double h = field.ringSpacing();
    // The inner radius stays above zero for the logarithm; at r = 0 the pair is 0.5 h and h.
    const double inner = std::max(r - h, 0.5 * h), outer = r + h;
    const auto pressure = [&](double radius) {
        const double s = dispersionsAt(model, field, toomreQ, radius).radial;
        return modelSurfaceDensity(model, radius) * s * s;
    };
    const double pIn = pressure(inner), pOut = pressure(outer);
    double slope = 0.0;
    // Near the disk's edge a pressure can be zero and its logarithm infinite; the slope then stays
    // 0.
    if (pIn > 0.0 && pOut > 0.0)
        slope = (std::log(pOut) - std::log(pIn)) / (std::log(outer) - std::log(inner));
    const double sr2 = here.radial * here.radial;
    // With v_c^2 = 100, sigma_R^2 = 4, sigma_phi^2 = 2 and a slope of -3 this is 100 - 2 - 8 = 90,
    // a mean speed of about 9.49 instead of 10.
    const double mean2 =
        field.circularSpeedSquared(r) - here.azimuthal * here.azimuthal + sr2 * (1.0 + slope);
    return {std::sqrt(std::max(mean2, 0.0)), here.radial, here.azimuthal};
}

} // namespace

void setVelocities(const ModelState& model, const StartingField& field, double toomreQ, Random& draws,
                   DiskParticles& stars) {
    // The profile on rings a tenth of a spacing apart, read by the nearest ring: each star's velocity costs
    // a lookup, not the slopes.
    const double step = 0.1 * field.ringSpacing();
    double largest = 0.0;
    for (std::size_t n = 0; n < stars.size(); ++n)
        largest = std::max(largest, std::hypot(stars.X[n], stars.Y[n]));
    // The two extra entries cover truncation and rounding up: largest / step = 7.6 gives 9
    // entries, and lround picks index 8, the last.
    std::vector<VelocityProfile> table(std::size_t(largest / step) + 2);
    for (std::size_t k = 0; k < table.size(); ++k)
        table[k] = profileAt(model, field, toomreQ, double(k) * step);

    double sumX = 0.0, sumY = 0.0;
    for (std::size_t n = 0; n < stars.size(); ++n) {
        // Box-Muller: two uniform draws give two independent normal deviates.
        const double u1 = 1.0 - draws.real(); // in (0, 1], so the logarithm is finite
        const double u2 = draws.real();
        const double length = std::sqrt(-2.0 * std::log(u1));
        const double normalR = length * std::cos(2.0 * std::numbers::pi * u2);
        const double normalPhi = length * std::sin(2.0 * std::numbers::pi * u2);

        const double r = std::hypot(stars.X[n], stars.Y[n]);
        const VelocityProfile& p = table[std::min(table.size() - 1, std::size_t(std::lround(r / step)))];
        const double vr = p.radialDispersion * normalR;
        const double vphi = p.meanRotation + p.azimuthalDispersion * normalPhi;
        // A star exactly at the centre has no direction of its own and takes the x axis.
        const double cx = r > 0.0 ? stars.X[n] / r : 1.0, cy = r > 0.0 ? stars.Y[n] / r : 0.0;
        stars.VX[n] = vr * cx - vphi * cy;
        stars.VY[n] = vr * cy + vphi * cx;
        sumX += stars.VX[n];
        sumY += stars.VY[n];
    }
    if (stars.size() == 0)
        return;
    const double meanX = sumX / double(stars.size()), meanY = sumY / double(stars.size());
    for (std::size_t n = 0; n < stars.size(); ++n) {
        stars.VX[n] -= meanX;
        stars.VY[n] -= meanY;
    }
}

} // namespace evolution
