#pragma once

#include "model/ModelState.h"

#include <span>
#include <vector>

// The circular orbital speed in km/s that a measurement at (probeX, 0, probeY) records: the force
// along the line from the centre, times the probe's distance, square-rooted. Throws
// InvalidFloatOperation at the centre, where that line is undefined.
double circularSpeedAt(const ModelState& state, double probeX, double probeY);

// circularSpeedAt on the model's +x axis at each radius in kpc: a measured rotation curve without the
// window, for checks of the model and of fits against it.
std::vector<double> circularSpeedsAlongX(const ModelState& state, std::span<const double> radiiKpc);
