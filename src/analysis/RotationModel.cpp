#include "analysis/RotationModel.h"

#include "analysis/TheoryCurve.h"
#include "model/Units.h"

#include <specialfunctions.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {
constexpr double ParsecsPerKpc = 1000.0;
constexpr int ModelRadiusStepParsecs = 80;
// Beyond this y the Bessel functions leave the double range (I0 overflows near y = 710).
constexpr double AsymptoticFrom = 500.0;
} // namespace

DiskFactor diskFactor(double y) {
    if (!(y > 0.0))
        return {};
    if (y > AsymptoticFrom) {
        const double y2 = y * y;
        return {1.0 / (4.0 * y) + 9.0 / (32.0 * y2 * y), -1.0 / (4.0 * y2) - 27.0 / (32.0 * y2 * y2)};
    }
    const double i0 = alglib::besseli0(y), i1 = alglib::besseli1(y);
    const double k0 = alglib::besselk0(y), k1 = alglib::besselk1(y);
    const double bracket = k0 * i0 - k1 * i1;
    // I0' = I1, K0' = -K1, I1' = I0 - I1/y, K1' = -K0 - K1/y.
    const double bracketSlope = 2.0 * (i1 * k0 - i0 * k1) + 2.0 * i1 * k1 / y;
    return {y * y * bracket, 2.0 * y * bracket + y * y * bracketSlope};
}

double diskScaleLengthKpc(double scrollBar5Position) {
    using namespace DiskSliders;
    return static_cast<double>((scrollBar5Position / ScaleLengthPositionsPerUnit + ScaleLengthOffset) *
                               ScaleLengthUnitParsecs / ParsecsPerKpc);
}

double diskSurfaceDensity(double scrollBar6Position) {
    return static_cast<double>(scrollBar6Position / DiskSliders::DensityPositionsPerKgPerM2);
}

HaloParameters haloParametersAt(double densityPosition, double coreRadiusPosition) {
    using namespace FitHaloSliders;
    return {std::pow(10.0, (densityPosition - DensityPositionOfOne) / DensityStepsPerDecade),
            coreRadiusPosition * CoreRadiusPerStep};
}

// The operations below are those of the theory curve (computeTheoryCurve) (64-bit significand, rounded to
// double wherever a value is stored); keep them in step with computeTheoryCurve.
TheoryDiskSamples::TheoryDiskSamples(int scrollBar5Position, int scrollBar6Position)
    : scaleLength_(static_cast<double>(
          ((scrollBar5Position / DiskSliders::ScaleLengthPositionsPerUnit) + DiskSliders::ScaleLengthOffset) *
          DiskSliders::ScaleLengthUnitParsecs * units::ParsecLong)),
      speedScale_((units::FourPiGLong *
                   static_cast<double>(scrollBar6Position / DiskSliders::DensityPositionsPerKgPerM2)) *
                  scaleLength_) {}

double TheoryDiskSamples::radiusMetres(int step) {
    return static_cast<double>((step * ModelRadiusStepParsecs) * units::ParsecLong);
}

long double TheoryDiskSamples::speedSquared(int step) const {
    const double r = radiusMetres(step);
    const double y = static_cast<double>(r / (2.0L * scaleLength_));
    const double bracket =
        static_cast<double>(static_cast<long double>(alglib::besselk0(y)) * alglib::besseli0(y) -
                            static_cast<long double>(alglib::besselk1(y)) * alglib::besseli1(y));
    return bracket * ((static_cast<long double>(y) * y) * speedScale_);
}

VisibleMatterProfile::VisibleMatterProfile(const ObservedCurve& curve) {
    std::vector<std::size_t> order(curve.Points.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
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
    if (!(radiusKpc >= 0.0) || radiusKpc > radii_.back())
        return std::nullopt;
    const auto above = std::lower_bound(radii_.begin(), radii_.end(), radiusKpc);
    const std::size_t upper = static_cast<std::size_t>(above - radii_.begin());
    if (upper == 0 || radii_[upper] == radiusKpc)
        return speedsSquared_[upper];
    const std::size_t lower = upper - 1;
    const double t = (radiusKpc - radii_[lower]) / (radii_[upper] - radii_[lower]);
    return speedsSquared_[lower] + t * (speedsSquared_[upper] - speedsSquared_[lower]);
}
