/*
 * Turns the model's summed force at a probe point into an orbital speed, for one point or for a
 * row of radii along +x.
 */
#include "reference/CircularSpeed.h"

#include "model/Units.h"
#include "platform/InvalidFloatOperation.h"
#include "probe/ModelForce.h"

#include <cmath>

double circularSpeedAt(const ModelState& state, double probeX, double probeY) {
    const double distance = std::sqrt(probeX * probeX + probeY * probeY);
    if (distance == 0.0)
        throw InvalidFloatOperation();
    const PlaneForce force = sumModelForces(state, probeX, probeY);
    // Projecting onto the radius drops any sideways pull; fabs keeps the root real, since an
    // inward force gives a negative dot product.
    const double alongRadius = std::fabs(probeX * force.Fx + probeY * force.Fz) / distance;
    return std::sqrt(distance * alongRadius) / units::MetersPerKilometer;
}

std::vector<double> circularSpeedsAlongX(const ModelState& state, std::span<const double> radiiKpc) {
    std::vector<double> speeds;
    speeds.reserve(radiiKpc.size());
    for (const double radius : radiiKpc)
        speeds.push_back(circularSpeedAt(state, radius * units::Kiloparsec, 0.0));
    return speeds;
}
