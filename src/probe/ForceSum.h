#pragma once

#include "model/ModelState.h"

#include <span>

// The gravitational constant times the mass of one model star (3e36 kg, 1.5 million solar masses).
inline constexpr double StarGM = 2.0022e26; // m^3/s^2
// 444 pc: a star this close to the probe or closer is left out, so one nearby star cannot dominate.
inline constexpr double MinStarDistance = 1.37008188e19; // m

// The force of all model stars on the 1 kg probe in the mid-plane, in N: x and z are the model axes
// of the disk plane. The component across the disk drops out of the radial force and is not kept.
struct PlaneForce {
    double Fx = 0.0;
    double Fz = 0.0;
};

// The sum over the stars in index order, every term and partial sum a double. The probe lies at
// (probeX, 0, probeY) in metres. Uses the widest vector unit of the machine for the terms; the result
// is bit for bit that of SumStarForcesInOrder.
PlaneForce SumStarForces(std::span<const GridPoint> stars, double probeX, double probeY);

// The straightforward loop, one star after the other: the reference the fast sum must match.
PlaneForce SumStarForcesInOrder(std::span<const GridPoint> stars, double probeX, double probeY);
