// Why this is exact. The view rotation (rotatePoint) rounds each product and sum to a 64-bit significand and
// then to double, which only x87 code does and which does not vectorise. The pass below computes the
// same rotation in plain doubles instead. For coordinates up to CoordinateBound both results lie within
// about 1e-10 of the true real-number rotation, so they round to the same integer unless the value lies
// within TieMargin of a half-integer. Those few points (a tie needs a special angle and a zero
// coordinate) are marked and recomputed with rotatePoint itself.
//
// The projection divides the exact integers 1500 x and z + 1500 in double. A quotient that is not a
// half-integer lies at least 1 / (2 |z + 1500|) from one, far more than the double's error, and a
// half-integer quotient is exact in double, so rounding the double quotient gives ProjectPoint's pixel.
//
// The halo's particles are only marked on the picture, and their coordinates are small (the halo ends
// within 405 grid units, 270 in the view), so their pass runs in floats, eight to a register. For
// coordinates up to FloatCoordinateBound = 512 each rotated value lies within 4.6e-4 of the exact one (the
// coefficients' rounding, each product's and each sum's, at most 2^-24 of the terms each, with the error
// of z1 carried into x2 and z2); a value within FloatTieMargin = 2^-10 of a half-integer is marked and
// recomputed exactly. The rotated integers are then below 887, so 1500 x is exact in a float, and a float
// quotient errs by at most |q| 2^-24 < 1 / (2 |z + 1500|) because 1500 |x| < 2^23: the argument above
// holds as it stands.
#include "view/StarRotation.h"

#include "platform/VectorUnit.h"
#include "view/Projection.h"
#include "view/VectorRounding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {
constexpr int BlockSize = 1024;
constexpr std::int32_t CoordinateBound = 65536;
constexpr double TieMargin = 0x1p-20;

constexpr std::int32_t FloatCoordinateBound = 512;
constexpr float FloatTieMargin = 0x1p-10f;

// Marks a point whose rounding the double arithmetic cannot decide; no rotated star comes near it.
constexpr std::int32_t Doubtful = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Outside = -1;

struct Coefficients {
    double cosTilt, sinTilt, cosTurn, sinTurn;
};

// Where a block's projected stars go: pixel indices (row * width + column, or Outside) into a picture.
struct PixelTarget {
    std::int32_t* __restrict pixelIndex;
    int width, height;
};

// 1 if |v| > Bound, else 0: one unsigned comparison, without a branch.
template <std::int32_t Bound> std::int32_t outOfBound(std::int32_t v) {
    return static_cast<std::uint32_t>(v) + Bound > static_cast<std::uint32_t>(2 * Bound);
}

// What a pass over a block writes: the rotated points, or those and their pixels.
enum class Output { Rotated, RotatedAndPixels };

// Rotates (and with pixels projects) one block, writing Doubtful as the x of every point it cannot
// decide, and returns whether it wrote any. Points beyond
// CoordinateBound are rotated as the origin and marked, so every conversion stays in range. Everything is
// integer or double arithmetic without branches: a flag array or an early exit would keep the compiler from
// using wide vectors.
template <Output What>
GALAXY_INLINE_LOOP_BODY bool rotateBlockBody(const GridPoint* __restrict in, GridPoint* __restrict out,
                                             int count, Coefficients c, PixelTarget target) {
    std::int32_t anyDoubtful = 0;
    for (int i = 0; i < count; ++i) {
        const std::int32_t beyond = outOfBound<CoordinateBound>(in[i].x) |
                                    outOfBound<CoordinateBound>(in[i].y) |
                                    outOfBound<CoordinateBound>(in[i].z);
        const std::int32_t keep = beyond - 1; // all ones when within the bound, else zero
        const double x = in[i].x & keep, y = in[i].y & keep, z = in[i].z & keep;
        const double y1 = c.cosTilt * y - c.sinTilt * z;
        const double z1 = c.sinTilt * y + c.cosTilt * z;
        const double x2 = c.cosTurn * x + c.sinTurn * z1;
        const double z2 = c.cosTurn * z1 - c.sinTurn * x;
        const double rx = roundHalfEvenInLoop(x2), ry = roundHalfEvenInLoop(y1), rz = roundHalfEvenInLoop(z2);
        const double nearestTie =
            std::max(std::max(std::fabs(x2 - rx), std::fabs(y1 - ry)), std::fabs(z2 - rz));
        std::int32_t doubtful = beyond | (nearestTie > 0.5 - TieMargin);
        if constexpr (What != Output::Rotated) {
            const double depth = rz + ViewingDistance;
            const double column = ScreenCentre.x + roundHalfEvenInLoop((ViewingDistance * rx) / depth);
            const double row = ScreenCentre.y + roundHalfEvenInLoop((ViewingDistance * ry) / depth);
            const bool inside =
                (column >= 0.0) & (column < target.width) & (row >= 0.0) & (row < target.height);
            const std::int32_t index = static_cast<std::int32_t>(inside ? row : 0.0) * target.width +
                                       static_cast<std::int32_t>(inside ? column : 0.0);
            doubtful |= depth == 0.0; // ProjectPoint decides what a point at the eye's depth does
            target.pixelIndex[i] = inside ? index : Outside;
        }
        out[i].x = doubtful ? Doubtful : static_cast<std::int32_t>(rx);
        out[i].y = static_cast<std::int32_t>(ry);
        out[i].z = static_cast<std::int32_t>(rz);
        anyDoubtful |= doubtful;
    }
    return anyDoubtful != 0;
}

