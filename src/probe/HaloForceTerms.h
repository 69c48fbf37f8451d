#pragma once

#include "model/DarkHalo.h"
#include "model/Units.h"
#include "probe/ForceTerms.h"

// The force terms of the halo particles, computed apart from their summation so they fill wide registers.
//
// They are computed in floats, in grid units, where the particles are stored: a term's rounding (6e-8)
// lies far below the halo's own particle noise (about 1e-3), and float square roots and divisions run
// twice as many to a register as double ones, which keeps the terms ahead of the in-order sum. A particle
// within units::MinStarDistance of the probe is left out, as a star is, and gets the term -0.0.

// The probe position and the constants of the terms, converted once per measurement.
struct HaloTermSetup {
    float probeX = 0.0f, probeZ = 0.0f; // grid units
    static constexpr float MinDistance = static_cast<float>(units::MinStarDistance / units::GridUnitMeters);
    // G times one particle's mass over one grid unit squared: with it, dx / d^3 in grid units gives newtons.
    static constexpr float GM =
        static_cast<float>(units::StarGM / (units::GridUnitMeters * units::GridUnitMeters));
};

HaloTermSetup haloTermSetup(double probeX, double probeY);

// terms[2j] and terms[2j + 1] := the x and z force of particle first + j on the probe, as doubles, for j in
// [0, count); the pointers point at particle first.
void computeHaloTermsScalar(const float* x, const float* y, const float* z, int count,
                            const HaloTermSetup& setup, double* terms);
#ifdef GALAXY_X86_VECTOR_UNITS
void computeHaloTermsAvx2(const float* x, const float* y, const float* z, int count,
                          const HaloTermSetup& setup, double* terms);
void computeHaloTermsAvx512(const float* x, const float* y, const float* z, int count,
                            const HaloTermSetup& setup, double* terms);
#endif
