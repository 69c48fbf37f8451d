#include "model/DiskRowKernel.h"

#include "platform/Random.h"
#include "platform/VectorUnit.h"

#include <bit>

#ifdef GALAXY_X86_VECTOR_UNITS
#include <immintrin.h>
#endif

int decideDiskRowOneByOne(const std::uint64_t* draws, const std::int64_t* thresholds, int count,
                          std::int32_t* hitOffsets) {
    int hits = 0;
    for (int c = 0; c < count; ++c) {
        const int hit = static_cast<std::int64_t>(Random::realNumerator(draws[c])) <= thresholds[c] ? 1 : 0;
        // Every cell writes its offset and only a hit advances the count: no branch to mispredict for
        // the many cells whose chance is near one half.
        hitOffsets[hits] = c;
        hits += hit;
    }
    return hits;
}

#ifdef GALAXY_X86_VECTOR_UNITS

namespace {

// Eight cells per step: compare and compress the offsets of the hits. The compress
// goes to a register and is stored whole, since its memory form is microcoded and slow on some AMD cores.
GALAXY_TARGET_AVX512 int decideDiskRowAvx512(const std::uint64_t* draws, const std::int64_t* thresholds,
                                             int count, std::int32_t* hitOffsets) {
    const __m256i laneOffsets = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    int hits = 0;
    for (int c = 0; c < count; c += 8) {
        const int lanes = count - c < 8 ? count - c : 8;
        const auto active = static_cast<__mmask8>((1u << lanes) - 1);
        const __m512i numerators =
            _mm512_maskz_srli_epi64(active, _mm512_maskz_loadu_epi64(active, draws + c), 11);
        const __m512i limits = _mm512_maskz_loadu_epi64(active, thresholds + c);
        const __mmask8 hit = _mm512_mask_cmple_epi64_mask(active, numerators, limits);
        const __m256i offsets = _mm256_add_epi32(_mm256_set1_epi32(c), laneOffsets);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(hitOffsets + hits),
                            _mm256_maskz_compress_epi32(hit, offsets));
        hits += std::popcount(static_cast<unsigned>(hit));
    }
    return hits;
}

} // namespace

int decideDiskRow(const std::uint64_t* draws, const std::int64_t* thresholds, int count,
                  std::int32_t* hitOffsets) {
    if (activeVectorUnit() == VectorUnit::Avx512)
        return decideDiskRowAvx512(draws, thresholds, count, hitOffsets);
    return decideDiskRowOneByOne(draws, thresholds, count, hitOffsets);
}

#else

int decideDiskRow(const std::uint64_t* draws, const std::int64_t* thresholds, int count,
                  std::int32_t* hitOffsets) {
    return decideDiskRowOneByOne(draws, thresholds, count, hitOffsets);
}

#endif
