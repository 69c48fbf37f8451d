#pragma once

#include "model/ModelState.h"
#include "view/Surfaces.h"

#include <memory>

// The reference cube's corners as a generated galaxy holds them.
void setReferenceCube(ModelState& state);

// A fixed galaxy of about 15,000 stars made without random draws or library maths, so its pictures are the
// same on every machine: a dense core, a thin disk of scattered stars and a ring, with view copies
// jittered by a fixed rule.
void buildHandMadeGalaxy(ModelState& state);

// A model state is large (its grid alone is 11 MB); suites share one and reset what they use.
ModelState& sharedModelState();

// Puts the state back to an empty galaxy with the reference cube, stars and cube shown in 3D mode.
void resetToEmptyGalaxy(ModelState& state);
