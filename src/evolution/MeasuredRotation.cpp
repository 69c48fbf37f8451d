/*
 * Sums the unsoftened pull of the stars and the halo's pull at evenly spaced points on a circle,
 * and turns the mean inward part into a speed by v^2 = g r.
 */
#include "evolution/MeasuredRotation.h"

#include "evolution/SimulationUnits.h"
#include "model/Units.h"

#include <cmath>
#include <numbers>

namespace evolution {

double measuredCircularSpeed(std::span<const double> x, std::span<const double> y, const HaloField& halo,
                             double radius, int directions) {
    const double excluded = units::MinStarDistance / units::GridUnitMeters;
    double inward = 0.0;
    for (int d = 0; d < directions; ++d) {
        const double angle = 2.0 * std::numbers::pi * d / directions;
        const double ux = std::cos(angle), uy = std::sin(angle);
        const double px = radius * ux, py = radius * uy;
        double ax = 0.0, ay = 0.0;
        for (std::size_t n = 0; n < x.size(); ++n) {
            const double dx = x[n] - px, dy = y[n] - py;
            const double r = std::sqrt(dx * dx + dy * dy);
            // This also keeps a star at the probe's own position from dividing by zero.
            if (r <= excluded)
                continue;
            const double f = 1.0 / (r * r * r);
            ax += f * dx;
            ay += f * dy;
        }
        halo.addAcceleration(px, py, ax, ay);
        // (ux, uy) points outward, so subtracting the projection counts an inward pull as
        // positive.
        inward -= ax * ux + ay * uy;
    }
    const double speedSquared = inward / directions * radius;
    return speedSquared > 0.0 ? std::sqrt(speedSquared) * kilometresPerSecondPerSpeedUnit() : 0.0;
}

} // namespace evolution
