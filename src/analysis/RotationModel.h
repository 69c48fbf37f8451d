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

// The change of the halo's v^2 per step of its density and its core-radius slider, from its change per
// ln(rho_h) and per kpc of r_c: the derivative of the mapping above, beside it so the two cannot part.
struct HaloSlopesPerStep {
    double PerDensityStep = 0.0, PerCoreStep = 0.0;
};
HaloSlopesPerStep haloSlopesPerStep(const HaloSpeedSquared& halo);

// The positions of the fit panel's four sliders: the disk's scale length (ScrollBar5) and density
// (ScrollBar6), the halo's central density and core radius (FitHaloSliders).
struct FitSliders {
    int ScaleLength5 = DiskSliders::ScaleLengthStart;
    int Density6 = DiskSliders::DensityStart;
    int HaloDensity = FitHaloSliders::DensityStart;
    int HaloCore = FitHaloSliders::CoreRadiusStart;
    constexpr bool operator==(const FitSliders&) const = default;
};

// The four sliders by name, in the order above: the index of each one's slope (RotationCurveSum) and the
// name of a fitted slider that ended on the edge of its range (FitResult).
enum class FitParameter { ScaleLength5, Density6, HaloDensity, HaloCore };
inline constexpr int FitParameterCount = 4;

// What the fit panel's curve is drawn for: the sliders, whether the halo is on, and the galaxy shown (bundled
// or the user's own) or none. The galaxy's V_bar, when it has one, is the visible part of the model;
// otherwise the model disk of the two disk sliders is.
struct FitCurveSettings {
    FitSliders Sliders;
    bool HaloOn = false;
    const ObservedCurve* Galaxy = nullptr;
};

// True when the shown galaxy's visible matter stands in for the model disk (the disk sliders are then
// not part of the model).
bool usesObservedVisibleMatter(const FitCurveSettings& settings);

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
