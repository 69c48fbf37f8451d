/*
 * Converts the probe to grid units and computes the force terms particle by particle; the AVX
 * functions hand this loop the particles left over after their full registers.
 */
#include "probe/HaloForceTerms.h"

#include <cmath>

HaloTermSetup haloTermSetup(double probeX, double probeY) {
    HaloTermSetup setup;
    setup.probeX = static_cast<float>(probeX / units::GridUnitMeters);
    setup.probeZ = static_cast<float>(probeY / units::GridUnitMeters);
    return setup;
}

void computeHaloTermsScalar(const float* x, const float* y, const float* z, int count,
                            const HaloTermSetup& setup, double* terms) {
    for (int j = 0; j < count; ++j) {
        const float dx = x[j] - setup.probeX;
        const float dy = y[j];
        const float dz = z[j] - setup.probeZ;
        const float squared = dx * dx + dy * dy + dz * dz;
        const float d = std::sqrt(squared);
        // A particle exactly at the probe gives d = 0 and fails this test, so its zero cube is not
        // divided by.
        if (d > HaloTermSetup::MinDistance) {
            const float w = HaloTermSetup::GM / (squared * d);
            terms[2 * j] = static_cast<double>(dx * w);
            terms[2 * j + 1] = static_cast<double>(dz * w);
        } else {
            // Adding -0.0 leaves any running sum unchanged, while +0.0 would turn a sum of -0.0
            // into +0.0.
            terms[2 * j] = -0.0;
            terms[2 * j + 1] = -0.0;
        }
    }
}
