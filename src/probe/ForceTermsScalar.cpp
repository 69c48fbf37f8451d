#include "probe/ForceTerms.h"

#include <cmath>

void ComputeForceTermsScalar(const GridPoint* stars, int count, double probeX, double probeY, double* terms) {
    for (int j = 0; j < count; ++j) {
        const double dx = stars[j].x * GridUnitMeters - probeX;
        const double dy = stars[j].y * GridUnitMeters - 0.0;
        const double dz = stars[j].z * GridUnitMeters - probeY;
        const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (d > MinStarDistance) {
            const double q = d * d * d;
            terms[2 * j] = dx * StarGM / q;
            terms[2 * j + 1] = dz * StarGM / q;
        } else {
            terms[2 * j] = -0.0;
            terms[2 * j + 1] = -0.0;
        }
    }
}
