#pragma once

#include "model/ModelState.h"
#include "probe/ForceSum.h"

#include <span>

// The pull on the probe at (probeX, 0, probeY) in metres of every model star and then of every halo
// particle, in index order, as one running sum. Without a halo it is exactly the stars' sum.
PlaneForce sumModelForces(const ModelState& state, double probeX, double probeY);

// The same sum, keeping the stars' part as it stood before the halo's particles were added: Total is
// bit for bit sumModelForces, Stars the visible matter's pull alone.
struct ModelForceParts {
    PlaneForce Stars, Total;
};
ModelForceParts sumModelForceParts(const ModelState& state, double probeX, double probeY);
