#include "probe/ModelForce.h"

#include "platform/InvalidFloatOperation.h"
#include "probe/HaloForceSum.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

PlaneForce sumModelForces(const ModelState& state, double probeX, double probeY) {
    const auto starCount =
        std::size_t(std::clamp<std::int64_t>(state.StarCount, 0, std::int64_t(state.Stars.size())));
    PlaneForce force =
        sumStarForces(std::span<const GridPoint>(state.Stars).first(starCount), probeX, probeY);
    if (state.Halo.Particles.Count > 0)
        addHaloForces(state.Halo.Particles, probeX, probeY, force);
    return force;
}

double circularSpeedAt(const ModelState& state, double probeX, double probeY) {
    const double distance = std::sqrt(probeX * probeX + probeY * probeY);
    if (distance == 0.0)
        throw InvalidFloatOperation();
    const PlaneForce force = sumModelForces(state, probeX, probeY);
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
