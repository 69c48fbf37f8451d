#pragma once

#include "analysis/ObservedCurve.h"
#include "model/PseudoIsothermalHalo.h"

#include <optional>
#include <vector>

// The parts of the model rotation curve that the fit panel lays over measured speeds, in km/s and kpc
// and for slider positions that may lie between steps (the fit moves them continuously).

// The two disk sliders of the fit panel: ScrollBar5 sets the scale length,
// a_D = (position / 200 + 0.6) x 2200 pc, and ScrollBar6 the central surface density,
// Sigma0 = position / 100 kg/m^2.
namespace DiskSliders {
inline constexpr int ScaleLengthMin = 0;
inline constexpr int ScaleLengthMax = 500;
inline constexpr int ScaleLengthStart = 200;
inline constexpr int DensityMin = -240;
inline constexpr int DensityMax = 600;
inline constexpr int DensityStart = 34;
// Long double like the theory curve's literals: 0.6 has no exact binary form.
inline constexpr long double ScaleLengthPositionsPerUnit = 200.0L;
inline constexpr long double ScaleLengthOffset = 0.6L;
inline constexpr long double ScaleLengthUnitParsecs = 2200.0L;
inline constexpr long double DensityPositionsPerKgPerM2 = 100.0L;
} // namespace DiskSliders

double diskScaleLengthKpc(double scrollBar5Position);
double diskSurfaceDensity(double scrollBar6Position); // kg/m^2

// The shape of the exponential disk's curve, f(y) = y^2 (I0(y) K0(y) - I1(y) K1(y)), and its slope
// f'(y); both 0 for y <= 0. Far out (y > 500, where I0 leaves the double range) from the asymptotic
// series 1 / (4 y) + 9 / (32 y^3), good to about 1e-12 there.
struct DiskFactor {
    double Value = 0.0, Slope = 0.0;
};
DiskFactor diskFactor(double y);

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

// The disk sampled as the fit diagram's theory curve samples it (every 80 pc, from the integer
// slider positions) and with the same operations in the same order, so that a total made from it
// rounds to the same pixels wherever nothing is added to it.
class TheoryDiskSamples {
public:
    TheoryDiskSamples(int scrollBar5Position, int scrollBar6Position);
    static double radiusMetres(int step); // step 1 .. TheoryCurvePointCount
    // (m/s)^2, negative for a negative density.
    long double speedSquared(int step) const;

private:
    double scaleLength_;     // m
    long double speedScale_; // 4 pi G Sigma0 a_D
};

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
