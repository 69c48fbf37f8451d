#pragma once

#include "model/ModelState.h"
#include "platform/VectorUnit.h"
#include "probe/ForceSum.h"

// The per-star force terms, computed apart from their summation so they can fill wide registers.
// A star that is left out gets the term -0.0: adding -0.0 leaves every sum as it was, even a sum
// of -0.0, so skipping the star and adding its term give the same bits.

// Adds the terms to sum in their order, one after the other, exactly as the plain loop would: terms[2j]
// to Fx and terms[2j + 1] to Fz for j in [0, count). The stars' sum and the halo's share it.
void addTermsInOrder(const double* terms, int count, PlaneForce& sum);

// terms[2j] and terms[2j + 1] := the x and z force of stars[j] on the probe, j in [0, count). Keeping
// the two terms of a star side by side lets the in-order sum add both with one instruction.
void computeForceTermsScalar(const GridPoint* stars, int count, double probeX, double probeY, double* terms);
#ifdef GALAXY_X86_VECTOR_UNITS
void computeForceTermsAvx2(const GridPoint* stars, int count, double probeX, double probeY, double* terms);
void computeForceTermsAvx512(const GridPoint* stars, int count, double probeX, double probeY, double* terms);
#endif
