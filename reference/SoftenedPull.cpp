/*
 * Adds up each star's offset from the probe over the cube of its softened distance, and writes the
 * outputs once at the end.
 */
#include "reference/SoftenedPull.h"

#include <cmath>

void softenedPull(std::span<const double> x, std::span<const double> y, double softening, double px,
                  double py, double& ax, double& ay) {
    const double eps2 = softening * softening;
    double sx = 0.0, sy = 0.0;
    for (std::size_t n = 0; n < x.size(); ++n) {
        const double dx = x[n] - px, dy = y[n] - py;
        const double s = dx * dx + dy * dy + eps2;
        // s is the squared softened distance, so s = 25 gives f = 1/125. A nonzero eps2 keeps f
        // finite for a star at the probe itself.
        const double f = 1.0 / (s * std::sqrt(s));
        sx += f * dx;
        sy += f * dy;
    }
    ax = sx;
    ay = sy;
}
