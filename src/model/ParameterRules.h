#pragma once

#include "model/ModelState.h"

// The two density sliders turned into model parameters and their displays. Neither regenerates the
// galaxy: the new values take effect at the next generation. The fields' numbers are written with the
// decimal separator the window hands in.

// DensityFactor := position * 0.01 (0.00 .. 1.80); Edit2 shows the central density in kg/m^3.
void applyDensityRule(ModelState& state, int scrollBar3Position, char decimalSeparator);

// ScaleLength := position / 100 (1.00 .. 9.00 kpc); Edit3 shows it.
void applyScaleLengthRule(ModelState& state, int scrollBar4Position, char decimalSeparator);
