#pragma once

#include "model/ModelState.h"
#include "probe/MeasurementTable.h"
#include "view/Surfaces.h"

// One measurement at the probe set by the press: sums the forces of all model stars (and halo particles)
// farther than 444 pc, keeps the part along the line from the disk centre as ProbeForce, derives the circular
// orbital speed and records it, the table's numbers with decimalSeparator. The stars' part of that radial
// pull, without the halo, is kept as ProbeStarForce. At the centre the direction is undefined: throws
// InvalidFloatOperation before anything is written. Throws MeasurementStoreFull when the store is full.
void MeasureAtProbe(ModelState& state, Surfaces& surfaces, MeasurementTable& table, char decimalSeparator);
