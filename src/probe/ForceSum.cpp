#include "probe/ForceSum.h"

#include "probe/ForceTerms.h"

#include <algorithm>

namespace {
// Stars per block: small enough that the processor computes the next block's terms while it still
// adds up this one, which measured fastest.
constexpr int TermBlockSize = 64;

} // namespace

// The x and z terms of a star lie side by side, so both sums advance with one packed add. In a function of
// their own the running sums stay in registers: inlined beside the call that computes the terms, they were
// kept in memory, which doubled the time of the whole sum.
__attribute__((noinline)) void addTermsInOrder(const double* terms, int count, PlaneForce& sum) {
    double fx = sum.Fx;
    double fz = sum.Fz;
    for (int j = 0; j < count; ++j) {
        fx += terms[2 * j];
        fz += terms[2 * j + 1];
    }
    sum = {fx, fz};
}

PlaneForce sumStarForces(std::span<const GridPoint> stars, double probeX, double probeY) {
    auto computeTerms = computeForceTermsScalar;
#ifdef GALAXY_X86_VECTOR_UNITS
    switch (activeVectorUnit()) {
    case VectorUnit::Avx512:
        computeTerms = computeForceTermsAvx512;
        break;
    case VectorUnit::Avx2:
        computeTerms = computeForceTermsAvx2;
        break;
    case VectorUnit::Scalar:
        break;
    }
#endif
    double terms[2 * TermBlockSize];
    PlaneForce sum;
    const auto count = std::ptrdiff_t(stars.size());
    for (std::ptrdiff_t first = 0; first < count; first += TermBlockSize) {
        const int blockSize = int(std::min<std::ptrdiff_t>(TermBlockSize, count - first));
        computeTerms(stars.data() + first, blockSize, probeX, probeY, terms);
        addTermsInOrder(terms, blockSize, sum);
    }
    return sum;
}
