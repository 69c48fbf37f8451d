#pragma once

#include "model/DarkHalo.h"
#include "model/ModelState.h"
#include "probe/ForceSum.h"

#include <span>

// The straightforward sums the fast ones must match bit for bit: one star, then one particle, after the
// other, every term and partial sum a double, the probe at (probeX, 0, probeY) in metres.
PlaneForce sumStarForcesInOrder(std::span<const GridPoint> stars, double probeX, double probeY);
// Continues sum with the halo's particles, as the measurement continues the stars' running sum.
void addHaloForcesInOrder(const HaloParticles& halo, double probeX, double probeY, PlaneForce& sum);
