/*
 * Computes each star's pull on the probe one star at a time; the vector versions also call it for
 * the stars left after their last full eight.
 */
#include "probe/ForceTerms.h"

#include <cmath>

void computeForceTermsScalar(const GridPoint* stars, int count, double probeX, double probeY, double* terms) {
    for (int j = 0; j < count; ++j) {
        const double dx = stars[j].x * units::GridUnitMeters - probeX;
        const double dy = stars[j].y * units::GridUnitMeters - 0.0;
        const double dz = stars[j].z * units::GridUnitMeters - probeY;
        const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (d > units::MinStarDistance) {
            // The cube joins 1 / d^2 of the force with the 1 / d that makes dx and dz a direction.
            const double q = d * d * d;
            terms[2 * j] = dx * units::StarGM / q;
            terms[2 * j + 1] = dz * units::StarGM / q;
        } else {
            terms[2 * j] = -0.0;
            terms[2 * j + 1] = -0.0;
        }
    }
}
