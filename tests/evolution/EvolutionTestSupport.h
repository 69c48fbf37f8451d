#pragma once

#include "evolution/DiskEvolution.h"
#include "model/ModelState.h"

#include <cstdint>

// The start disk (about 21,000 stars) of a fixed seed, built once.
const ModelState& startDisk();
inline constexpr std::uint64_t StartDiskSeed = 20240611;

// The halo sliders at their top: 0.150 solar masses per cubic parsec, core radius 3.0 kpc.
inline constexpr HaloParameters DensestHalo{0.150, 3.0};
