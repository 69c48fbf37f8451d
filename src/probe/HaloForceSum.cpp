#include "probe/HaloForceSum.h"

#include "probe/HaloForceTerms.h"

#include <algorithm>
#include <cstddef>

namespace {
// Particles per block: the terms of the next block are computed while the in-order sum of this one
// still runs, and a block's terms stay in the first-level cache.
constexpr int HaloTermBlockSize = 128;
} // namespace

void addHaloForces(const HaloParticles& halo, double probeX, double probeY, PlaneForce& sum) {
    auto computeTerms = computeHaloTermsScalar;
#ifdef GALAXY_X86_VECTOR_UNITS
    switch (activeVectorUnit()) {
    case VectorUnit::Avx512:
        computeTerms = computeHaloTermsAvx512;
        break;
    case VectorUnit::Avx2:
        computeTerms = computeHaloTermsAvx2;
        break;
    case VectorUnit::Scalar:
        break;
    }
#endif
    const HaloTermSetup setup = haloTermSetup(probeX, probeY);
    const auto count = static_cast<std::ptrdiff_t>(halo.usableCount());
    double terms[2 * HaloTermBlockSize];
    for (std::ptrdiff_t first = 0; first < count; first += HaloTermBlockSize) {
        const int blockSize = int(std::min<std::ptrdiff_t>(HaloTermBlockSize, count - first));
        computeTerms(halo.X.data() + first, halo.Y.data() + first, halo.Z.data() + first, blockSize, setup,
                     terms);
        addTermsInOrder(terms, blockSize, sum);
    }
}