struct FloatCoefficients {
    float cosTilt, sinTilt, cosTurn, sinTurn;
};

float roundHalfEvenFloatInLoop(float v) {
    constexpr float shift = 0x1.8p23f; // |v| < 2^22
    return (v + shift) - shift;
}

// Rotates and projects one block of the halo's points in floats, writing each one's pixel index, Outside,
// or Doubtful for a point it cannot decide (beyond FloatCoordinateBound, or near a tie), and returns
// whether it wrote any Doubtful. Branch-free for the same reason as rotateBlockBody.
GALAXY_INLINE_LOOP_BODY bool markBlockBody(const GridPoint* __restrict in, int count, FloatCoefficients c,
                                           PixelTarget target) {
    std::int32_t anyDoubtful = 0;
    for (int i = 0; i < count; ++i) {
        const std::int32_t beyond = outOfBound<FloatCoordinateBound>(in[i].x) |
                                    outOfBound<FloatCoordinateBound>(in[i].y) |
                                    outOfBound<FloatCoordinateBound>(in[i].z);
        const std::int32_t keep = beyond - 1;
        const float x = static_cast<float>(in[i].x & keep), y = static_cast<float>(in[i].y & keep),
                    z = static_cast<float>(in[i].z & keep);
        const float y1 = c.cosTilt * y - c.sinTilt * z;
        const float z1 = c.sinTilt * y + c.cosTilt * z;
        const float x2 = c.cosTurn * x + c.sinTurn * z1;
        const float z2 = c.cosTurn * z1 - c.sinTurn * x;
        const float rx = roundHalfEvenFloatInLoop(x2), ry = roundHalfEvenFloatInLoop(y1),
                    rz = roundHalfEvenFloatInLoop(z2);
        const float nearestTie =
            std::max(std::max(std::fabs(x2 - rx), std::fabs(y1 - ry)), std::fabs(z2 - rz));
        const std::int32_t doubtful = beyond | (nearestTie > 0.5f - FloatTieMargin);
        const float depth = rz + float(ViewingDistance);
        const float column =
            float(ScreenCentre.x) + roundHalfEvenFloatInLoop((float(ViewingDistance) * rx) / depth);
        const float row =
            float(ScreenCentre.y) + roundHalfEvenFloatInLoop((float(ViewingDistance) * ry) / depth);
        const bool inside =
            (column >= 0.0f) & (column < float(target.width)) & (row >= 0.0f) & (row < float(target.height));
        const std::int32_t index = static_cast<std::int32_t>(inside ? row : 0.0f) * target.width +
                                   static_cast<std::int32_t>(inside ? column : 0.0f);
        target.pixelIndex[i] = doubtful ? Doubtful : (inside ? index : Outside);
        anyDoubtful |= doubtful;
    }
    return anyDoubtful != 0;
}

#ifdef GALAXY_X86_VECTOR_UNITS
GALAXY_TARGET_AVX512 bool markBlockAvx512(const GridPoint* in, int count, FloatCoefficients c,
                                          PixelTarget target) {
    return markBlockBody(in, count, c, target);
}
GALAXY_TARGET_AVX2 bool markBlockAvx2(const GridPoint* in, int count, FloatCoefficients c,
                                      PixelTarget target) {
    return markBlockBody(in, count, c, target);
}
#endif
bool markBlockScalar(const GridPoint* in, int count, FloatCoefficients c, PixelTarget target) {
    return markBlockBody(in, count, c, target);
}

bool markBlock(const GridPoint* in, int count, FloatCoefficients c, PixelTarget target) {
#ifdef GALAXY_X86_VECTOR_UNITS
    switch (activeVectorUnit()) {
    case VectorUnit::Avx512:
        return markBlockAvx512(in, count, c, target);
    case VectorUnit::Avx2:
        return markBlockAvx2(in, count, c, target);
    case VectorUnit::Scalar:
        break;
    }
#endif
    return markBlockScalar(in, count, c, target);
}

#ifdef GALAXY_X86_VECTOR_UNITS
template <Output What>
GALAXY_TARGET_AVX512 bool rotateBlockAvx512(const GridPoint* in, GridPoint* out, int count, Coefficients c,
                                            PixelTarget target) {
    return rotateBlockBody<What>(in, out, count, c, target);
}
template <Output What>
GALAXY_TARGET_AVX2 bool rotateBlockAvx2(const GridPoint* in, GridPoint* out, int count, Coefficients c,
                                        PixelTarget target) {
    return rotateBlockBody<What>(in, out, count, c, target);
}
#endif
template <Output What>
bool rotateBlockScalar(const GridPoint* in, GridPoint* out, int count, Coefficients c, PixelTarget target) {
    return rotateBlockBody<What>(in, out, count, c, target);
}

