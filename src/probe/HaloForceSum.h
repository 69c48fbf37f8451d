#pragma once

#include "model/DarkHalo.h"
#include "probe/ForceSum.h"
#include "probe/ForceTerms.h"

// Adds the pull of the halo's particles on the probe at (probeX, 0, probeY) in metres to sum, particle
// after particle in index order, every partial sum a double: the halo continues the stars' running sum.
// Computes the terms with the active vector unit; the result is bit for bit that of the straightforward
// loop over the particles (the tests hold it there).
void addHaloForces(const HaloParticles& halo, double probeX, double probeY, PlaneForce& sum);
