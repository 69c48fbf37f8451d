// Lines. A line is the integer Bresenham walk: with n the longer and m the shorter of the two
// distances, step i (0 <= i < n) advances the long axis by i and the short axis by the nearest
// integer to i * m / n, an exact half going away from the start. The target (step n) is left out.
//
// A pen wider than 1 stamps its footprint on every pixel of that walk: the pixels whose centres lie
// within a disc of diameter w. The disc is centred on the walked pixel for odd widths; for even widths
// it sits half a pixel up and left, where the classic geometric pen puts the extra row and column
// (its fill rule keeps the top and left edge). Widths 2 and 3 give 2 x 2 and 3 x 3 squares, wider pens
// a rounded square. Consecutive line-tos share their corner pixel, so the stamps make round-ish joins;
// the walk's target is left out for wide pens too.
#include "platform/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
long long floorDiv(long long a, long long b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

long long integerSqrt(long long v) {
    long long r = static_cast<long long>(std::sqrt(static_cast<double>(v)));
    while (r * r > v)
        --r;
    while ((r + 1) * (r + 1) <= v)
        ++r;
    return r;
}

int sign(long long v) {
    return (v > 0) - (v < 0);
}
} // namespace

void Canvas::stampPen(long long x, long long y, std::uint32_t color) {
    if (penWidth_ == 1) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_)
            pixelData()[std::size_t(y) * std::size_t(width_) + std::size_t(x)] = color;
        return;
    }
    const long long w = penWidth_;
    const long long lo = -(w / 2);
    const long long centre2 = 2 * lo + w - 1; // doubled offset of the disc's centre, on both axes
    const long long firstRow = std::max(lo, -y), lastRow = std::min(lo + w - 1, height_ - 1 - y);
    for (long long dy = firstRow; dy <= lastRow; ++dy) {
        const long long across = 2 * dy - centre2;
        const long long reach = integerSqrt(w * w - across * across); // |2 dx - centre2| <= reach
        fillSpan(y + dy, x + floorDiv(centre2 - reach + 1, 2), x + floorDiv(centre2 + reach, 2), color);
    }
}

void Canvas::lineTo(int targetX, int targetY) {
    const long long startX = penPosition_.x, startY = penPosition_.y;
    penPosition_ = {targetX, targetY};
    const long long dx = targetX - startX, dy = targetY - startY;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const long long length = std::max(std::llabs(dx), std::llabs(dy));
    const long long drift = std::min(std::llabs(dx), std::llabs(dy));
    if (length == 0)
        return;
    const long long majorStart = xMajor ? startX : startY, minorStart = xMajor ? startY : startX;
    const int majorStep = sign(xMajor ? dx : dy), minorStep = sign(xMajor ? dy : dx);
    const long long majorSize = xMajor ? width_ : height_, minorSize = xMajor ? height_ : width_;
    const long long lo = -(penWidth_ / 2), hi = lo + penWidth_ - 1; // the footprint's reach

    // Walk only the steps whose footprint can touch the surface along the long axis: a line from
    // a billion pixels away costs no more than one across the surface.
    long long first = majorStep > 0 ? -hi - majorStart : majorStart - (majorSize - 1 - lo);
    long long last = majorStep > 0 ? majorSize - 1 - lo - majorStart : majorStart + hi;
    first = std::max(first, 0LL);
    last = std::min(last, length - 1);
    if (first > last)
        return;

    // The short-axis offset floor((2 i m + n) / 2n), carried from one step to the next as a remainder.
    const __int128 numerator = static_cast<__int128>(2 * first) * drift + length;
    long long offset = static_cast<long long>(numerator / (2 * length));
    long long rest = static_cast<long long>(numerator % (2 * length));
    const std::uint32_t color = packPixel(penColor_);
    for (long long i = first; i <= last; ++i) {
        const long long major = majorStart + majorStep * i, minor = minorStart + minorStep * offset;
        if (minor + hi >= 0 && minor + lo <= minorSize - 1) {
            if (xMajor)
                stampPen(major, minor, color);
            else
                stampPen(minor, major, color);
        }
        rest += 2 * drift;
        if (rest >= 2 * length) {
            rest -= 2 * length;
            ++offset;
        }
    }
}
