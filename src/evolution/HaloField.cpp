/*
 * Gives the circular speed, pull and potential of a fixed round halo centred on the origin, in
 * simulation units. The constructor folds density and core radius into strength_, the squared
 * speed that the rotation curve approaches far out, and the other methods scale their shape
 * functions by it.
 */
#include "evolution/HaloField.h"

#include "evolution/SimulationUnits.h"

#include <cmath>
#include <numbers>

namespace evolution {

HaloField::HaloField(const HaloParameters& halo)
    : strength_(4.0 * std::numbers::pi * starsPerCubicGridUnit(halo.CentralDensity) *
                (halo.CoreRadius * gridUnitsPerKiloparsec()) * (halo.CoreRadius * gridUnitsPerKiloparsec())),
      coreRadius_(halo.CoreRadius * gridUnitsPerKiloparsec()) {}

double HaloField::circularSpeedSquared(double radius) const {
    return strength_ * haloShape(radius / coreRadius_);
}

void HaloField::addAcceleration(double x, double y, double& ax, double& ay) const {
    const double r = std::sqrt(x * x + y * y);
    // At the centre the pull has no direction, and the division by r * r would fail.
    if (r == 0.0 || strength_ == 0.0)
        return;
    // The inward pull is v^2 / r and its x part carries a further x / r, hence the division by
    // r^2.
    const double pullOverRadius = circularSpeedSquared(r) / (r * r);
    ax -= pullOverRadius * x;
    ay -= pullOverRadius * y;
}

double HaloField::potential(double x, double y) const {
    if (strength_ == 0.0)
        return 0.0;
    const double s = std::sqrt(x * x + y * y) / coreRadius_;
    // atan(s)/s - 1 is -haloShape(s), which stays accurate near the centre.
    return strength_ * (0.5 * std::log1p(s * s) - haloShape(s));
}

} // namespace evolution
