#include "probe/MeasureAtProbe.h"

#include "platform/InvalidFloatOperation.h"
#include "probe/MeasurementStoreFull.h"
#include "probe/ModelForce.h"
#include "probe/RecordMeasurement.h"

#include <cmath>

void MeasureAtProbe(ModelState& state, Surfaces& surfaces, MeasurementTable& table, char decimalSeparator) {
    // Checked before the pass over all stars, so a refused measurement leaves even ProbeForce alone.
    if (measurementStoreIsFull(state))
        throw MeasurementStoreFull();

    const ModelForceParts force = sumModelForceParts(state, state.ProbeX, state.ProbeY);

    const double alongRadius = std::fabs(state.ProbeX * force.Total.Fx + state.ProbeY * force.Total.Fz);
    const double probeDistance = std::sqrt(state.ProbeX * state.ProbeX + state.ProbeY * state.ProbeY);
    // A probe at the centre has no radial direction: the quotient would be 0/0.
    if (probeDistance == 0.0)
        throw InvalidFloatOperation();
    const double probeForce = alongRadius / probeDistance;
    const double starsAlongRadius = std::fabs(state.ProbeX * force.Stars.Fx + state.ProbeY * force.Stars.Fz);

    const double speedSquared = state.ProbeRadius * probeForce;
    if (speedSquared < 0.0)
        throw InvalidFloatOperation();
    state.ProbeForce = probeForce;
    state.ProbeStarForce = starsAlongRadius / probeDistance;
    const double v = std::sqrt(speedSquared) / units::MetersPerKilometer;
    RecordMeasurement(state, surfaces, table, v, decimalSeparator);
}
