/*
 * Maps halo slider positions to physical parameters and slopes, and turns a galaxy's measured
 * points into a curve readable between its radii. The lookups rely on the constructor's table,
 * which ascends in radius and holds at least the centre entry.
 */
#include "analysis/RotationModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

HaloParameters haloParametersAt(double densityPosition, double coreRadiusPosition) {
    using namespace FitHaloSliders;
    // Position 200 gives 10^-1 = 0.1 solar masses per pc^3; core position 30 gives 3 kpc.
    return {std::pow(10.0, (densityPosition - DensityPositionOfOne) / DensityStepsPerDecade),
            coreRadiusPosition * CoreRadiusPerStep};
}

HaloSlopesPerStep haloSlopesPerStep(const HaloSpeedSquared& halo) {
    // The density grows by a factor of ten every DensityStepsPerDecade steps, the core radius by
    // CoreRadiusPerStep a step.
    return {halo.PerLogDensity * std::numbers::ln10 / FitHaloSliders::DensityStepsPerDecade,
            halo.PerCoreRadius * FitHaloSliders::CoreRadiusPerStep};
}

bool usesObservedVisibleMatter(const FitCurveSettings& settings) {
    // A galaxy flagged as having visible matter but without points leaves the model disk in place.
    return settings.Galaxy != nullptr && settings.Galaxy->HasVisibleMatter &&
           !settings.Galaxy->Points.empty();
}

VisibleMatterProfile::VisibleMatterProfile(const ObservedCurve& curve) {
    std::vector<std::size_t> order(curve.Points.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Sorting indices leaves the curve untouched; points at equal radii keep their given order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return curve.Points[a].RadiusKpc < curve.Points[b].RadiusKpc;
    });
    radii_.reserve(order.size() + 1);
    speedsSquared_.reserve(order.size() + 1);
    radii_.push_back(0.0);
    speedsSquared_.push_back(0.0);
    for (std::size_t index : order) {
        const ObservedPoint& point = curve.Points[index];
        // A point at the centre itself keeps the centre at 0: no mass gives speed there.
        if (point.RadiusKpc <= 0.0)
            continue;
        radii_.push_back(point.RadiusKpc);
        speedsSquared_.push_back(point.VisibleSpeedSquared);
    }
}

double VisibleMatterProfile::outermostRadiusKpc() const {
    return radii_.back();
}

std::optional<double> VisibleMatterProfile::speedSquaredAt(double radiusKpc) const {
    // The negated comparison also turns away NaN. Past this check lower_bound always finds an
    // entry, so upper is a valid index.
    if (!(radiusKpc >= 0.0) || radiusKpc > radii_.back())
        return std::nullopt;
    const auto above = std::lower_bound(radii_.begin(), radii_.end(), radiusKpc);
    const std::size_t upper = static_cast<std::size_t>(above - radii_.begin());
    // At a radius measured twice, the first of its points answers.
    if (upper == 0 || radii_[upper] == radiusKpc)
        return speedsSquared_[upper];
    const std::size_t lower = upper - 1;
    // The radius now lies strictly between the two entries, so the divisor is positive even with
    // duplicate radii. With a first point of 400 at 2 kpc, radius 1 gives t = 0.5 and 200.
    const double t = (radiusKpc - radii_[lower]) / (radii_[upper] - radii_[lower]);
    return speedsSquared_[lower] + t * (speedsSquared_[upper] - speedsSquared_[lower]);
}
