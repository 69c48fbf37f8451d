#pragma once

#include "model/ModelState.h"

// The two density sliders turned into model parameters and their displays. Neither regenerates the
// galaxy: the new values take effect at the next generation.

// DensityFactor := position * 0.01 (0.00 .. 1.80); Edit2 shows the central density in kg/m^3.
void applyDensityRule(ModelState& state, int scrollBar3Position);

// ScaleLength := position / 100 (1.00 .. 9.00 kpc); Edit3 shows it.
void applyScaleLengthRule(ModelState& state, int scrollBar4Position);
