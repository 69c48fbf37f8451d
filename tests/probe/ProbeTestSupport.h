#pragma once

#include "model/ModelState.h"

#include <cstdint>

// A galaxy at the largest slider settings (density 1.80, scale length 9.00 kpc), about 305,000 stars,
// built once from a fixed seed.
const ModelState& LargestGalaxy();

// Compares doubles by their bits, so +0.0 and -0.0 differ.
std::uint64_t BitsOf(double value);
