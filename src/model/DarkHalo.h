#pragma once

#include "model/GridPoint.h"
#include "model/PseudoIsothermalHalo.h"
#include "platform/HugePageAllocator.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The particles of the dark halo, one array per coordinate so the force sum loads them straight into
// wide registers.
//
// Positions are floats in grid units. A particle's place is a random draw, so the halo's force scatters
// by about 1/sqrt(N) (a tenth of a percent for a million particles), far above a float's 6e-8; floats
// halve the memory the probe streams through on every measurement (24 MB instead of 48 MB for the
// densest halo) and let its force terms run sixteen to a register. Grid units keep the numbers the
// same as the stars' and bounded (|x| <= 405), where metres squared would overflow a float.
struct HaloParticles {
    template <class T> using Array = std::vector<T, HugePageAllocator<T>>;

    Array<float> X, Y, Z;   // grid units; X and Z span the disk plane, Y is across it
    Array<GridPoint> View;  // the 3D view's copy: every coordinate times the view scale, rounded
    std::int32_t Count = 0; // entries 0 .. Count - 1 are the particles of the current halo

    // Count, clamped to what every array holds, so a damaged count cannot read past them.
    std::size_t usableCount() const;
};

// The halo switch, its two sliders and the particles of the halo generated last.
struct DarkHalo {
    bool Enabled = false; // "Halo aus Dunkler Materie": the next generation adds a halo
    bool Shown = false;   // "Halo zeigen": the 3D view draws the particles
    int DensityPosition = HaloSliders::DensityStart;
    int CoreRadiusPosition = HaloSliders::CoreRadiusStart;

    HaloParameters Built{}; // the halo the particles were drawn from; all zero when there is none
    HaloParticles Particles;
    std::string CountText = "0";  // number of particles
    std::string MassText = "0.0"; // their mass in billions of solar masses
};
