#pragma once

#include <cstdint>

// A seed from the wall clock's nanoseconds, so every start without a given seed builds other galaxies.
// The window keeps the value, so a teacher can read it out and the class can start the same galaxy.
std::uint64_t clockSeed();
