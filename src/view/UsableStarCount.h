#pragma once

#include "model/ModelState.h"

// StarCount, clamped to 0 .. the capacity of the star arrays. StarCount never exceeds it; the clamp keeps
// a damaged count from reading or writing past them.
int usableStarCount(const ModelState& state);
