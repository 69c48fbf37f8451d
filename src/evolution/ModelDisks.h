#pragma once

#include "model/ModelState.h"

#include <cstdint>

namespace evolution {

// The two disks the headless evolution offers: the one the window builds at start (density slider 117,
// scale length slider 268, about 21,000 stars) and the largest the sliders allow (180 and 900, about
// 305,000 stars).
enum class ModelDisk { Start, Largest };

// Builds the first galaxy of a run started from seed with the sliders of that disk, as the window would:
// the disk's own draws, no halo particles (the evolution's halo is a field).
void buildModelDisk(ModelState& state, ModelDisk disk, std::uint64_t seed);

} // namespace evolution
