// The halo's force terms in wide registers, for processors with AVX2 or AVX-512. Each function is
// compiled for its own instruction set and chosen at run time, so one build runs everywhere. Every lane
// performs the same IEEE operations in the same order as the scalar terms (no fused multiply-add), so
// the terms are bit for bit the scalar ones.
#include "probe/HaloForceTerms.h"

#ifdef GALAXY_X86_VECTOR_UNITS

#include <immintrin.h>

GALAXY_TARGET_AVX2 void computeHaloTermsAvx2(const float* x, const float* y, const float* z, int count,
                                             const HaloTermSetup& setup, double* terms) {
    const __m256 px = _mm256_set1_ps(setup.probeX);
    const __m256 pz = _mm256_set1_ps(setup.probeZ);
    const __m256 minDistance = _mm256_set1_ps(HaloTermSetup::MinDistance);
    const __m256 gm = _mm256_set1_ps(HaloTermSetup::GM);
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 leftOut = _mm256_set1_ps(-0.0f);
    int j = 0;
    for (; j + 8 <= count; j += 8) {
        const __m256 dx = _mm256_sub_ps(_mm256_loadu_ps(x + j), px);
        const __m256 dy = _mm256_loadu_ps(y + j);
        const __m256 dz = _mm256_sub_ps(_mm256_loadu_ps(z + j), pz);
        const __m256 squared =
            _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(dx, dx), _mm256_mul_ps(dy, dy)), _mm256_mul_ps(dz, dz));
        const __m256 d = _mm256_sqrt_ps(squared);
        const __m256 counts = _mm256_cmp_ps(d, minDistance, _CMP_GT_OQ);
        // Left-out lanes divide by 1 instead of by a cube that may be 0.
        const __m256 w = _mm256_div_ps(gm, _mm256_blendv_ps(one, _mm256_mul_ps(squared, d), counts));
        const __m256 fx = _mm256_blendv_ps(leftOut, _mm256_mul_ps(dx, w), counts);
        const __m256 fz = _mm256_blendv_ps(leftOut, _mm256_mul_ps(dz, w), counts);
        // x0 z0 x1 z1 ... as floats, then widened four particles at a time (-0.0 stays -0.0).
        const __m256 low = _mm256_unpacklo_ps(fx, fz);  // x0 z0 x1 z1 | x4 z4 x5 z5
        const __m256 high = _mm256_unpackhi_ps(fx, fz); // x2 z2 x3 z3 | x6 z6 x7 z7
        _mm256_storeu_pd(terms + 2 * j, _mm256_cvtps_pd(_mm256_castps256_ps128(low)));
        _mm256_storeu_pd(terms + 2 * j + 4, _mm256_cvtps_pd(_mm256_castps256_ps128(high)));
        _mm256_storeu_pd(terms + 2 * j + 8, _mm256_cvtps_pd(_mm256_extractf128_ps(low, 1)));
        _mm256_storeu_pd(terms + 2 * j + 12, _mm256_cvtps_pd(_mm256_extractf128_ps(high, 1)));
    }
    computeHaloTermsScalar(x + j, y + j, z + j, count - j, setup, terms + 2 * j);
}

namespace {
// The eight floats of one half of a register, widened to doubles. The zero-masking forms with every lane
// set are the plain operations, without the undefined source register that makes this compiler warn.
template <int Half> GALAXY_TARGET_AVX512 inline __m512d widenHalf(__m512 v) {
    const __m256 half = _mm256_castpd_ps(_mm512_maskz_extractf64x4_pd(0xF, _mm512_castps_pd(v), Half));
    return _mm512_maskz_cvtps_pd(0xFF, half);
}
} // namespace

GALAXY_TARGET_AVX512 void computeHaloTermsAvx512(const float* x, const float* y, const float* z, int count,
                                                 const HaloTermSetup& setup, double* terms) {
    // The zero-masking forms with every lane set are the plain operations, without the undefined
    // source register that makes this compiler warn.
    const __mmask16 allLanes = 0xFFFF;
    const __m512 px = _mm512_set1_ps(setup.probeX);
    const __m512 pz = _mm512_set1_ps(setup.probeZ);
    const __m512 minDistance = _mm512_set1_ps(HaloTermSetup::MinDistance);
    const __m512 gm = _mm512_set1_ps(HaloTermSetup::GM);
    const __m512 one = _mm512_set1_ps(1.0f);
    const __m512 leftOut = _mm512_set1_ps(-0.0f);
    // Lane picks that interleave the x terms (0 .. 15) with the z terms (16 .. 31), particle by particle.
    const __m512i firstEight = _mm512_setr_epi32(0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
    const __m512i lastEight = _mm512_setr_epi32(8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31);
    int j = 0;
    for (; j + 16 <= count; j += 16) {
        const __m512 dx = _mm512_sub_ps(_mm512_loadu_ps(x + j), px);
        const __m512 dy = _mm512_loadu_ps(y + j);
        const __m512 dz = _mm512_sub_ps(_mm512_loadu_ps(z + j), pz);
        const __m512 squared =
            _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(dx, dx), _mm512_mul_ps(dy, dy)), _mm512_mul_ps(dz, dz));
        const __m512 d = _mm512_maskz_sqrt_ps(allLanes, squared);
        const __mmask16 counts = _mm512_cmp_ps_mask(d, minDistance, _CMP_GT_OQ);
        // Left-out lanes divide by 1 instead of by a cube that may be 0.
        const __m512 w = _mm512_div_ps(gm, _mm512_mask_blend_ps(counts, one, _mm512_mul_ps(squared, d)));
        const __m512 fx = _mm512_mask_blend_ps(counts, leftOut, _mm512_mul_ps(dx, w));
        const __m512 fz = _mm512_mask_blend_ps(counts, leftOut, _mm512_mul_ps(dz, w));
        const __m512 first = _mm512_permutex2var_ps(fx, firstEight, fz); // x0 z0 ... x7 z7
        const __m512 last = _mm512_permutex2var_ps(fx, lastEight, fz);   // x8 z8 ... x15 z15
        _mm512_storeu_pd(terms + 2 * j, widenHalf<0>(first));
        _mm512_storeu_pd(terms + 2 * j + 8, widenHalf<1>(first));
        _mm512_storeu_pd(terms + 2 * j + 16, widenHalf<0>(last));
        _mm512_storeu_pd(terms + 2 * j + 24, widenHalf<1>(last));
    }
    computeHaloTermsScalar(x + j, y + j, z + j, count - j, setup, terms + 2 * j);
}

#endif
