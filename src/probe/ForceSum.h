#pragma once

#include "model/ModelState.h"

#include <span>

// The force of all model stars on the 1 kg probe in the mid-plane, in N: x and z are the model axes
// of the disk plane. The component across the disk drops out of the radial force and is not kept.
struct PlaneForce {
    double Fx = 0.0;
    double Fz = 0.0;
};

// The sum over the stars in index order, every term and partial sum a double. The probe lies at
// (probeX, 0, probeY) in metres. Computes the terms with the active vector unit; the result
// is bit for bit that of the straightforward loop over the stars (the tests hold it there).
PlaneForce sumStarForces(std::span<const GridPoint> stars, double probeX, double probeY);
