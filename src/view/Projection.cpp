/*
 * Projects a rotated point to a pixel in integer arithmetic alone, so ties are recognised exactly.
 * ProjectPoint widens to 64 bits before multiplying, rounds through roundedQuotient and brings the
 * result back to an int through toPixel.
 */
#include "view/Projection.h"

#include "platform/InvalidFloatOperation.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {
// numerator / denominator rounded to the nearest integer, ties to even, in exact integer arithmetic.
std::int64_t roundedQuotient(std::int64_t numerator, std::int64_t denominator) {
    // Points behind the eye have a negative depth; flipping both signs keeps the quotient and
    // makes the remainder tests below valid.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    std::int64_t quotient = numerator / denominator;
    std::int64_t remainder = numerator % denominator;
    // Division truncates toward zero: -7 / 2 gives -3 remainder -1, corrected to -4 remainder 1, a
    // tie that stays on the even -4.
    if (remainder < 0) { // make it the floor, so 0 <= remainder < denominator
        quotient -= 1;
        remainder += denominator;
    }
    if (2 * remainder > denominator || (2 * remainder == denominator && quotient % 2 != 0))
        quotient += 1;
    return quotient;
}

int toPixel(std::int64_t centre, std::int64_t offset) {
    constexpr std::int64_t lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // Close to the eye the quotient can exceed an int, so it is clamped before the cast.
    return static_cast<int>(std::clamp(centre + offset, lo, hi));
}
} // namespace

PixelPoint ProjectPoint(GridPoint point) {
    const std::int64_t depth = std::int64_t(point.z) + ViewingDistance;
    if (depth == 0)
        throw InvalidFloatOperation();
    return PixelPoint{
        toPixel(ScreenCentre.x, roundedQuotient(std::int64_t(ViewingDistance) * point.x, depth)),
        toPixel(ScreenCentre.y, roundedQuotient(std::int64_t(ViewingDistance) * point.y, depth))};
}
