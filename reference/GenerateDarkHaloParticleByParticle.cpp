/*
 * Turns the halo's slider positions into parameters and a particle count, sizes the arrays, then
 * fills them one index at a time. Each particle takes three draws, for radius, height and azimuth
 * in that order, so reordering those lines would change the halo a given random sequence yields.
 * The radius comes from inverting the enclosed mass, the other two from a uniform direction on the
 * sphere.
 */
#include "reference/GenerateDarkHaloParticleByParticle.h"

#include "model/GalaxyRules.h"
#include "model/GenerateDarkHalo.h"
#include "model/HaloRadiusTable.h"
#include "platform/PixelRounding.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

double haloRadiusByBisection(double u, double edgeX) {
    const double target = u * haloMassShape(edgeX);
    double lo = 0.0, hi = edgeX;
    for (;;) {
        const double mid = 0.5 * (lo + hi);
        // The loop ends when no double lies between lo and hi, so the midpoint rounds onto one of
        // them. The end whose mass is nearer the target is returned; a tie goes to lo.
        if (mid <= lo || mid >= hi)
            return haloMassShape(hi) - target < target - haloMassShape(lo) ? hi : lo;
        (haloMassShape(mid) < target ? lo : hi) = mid;
    }
}

void generateDarkHaloParticleByParticle(ModelState& state, Random& random) {
    DarkHalo& halo = state.Halo;
    if (!halo.Enabled)
        throw std::invalid_argument("the halo is switched off");
    const HaloParameters parameters = HaloSliders::parameters(halo.DensityPosition, halo.CoreRadiusPosition);
    const auto count = static_cast<std::size_t>(haloParticleCount(parameters));
    HaloParticles& p = halo.Particles;
    p.X.assign(count, 0.0f);
    p.Y.assign(count, 0.0f);
    p.Z.assign(count, 0.0f);
    p.View.assign(count, GridPoint{});
    p.Count = static_cast<std::int32_t>(count);
    halo.Built = parameters;
    // The bisection works in core radii, so the edge is divided by the core radius here and its
    // result scaled to grid units below.
    const double edgeX = units::HaloEdgeKpc / parameters.CoreRadius;
    const double gridUnitsPerCoreRadius = parameters.CoreRadius * units::Kiloparsec / units::GridUnitMeters;
    for (std::size_t i = 0; i < count; ++i) {
        const double r = haloRadiusByBisection(random.real(), edgeX) * gridUnitsPerCoreRadius;
        // Equal slices of height hold equal areas of a sphere, so a uniform height gives uniform
        // directions; height 0.6 leaves across = 0.8.
        const double height = 2.0 * random.real() - 1.0;
        // The fast generation's azimuth runs an eighth of a turn behind 2 pi w.
        const double azimuth = 2.0 * std::numbers::pi * random.real() - std::numbers::pi / 4.0;
        const double across = std::sqrt(1.0 - height * height);
        p.X[i] = static_cast<float>(r * across * std::cos(azimuth));
        p.Y[i] = static_cast<float>(r * height);
        p.Z[i] = static_cast<float>(r * across * std::sin(azimuth));
        // Rounded from the stored floats, not from the doubles, so that View agrees with X, Y and
        // Z as kept.
        p.View[i] = {roundToPixel(ViewScale * double(p.X[i])), roundToPixel(ViewScale * double(p.Y[i])),
                     roundToPixel(ViewScale * double(p.Z[i]))};
    }
}
