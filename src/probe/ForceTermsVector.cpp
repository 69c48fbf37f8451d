// The force terms in wide registers, for processors with AVX2 or AVX-512. Each function is compiled
// for its own instruction set and chosen at run time, so one build runs everywhere.
#include "probe/ForceTerms.h"

#ifdef GALAXY_X86_VECTOR_UNITS

#include <immintrin.h>

namespace {
// The x, y and z coordinates of eight consecutive stars, each in one register of eight integers.
struct StarLanes {
    __m256i x, y, z;
};

// Splits the 24 interleaved integers of eight stars (x0 y0 z0 x1 ...) into their three coordinates:
// two blends gather each coordinate into one register in a fixed shuffled order, one permute puts
// it in star order.
GALAXY_TARGET_AVX2 inline StarLanes loadStarLanes(const GridPoint* eightStars) {
    static_assert(sizeof(GridPoint) == 3 * sizeof(std::int32_t));
    const auto* block = reinterpret_cast<const __m256i*>(eightStars);
    const __m256i a = _mm256_loadu_si256(block);     // integers 0 .. 7
    const __m256i b = _mm256_loadu_si256(block + 1); // integers 8 .. 15
    const __m256i c = _mm256_loadu_si256(block + 2); // integers 16 .. 23
    const __m256i x = _mm256_blend_epi32(_mm256_blend_epi32(a, b, 0x92), c, 0x24);
    const __m256i y = _mm256_blend_epi32(_mm256_blend_epi32(a, b, 0x24), c, 0x49);
    const __m256i z = _mm256_blend_epi32(_mm256_blend_epi32(a, b, 0x49), c, 0x92);
    return {_mm256_permutevar8x32_epi32(x, _mm256_setr_epi32(0, 3, 6, 1, 4, 7, 2, 5)),
            _mm256_permutevar8x32_epi32(y, _mm256_setr_epi32(1, 4, 7, 2, 5, 0, 3, 6)),
            _mm256_permutevar8x32_epi32(z, _mm256_setr_epi32(2, 5, 0, 3, 6, 1, 4, 7))};
}

struct FourTerms {
    __m256d x, z;
};

// The terms of four stars. Every lane performs the same IEEE operations in the same order as the
// scalar terms (no fused multiply-add), so the terms are bit for bit the scalar ones.
GALAXY_TARGET_AVX2 inline FourTerms fourStarTerms(__m128i starX, __m128i starY, __m128i starZ, double probeX,
                                                  double probeY) {
    const __m256d unit = _mm256_set1_pd(units::GridUnitMeters);
    const __m256d gm = _mm256_set1_pd(units::StarGM);
    const __m256d dx = _mm256_sub_pd(_mm256_mul_pd(_mm256_cvtepi32_pd(starX), unit), _mm256_set1_pd(probeX));
    const __m256d dy = _mm256_sub_pd(_mm256_mul_pd(_mm256_cvtepi32_pd(starY), unit), _mm256_setzero_pd());
    const __m256d dz = _mm256_sub_pd(_mm256_mul_pd(_mm256_cvtepi32_pd(starZ), unit), _mm256_set1_pd(probeY));
    const __m256d squared =
        _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(dx, dx), _mm256_mul_pd(dy, dy)), _mm256_mul_pd(dz, dz));
    const __m256d d = _mm256_sqrt_pd(squared);
    const __m256d counts = _mm256_cmp_pd(d, _mm256_set1_pd(units::MinStarDistance), _CMP_GT_OQ);
    // Left-out lanes divide by 1 instead of by a cube that may be 0.
    const __m256d q = _mm256_blendv_pd(_mm256_set1_pd(1.0), _mm256_mul_pd(_mm256_mul_pd(d, d), d), counts);
    const __m256d leftOut = _mm256_set1_pd(-0.0);
    return {_mm256_blendv_pd(leftOut, _mm256_div_pd(_mm256_mul_pd(dx, gm), q), counts),
            _mm256_blendv_pd(leftOut, _mm256_div_pd(_mm256_mul_pd(dz, gm), q), counts)};
}

// Writes x0 z0 x1 z1 x2 z2 x3 z3.
GALAXY_TARGET_AVX2 inline void storeStarByStar(const FourTerms& t, double* out) {
    const __m256d evenStars = _mm256_unpacklo_pd(t.x, t.z); // x0 z0 x2 z2
    const __m256d oddStars = _mm256_unpackhi_pd(t.x, t.z);  // x1 z1 x3 z3
    _mm256_storeu_pd(out, _mm256_permute2f128_pd(evenStars, oddStars, 0x20));
    _mm256_storeu_pd(out + 4, _mm256_permute2f128_pd(evenStars, oddStars, 0x31));
}
} // namespace

