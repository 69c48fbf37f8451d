#pragma once

#include "analysis/RadialAcceleration.h"
#include "model/ModelState.h"

#include <vector>

// The probe used as an accelerometer: each stored measurement's pull on 1 kg, in total (g_obs) and of
// the model stars alone (g_bar), so the model's own points can be laid over the acceleration relation.

// The stored measurements in the order of storage, as points of the relation without errors (the probe
// sums every star exactly). Galaxy stays empty: the caller names the model in its own language.
std::vector<AccelerationPoint> measuredAccelerations(const ModelState& state);
