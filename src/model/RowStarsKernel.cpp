/*
 * Writes the listed stars of one row as packed x, y, z integers, and in step with them their view
 * copies: scaled x and z and unscaled y, each less 1 plus the row's jitter. x and y are the same
 * along the row; only z follows the hit offsets. writeRowStars picks the path by the active vector
 * unit: AVX-512 has its own code, AVX2 and scalar share one loop body, and the integers written
 * are the same.
 */
#include "model/RowStarsKernel.h"

#include "platform/VectorUnit.h"

#include <array>

#ifdef GALAXY_X86_VECTOR_UNITS
#include <immintrin.h>
#endif

namespace {

// The __restrict pointers promise that the two outputs do not overlap, so callers must pass
// separate arrays.
GALAXY_INLINE_LOOP_BODY void writeRowStarsBody(const RowStars& row, int listed,
                                               std::int32_t* __restrict stars,
                                               std::int32_t* __restrict viewStars) {
    const std::int32_t viewX = row.scaled[row.dx] - 1, viewY = row.dy - 1;
    for (int h = 0; h < listed; ++h) {
        // With firstDz 5 and offset 3, z is 8 and the view z is scaled[8] - 1 plus the star's
        // third jitter value.
        const int dz = row.firstDz + row.hitOffsets[h];
        stars[3 * h] = row.dx;
        stars[3 * h + 1] = row.dy;
        stars[3 * h + 2] = dz;
        viewStars[3 * h] = viewX + row.jitter[3 * h];
        viewStars[3 * h + 1] = viewY + row.jitter[3 * h + 1];
        viewStars[3 * h + 2] = row.scaled[dz] - 1 + row.jitter[3 * h + 2];
    }
}

#ifdef GALAXY_X86_VECTOR_UNITS

// Sixteen stars a step, as three registers of sixteen integers each for the stars and for their view
// copies. Integer e = 16 v + lane of a step belongs to star e / 3 and is its coordinate e % 3: the x and
// y integers are the row's, each z is moved from the sixteen z values to its lane by a permutation.
struct InterleavePattern {
    alignas(64) std::int32_t starOfLane[3][16]; // e / 3
    std::uint16_t isX[3], isZ[3];               // lanes with e % 3 == 0, == 2
};

constexpr InterleavePattern interleavePattern() {
    InterleavePattern pattern{};
    for (int v = 0; v < 3; ++v)
        for (int lane = 0; lane < 16; ++lane) {
            const int e = 16 * v + lane;
            pattern.starOfLane[v][lane] = e / 3;
            // Each register needs its own masks because 16 is no multiple of 3: register 0 starts
            // with an x, register 1 with a y (16 % 3 = 1), register 2 with a z.
            pattern.isX[v] = static_cast<std::uint16_t>(pattern.isX[v] | (e % 3 == 0 ? 1u : 0u) << lane);
            pattern.isZ[v] = static_cast<std::uint16_t>(pattern.isZ[v] | (e % 3 == 2 ? 1u : 0u) << lane);
        }
    return pattern;
}
constexpr InterleavePattern Interleave = interleavePattern();

// The lanes of the first `count` of 48 integers, for register v.
GALAXY_TARGET_AVX512 __mmask16 integerLanes(int count, int v) {
    // Six stars make 18 integers: register 0 fills all 16 lanes, register 1 the low two, register
    // 2 none.
    const int inRegister = count - 16 * v;
    if (inRegister <= 0)
        return 0;
    // Up to 48 integers can remain, and shifting a 32-bit 1 that far is undefined, so full
    // registers skip the shift.
    return inRegister >= 16 ? static_cast<__mmask16>(0xFFFF) : static_cast<__mmask16>((1u << inRegister) - 1);
}

GALAXY_TARGET_AVX512 void writeRowStarsAvx512(const RowStars& row, int listed, std::int32_t* stars,
                                              std::int32_t* viewStars) {
    const __m512i firstDz = _mm512_set1_epi32(row.firstDz), one = _mm512_set1_epi32(1);
    const __m512i dx = _mm512_set1_epi32(row.dx), dy = _mm512_set1_epi32(row.dy);
    const __m512i viewX = _mm512_set1_epi32(row.scaled[row.dx] - 1), viewY = _mm512_set1_epi32(row.dy - 1);
    for (int h = 0; h < listed; h += 16) {
        const int count = listed - h < 16 ? listed - h : 16;
        const auto starLanes = static_cast<__mmask16>(count == 16 ? 0xFFFF : (1u << count) - 1);
        // Masked-off lanes are not read, so a short last step stays within the listed offsets.
        const __m512i dz = _mm512_add_epi32(firstDz, _mm512_maskz_loadu_epi32(starLanes, row.hitOffsets + h));
        // Only lanes holding a star look up scaled[dz]; the others keep 1, which the subtraction
        // turns into 0.
        const __m512i viewZ =
            _mm512_sub_epi32(_mm512_mask_i32gather_epi32(one, starLanes, dz, row.scaled, 4), one);
        for (int v = 0; v < 3; ++v) {
            const __mmask16 lanes = integerLanes(3 * count, v);
            const __m512i starOfLane = _mm512_load_si512(Interleave.starOfLane[v]);
            // The blend lays out x and y, then the z lanes take dz of their star: lane 1 of
            // register 1 is integer 17, the z of star 5.
            const __m512i star = _mm512_mask_permutexvar_epi32(
                _mm512_mask_blend_epi32(Interleave.isX[v], dy, dx), Interleave.isZ[v], starOfLane, dz);
            const __m512i viewBase =
                _mm512_mask_permutexvar_epi32(_mm512_mask_blend_epi32(Interleave.isX[v], viewY, viewX),
                                              Interleave.isZ[v], starOfLane, viewZ);
            const __m512i jitter = _mm512_maskz_loadu_epi32(lanes, row.jitter + 3 * h + 16 * v);
            // Masked stores write nothing past integer 3 * listed - 1 of either array.
            _mm512_mask_storeu_epi32(stars + 3 * h + 16 * v, lanes, star);
            _mm512_mask_storeu_epi32(viewStars + 3 * h + 16 * v, lanes, _mm512_add_epi32(viewBase, jitter));
        }
    }
}

GALAXY_TARGET_AVX2 void writeRowStarsAvx2(const RowStars& row, int listed, std::int32_t* stars,
                                          std::int32_t* viewStars) {
    writeRowStarsBody(row, listed, stars, viewStars);
}

#endif

void writeRowStarsScalar(const RowStars& row, int listed, std::int32_t* stars, std::int32_t* viewStars) {
    writeRowStarsBody(row, listed, stars, viewStars);
}

} // namespace

void writeRowStars(const RowStars& row, int listed, std::int32_t* stars, std::int32_t* viewStars) {
#ifdef GALAXY_X86_VECTOR_UNITS
    switch (activeVectorUnit()) {
    case VectorUnit::Avx512:
        return writeRowStarsAvx512(row, listed, stars, viewStars);
    case VectorUnit::Avx2:
        return writeRowStarsAvx2(row, listed, stars, viewStars);
    case VectorUnit::Scalar:
        break;
    }
#endif
    writeRowStarsScalar(row, listed, stars, viewStars);
}
