#pragma once

#include "model/ModelState.h"
#include "probe/MeasurementTable.h"
#include "view/Surfaces.h"

// True when every place of the store holds a measurement, so a further one cannot be recorded.
bool measurementStoreIsFull(const ModelState& state);

// Records the measurement just taken at ProbeRadius with ProbeForce and the orbital speed v in km/s:
// a blue dot in the force diagram, a red dot in the speed diagram, the stored point and row
// MeasureCount of the table (its numbers with decimalSeparator), scrolled so the newest row is the lowest
// in view. The stored point also
// keeps ProbeForce and ProbeStarForce as the accelerations g_obs and g_bar (the pull on 1 kg).
// Throws MeasurementStoreFull, having changed nothing, when the store is full.
void RecordMeasurement(ModelState& state, Surfaces& surfaces, MeasurementTable& table, double v,
                       char decimalSeparator);