template <Output What>
bool rotateBlock(const GridPoint* in, GridPoint* out, int count, Coefficients c, PixelTarget target) {
#ifdef GALAXY_X86_VECTOR_UNITS
    switch (activeVectorUnit()) {
    case VectorUnit::Avx512:
        return rotateBlockAvx512<What>(in, out, count, c, target);
    case VectorUnit::Avx2:
        return rotateBlockAvx2<What>(in, out, count, c, target);
    case VectorUnit::Scalar:
        break;
    }
#endif
    return rotateBlockScalar<What>(in, out, count, c, target);
}

Coefficients coefficientsOf(const ViewRotation& rotation) {
    return Coefficients{static_cast<double>(rotation.cosTilt), static_cast<double>(rotation.sinTilt),
                        static_cast<double>(rotation.cosTurn), static_cast<double>(rotation.sinTurn)};
}
} // namespace

void rotateStarsFast(const GridPoint* in, GridPoint* out, int count, const ViewRotation& rotation) {
    const Coefficients c = coefficientsOf(rotation);
    for (int start = 0; start < count; start += BlockSize) {
        const int n = std::min(BlockSize, count - start);
        if (!rotateBlock<Output::Rotated>(in + start, out + start, n, c, PixelTarget{nullptr, 0, 0}))
            continue;
        for (int i = start; i < start + n; ++i)
            if (out[i].x == Doubtful)
                out[i] = rotatePoint(in[i], rotation);
    }
}

void rotateAndDrawStarsFast(const GridPoint* in, GridPoint* out, int count, const ViewRotation& rotation,
                            Canvas& scene) {
    rotateAndDrawPointsFast(in, out, count, rotation, scene, Colors::Yellow);
}

namespace {
// The pixel index of a point rotated and projected exactly, or Outside.
std::int32_t exactPixelIndex(GridPoint rotated, PixelTarget target) {
    const PixelPoint p = ProjectPoint(rotated);
    const bool inside = p.x >= 0 && p.y >= 0 && p.x < target.width && p.y < target.height;
    return inside ? p.y * target.width + p.x : Outside;
}

// Projects one block into target's pixel indices and the rotated points into out, the doubtful ones exactly.
void rotateAndProjectBlock(const GridPoint* in, GridPoint* out, int n, const ViewRotation& rotation,
                           Coefficients c, PixelTarget target) {
    if (!rotateBlock<Output::RotatedAndPixels>(in, out, n, c, target))
        return;
    for (int i = 0; i < n; ++i)
        if (out[i].x == Doubtful) {
            out[i] = rotatePoint(in[i], rotation);
            target.pixelIndex[i] = exactPixelIndex(out[i], target);
        }
}

// Projects one block of the halo's points into target's pixel indices, the doubtful ones exactly.
void markBlockExactly(const GridPoint* in, int n, const ViewRotation& rotation, FloatCoefficients c,
                      PixelTarget target) {
    if (!markBlock(in, n, c, target))
        return;
    for (int i = 0; i < n; ++i)
        if (target.pixelIndex[i] == Doubtful)
            target.pixelIndex[i] = exactPixelIndex(rotatePoint(in[i], rotation), target);
}
} // namespace

void rotateAndDrawPointsFast(const GridPoint* in, GridPoint* out, int count, const ViewRotation& rotation,
                             Canvas& scene, Rgb color) {
    const Coefficients c = coefficientsOf(rotation);
    std::int32_t pixelIndex[BlockSize];
    const PixelTarget target{pixelIndex, scene.width(), scene.height()};
    std::uint32_t* pixels = scene.bits();
    const std::uint32_t packed = packPixel(color);
    for (int start = 0; start < count; start += BlockSize) {
        const int n = std::min(BlockSize, count - start);
        rotateAndProjectBlock(in + start, out + start, n, rotation, c, target);
        for (int i = 0; i < n; ++i)
            if (pixelIndex[i] != Outside)
                pixels[pixelIndex[i]] = packed;
    }
}

void rotateAndMarkPointsFast(const GridPoint* in, int count, const ViewRotation& rotation,
                             std::uint8_t* marks, int width, int height) {
    const FloatCoefficients c{static_cast<float>(rotation.cosTilt), static_cast<float>(rotation.sinTilt),
                              static_cast<float>(rotation.cosTurn), static_cast<float>(rotation.sinTurn)};
    std::int32_t pixelIndex[BlockSize];
    const PixelTarget target{pixelIndex, width, height};
    const std::int32_t spare = width * height;
    for (int start = 0; start < count; start += BlockSize) {
        const int n = std::min(BlockSize, count - start);
        markBlockExactly(in + start, n, rotation, c, target);
        // Without a branch: a point off the picture marks the spare byte, so no guess can go wrong.
        for (int i = 0; i < n; ++i)
            marks[pixelIndex[i] == Outside ? spare : pixelIndex[i]] = 1;
    }
}
