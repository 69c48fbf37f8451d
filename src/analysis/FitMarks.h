#pragma once

#include "model/ModelState.h"
#include "view/Surfaces.h"

// Marks every stored measurement in Image5's picture: a red ring on the 5 x 5 pixels around the
// point (12.5 px per kpc from column 30, 2.2 px per km/s upward from row 420) with a red centre.
// The marks stay in the picture until it is restored from FitBackground; marking the same
// measurements again paints the same pixels.
void markMeasurements(const ModelState& state, Surfaces& surfaces);
