#pragma once

#include <algorithm>
#include <cmath>

// Every real value becomes an integer pixel or coordinate by rounding to the nearest integer, a tie
// going to the even one (the default rounding mode; lrint, unlike nearbyint, saves no FPU state). Values far
// off any surface are pinned first, so the conversion to int stays defined; whatever lands there is clipped
// either way. The long double form keeps extended-precision expressions from being rounded twice.
inline int roundToPixel(double value) {
    constexpr double farOff = 1.0e9;
    if (std::isnan(value))
        return int(farOff);
    return int(std::lrint(std::clamp(value, -farOff, farOff)));
}

inline int roundToPixel(long double value) {
    constexpr long double farOff = 1.0e9L;
    if (std::isnan(value))
        return int(farOff);
    return int(std::lrint(std::clamp(value, -farOff, farOff)));
}
