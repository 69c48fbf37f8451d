/*
 * Sums the stars, then lets the halo continue from a copy of that sum, so both results come from
 * one pass.
 */
#include "probe/ModelForce.h"

#include "probe/HaloForceSum.h"

#include <algorithm>
#include <cstdint>

PlaneForce sumModelForces(const ModelState& state, double probeX, double probeY) {
    return sumModelForceParts(state, probeX, probeY).Total;
}

ModelForceParts sumModelForceParts(const ModelState& state, double probeX, double probeY) {
    // A negative StarCount becomes 0, and one beyond the stored stars becomes their number,
    // because first() must not exceed the span.
    const auto starCount =
        std::size_t(std::clamp<std::int64_t>(state.StarCount, 0, std::int64_t(state.Stars.size())));
    ModelForceParts parts;
    parts.Stars = sumStarForces(std::span<const GridPoint>(state.Stars).first(starCount), probeX, probeY);
    parts.Total = parts.Stars;
    if (state.Halo.Particles.Count > 0)
        addHaloForces(state.Halo.Particles, probeX, probeY, parts.Total);
    return parts;
}
