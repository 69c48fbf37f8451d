/*
 * Converts between terminal velocities seen from the Sun and points of the rotation curve.
 * tangentPoint goes from a measurement to radius and speed, terminalVelocityOf from a curve back
 * to the velocity, and both give nullopt outside the inner quadrants or where the sign does not
 * fit.
 */
#include "analysis/TangentPoint.h"

#include <cmath>
#include <numbers>

namespace {

// +1 in the first quadrant, -1 in the fourth, 0 elsewhere (and on the quadrants' edges, where the tangent
// point is the centre or the Sun).
int quadrantSign(double longitudeDeg) {
    // Negative longitudes are wrapped as well: -30 becomes 330, the fourth quadrant.
    const double l = std::fmod(std::fmod(longitudeDeg, 360.0) + 360.0, 360.0);
    if (l > 0.0 && l < 90.0)
        return 1;
    if (l > 270.0 && l < 360.0)
        return -1;
    return 0;
}

double absSine(double longitudeDeg) {
    return std::fabs(std::sin(longitudeDeg * std::numbers::pi / 180.0));
}

} // namespace

std::optional<TangentPoint> tangentPoint(const TerminalVelocity& measured, double r0Kpc, double theta0Kms) {
    const int sign = quadrantSign(measured.LongitudeDeg);
    if (sign == 0 || measured.VelocityKms * sign < 0.0)
        return std::nullopt;
    const double s = absSine(measured.LongitudeDeg);
    // At longitude 30 with r0 = 8, theta0 = 220 and a velocity of 100, the radius is 4 and the
    // speed 100 + 110 = 210.
    return TangentPoint{r0Kpc * s, std::fabs(measured.VelocityKms) + theta0Kms * s, measured.ErrorKms};
}

std::optional<double> terminalVelocityOf(double longitudeDeg, double r0Kpc, double theta0Kms,
                                         const std::function<double(double)>& curveKms) {
    const int sign = quadrantSign(longitudeDeg);
    if (sign == 0)
        return std::nullopt;
    const double s = absSine(longitudeDeg);
    const double terminal = curveKms(r0Kpc * s) - theta0Kms * s;
    if (terminal < 0.0)
        return std::nullopt;
    return sign * terminal;
}