GALAXY_TARGET_AVX2 void computeForceTermsAvx2(const GridPoint* stars, int count, double probeX, double probeY,
                                              double* terms) {
    int j = 0;
    for (; j + 8 <= count; j += 8) {
        const StarLanes lanes = loadStarLanes(stars + j);
        const FourTerms low = fourStarTerms(_mm256_castsi256_si128(lanes.x), _mm256_castsi256_si128(lanes.y),
                                            _mm256_castsi256_si128(lanes.z), probeX, probeY);
        const FourTerms high =
            fourStarTerms(_mm256_extracti128_si256(lanes.x, 1), _mm256_extracti128_si256(lanes.y, 1),
                          _mm256_extracti128_si256(lanes.z, 1), probeX, probeY);
        storeStarByStar(low, terms + 2 * j);
        storeStarByStar(high, terms + 2 * j + 8);
    }
    computeForceTermsScalar(stars + j, count - j, probeX, probeY, terms + 2 * j);
}

// Eight stars per step. Every lane performs the same IEEE operations in the same order as the
// scalar terms (no fused multiply-add), so the terms are bit for bit the scalar ones.
GALAXY_TARGET_AVX512 void computeForceTermsAvx512(const GridPoint* stars, int count, double probeX,
                                                  double probeY, double* terms) {
    // The zero-masking forms with every lane set are the plain operations, without the undefined
    // source register that makes this compiler warn.
    const __mmask8 allLanes = 0xFF;
    const __m512d unit = _mm512_set1_pd(units::GridUnitMeters);
    const __m512d px = _mm512_set1_pd(probeX);
    const __m512d pz = _mm512_set1_pd(probeY);
    const __m512d zero = _mm512_set1_pd(0.0);
    const __m512d gm = _mm512_set1_pd(units::StarGM);
    const __m512d minDistance = _mm512_set1_pd(units::MinStarDistance);
    const __m512d one = _mm512_set1_pd(1.0);
    const __m512d leftOut = _mm512_set1_pd(-0.0);
    // Lane picks that interleave the x terms (0 .. 7) with the z terms (8 .. 15), star by star.
    const __m512i firstFourStars = _mm512_setr_epi64(0, 8, 1, 9, 2, 10, 3, 11);
    const __m512i lastFourStars = _mm512_setr_epi64(4, 12, 5, 13, 6, 14, 7, 15);

    int j = 0;
    for (; j + 8 <= count; j += 8) {
        const StarLanes lanes = loadStarLanes(stars + j);
        const __m512d sx = _mm512_maskz_cvtepi32_pd(allLanes, lanes.x);
        const __m512d sy = _mm512_maskz_cvtepi32_pd(allLanes, lanes.y);
        const __m512d sz = _mm512_maskz_cvtepi32_pd(allLanes, lanes.z);

        const __m512d dx = _mm512_sub_pd(_mm512_mul_pd(sx, unit), px);
        const __m512d dy = _mm512_sub_pd(_mm512_mul_pd(sy, unit), zero);
        const __m512d dz = _mm512_sub_pd(_mm512_mul_pd(sz, unit), pz);
        const __m512d squared =
            _mm512_add_pd(_mm512_add_pd(_mm512_mul_pd(dx, dx), _mm512_mul_pd(dy, dy)), _mm512_mul_pd(dz, dz));
        const __m512d d = _mm512_maskz_sqrt_pd(allLanes, squared);
        const __mmask8 counts = _mm512_cmp_pd_mask(d, minDistance, _CMP_GT_OQ);
        // Left-out lanes divide by 1 instead of by a cube that may be 0.
        const __m512d q = _mm512_mask_blend_pd(counts, one, _mm512_mul_pd(_mm512_mul_pd(d, d), d));
        const __m512d fx = _mm512_div_pd(_mm512_mul_pd(dx, gm), q);
        const __m512d fz = _mm512_div_pd(_mm512_mul_pd(dz, gm), q);
        const __m512d termX = _mm512_mask_blend_pd(counts, leftOut, fx);
        const __m512d termZ = _mm512_mask_blend_pd(counts, leftOut, fz);
        _mm512_storeu_pd(terms + 2 * j, _mm512_permutex2var_pd(termX, firstFourStars, termZ));
        _mm512_storeu_pd(terms + 2 * j + 8, _mm512_permutex2var_pd(termX, lastFourStars, termZ));
    }
    computeForceTermsScalar(stars + j, count - j, probeX, probeY, terms + 2 * j);
}

#endif
