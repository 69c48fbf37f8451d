#pragma once

#include "analysis/ExponentialDisk.h"
#include "analysis/ObservedCurve.h"
#include "model/PseudoIsothermalHalo.h"

#include <optional>
#include <vector>

// The parts of the model rotation curve that the fit panel lays over measured speeds, in km/s and kpc
// and for slider positions that may lie between steps (the fit moves them continuously). The model
// disk is in ExponentialDisk.h.

// The fit's two halo sliders in the comparison column. The fitted halo is a formula, not particles, so
// it need not share the particle halo's narrow range: published fits of galaxies reach from a few
// 1e-3 solar masses per pc^3 (dwarfs with large cores) to above 1 (massive spirals with cores of a few
// hundred pc). The density runs on a logarithmic scale, 100 steps per factor of ten from 1e-3 to 10
// (one step 2.3 %, as fine as 0.001 is at 0.04); the core radius in steps of 0.1 kpc from 0.1 to 30 kpc.
namespace FitHaloSliders {
inline constexpr int DensityMin = 0;     // 0.001 solar masses per pc^3
inline constexpr int DensityMax = 400;   // 10
inline constexpr int DensityStart = 160; // 0.0398
inline constexpr int DensityStepsPerDecade = 100;
inline constexpr int DensityPositionOfOne = 300; // the position of 1 solar mass per pc^3
inline constexpr int CoreRadiusMin = 1;          // 0.1 kpc
inline constexpr int CoreRadiusMax = 300;        // 30 kpc
inline constexpr int CoreRadiusStart = 30;
inline constexpr double CoreRadiusPerStep = 0.1; // kpc
} // namespace FitHaloSliders

// The halo for positions of the fit's two halo sliders, also between steps.
HaloParameters haloParametersAt(double densityPosition, double coreRadiusPosition);

// The visible matter of an observed curve as a function of radius: V_bar^2 interpolated linearly in
// radius between the data radii, from 0 at the centre (any mass distribution gives no speed there) to
// the outermost point, and nothing beyond it.
class VisibleMatterProfile {
public:
    explicit VisibleMatterProfile(const ObservedCurve& curve); // the curve must have visible matter
    double outermostRadiusKpc() const;
    std::optional<double> speedSquaredAt(double radiusKpc) const; // (km/s)^2

private:
    std::vector<double> radii_, speedsSquared_; // sorted by radius, starting with (0, 0)
};
