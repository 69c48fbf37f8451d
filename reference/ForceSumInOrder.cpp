/*
 * Sums the pull of stars and halo particles on a probe in the y = 0 plane, one by one in storage
 * order, which fixes how each partial sum rounds. Star terms are double and start a new sum; halo
 * terms are float and join the caller's sum.
 */
#include "reference/ForceSumInOrder.h"

#include "model/Units.h"
#include "probe/HaloForceTerms.h"

#include <cmath>
#include <cstddef>

PlaneForce sumStarForcesInOrder(std::span<const GridPoint> stars, double probeX, double probeY) {
    PlaneForce sum;
    for (const GridPoint& star : stars) {
        const double dx = star.x * units::GridUnitMeters - probeX;
        const double dy = star.y * units::GridUnitMeters - 0.0;
        const double dz = star.z * units::GridUnitMeters - probeY;
        const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
        // Also keeps a star exactly at the probe from dividing by zero.
        if (d <= units::MinStarDistance)
            continue;
        const double q = d * d * d;
        sum.Fx += dx * units::StarGM / q;
        sum.Fz += dz * units::StarGM / q;
    }
    return sum;
}

void addHaloForcesInOrder(const HaloParticles& halo, double probeX, double probeY, PlaneForce& sum) {
    const HaloTermSetup setup = haloTermSetup(probeX, probeY);
    const std::size_t count = halo.usableCount();
    for (std::size_t j = 0; j < count; ++j) {
        const float dx = halo.X[j] - setup.probeX;
        const float dy = halo.Y[j];
        const float dz = halo.Z[j] - setup.probeZ;
        const float squared = dx * dx + dy * dy + dz * dz;
        const float d = std::sqrt(squared);
        if (d <= HaloTermSetup::MinDistance)
            continue;
        const float w = HaloTermSetup::GM / (squared * d);
        // The product is formed in float and only then widened; multiplying in double would change
        // the last bits.
        sum.Fx += static_cast<double>(dx * w);
        sum.Fz += static_cast<double>(dz * w);
    }
}
