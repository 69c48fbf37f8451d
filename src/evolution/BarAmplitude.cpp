/*
 * Measures how strongly the stars line up along one axis, by averaging unit vectors at twice each
 * star's angle about the centre of mass of the whole set.
 */
#include "evolution/BarAmplitude.h"

#include <cmath>

namespace evolution {

double barAmplitude(std::span<const double> x, std::span<const double> y, double radius) {
    if (x.empty())
        return 0.0;
    double cx = 0.0, cy = 0.0;
    for (std::size_t n = 0; n < x.size(); ++n) {
        cx += x[n];
        cy += y[n];
    }
    cx /= double(x.size());
    cy /= double(x.size());
    // exp(2 i phi) = ((dx^2 - dy^2) + 2 i dx dy) / r^2: no angle needs computing.
    double re = 0.0, im = 0.0;
    long count = 0;
    const double r2max = radius * radius;
    for (std::size_t n = 0; n < x.size(); ++n) {
        const double dx = x[n] - cx, dy = y[n] - cy;
        const double r2 = dx * dx + dy * dy;
        // A star exactly on the centre has no angle and would divide zero by zero.
        if (r2 > r2max || r2 == 0.0)
            continue;
        // Stars at (1, 0) and (-1, 0) from the centre both add 1, so a bar's two ends reinforce
        // each other; one at (0, 1) adds -1.
        re += (dx * dx - dy * dy) / r2;
        im += 2.0 * dx * dy / r2;
        ++count;
    }
    return count > 0 ? std::hypot(re, im) / double(count) : 0.0;
}

} // namespace evolution
