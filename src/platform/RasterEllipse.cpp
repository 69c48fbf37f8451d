#include "platform/RasterEllipse.h"

#include <cmath>

RasterEllipse::RasterEllipse(long long left, long long top, long long right, long long bottom, long long grow,
                             bool strict)
    : sumX_(left + right), sumY_(top + bottom), semiAxisX2_(right - left - 1 + grow),
      semiAxisY2_(bottom - top - 1 + grow), strict_(strict) {}

bool RasterEllipse::contains(long long dx2, long long dy2) const {
    // (dx/ax)^2 + (dy/ay)^2 <= 1 multiplied out. The 64-bit significand keeps it exact for boxes up to
    // about 30,000 pixels; far larger boxes (coordinates near the int limits) still give a
    // deterministic answer, merely rounded.
    const long double ax = semiAxisX2_, ay = semiAxisY2_, dx = dx2, dy = dy2;
    const long double lhs = dx * dx * (ay * ay) + dy * dy * (ax * ax);
    const long double rhs = (ax * ax) * (ay * ay);
    return strict_ ? lhs < rhs : lhs <= rhs;
}

PixelSpan RasterEllipse::row(long long y) const {
    if (semiAxisX2_ <= 0 || semiAxisY2_ <= 0)
        return {};
    const long long dy2 = 2 * y + 1 - sumY_;
    // Pixel x has the doubled offset 2x + 1 - sumX: all offsets of a row share one parity.
    const long long nearest = (sumX_ % 2 != 0) ? 0 : 1;
    if (!contains(nearest, dy2))
        return {};
    const long double ax = semiAxisX2_, ay = semiAxisY2_, dy = dy2;
    const long double root = ax * std::sqrt(std::fmax(0.0L, 1.0L - (dy / ay) * (dy / ay)));
    long long reach = static_cast<long long>(std::floor(root));
    if ((reach - nearest) % 2 != 0)
        --reach;
    // The root is only an estimate; settle the last pixel with the exact test.
    while (reach > nearest && !contains(reach, dy2))
        reach -= 2;
    while (contains(reach + 2, dy2))
        reach += 2;
    return {(sumX_ - reach - 1) / 2, (sumX_ + reach - 1) / 2};
}
