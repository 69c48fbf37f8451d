/*
 * Copies the stored probe measurements into points of the acceleration relation, converting radii
 * to kpc and leaving the remaining fields at their defaults.
 */
#include "analysis/MeasuredAccelerations.h"

#include "model/Units.h"

#include <algorithm>

std::vector<AccelerationPoint> measuredAccelerations(const ModelState& state) {
    std::vector<AccelerationPoint> points;
    // Keeps the loop inside the measurement array for any stored count.
    const int count = std::clamp(state.MeasureCount, 0, MeasurementCapacity);
    points.reserve(std::size_t(count));
    for (int k = 0; k < count; ++k) {
        const Measurement& m = state.Measurements[std::size_t(k)];
        AccelerationPoint point;
        point.RadiusKpc = double(m.Radius / units::KiloparsecLong);
        point.Baryonic = m.Baryonic;
        point.Observed = m.Observed;
        points.push_back(point);
    }
    return points;
}
