#pragma once

// The model's exponential disk as the fit panel sets it: a thin disk whose surface density falls off
// exponentially, Sigma(R) = Sigma0 exp(-R / a_D), with the circular speed
//   v(r)^2 = 4 pi G Sigma0 a_D f(y),   f(y) = y^2 (I0(y) K0(y) - I1(y) K1(y)),   y = r / (2 a_D).
// Every caller (the theory curve, the fit's curves, the automatic fit) takes the disk from here.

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

// The slider values as shown to the user.
double diskScaleLengthKpc(double scrollBar5Position);
double diskSurfaceDensity(double scrollBar6Position); // kg/m^2
// The inverse: the slider position, between steps where need be, that shows this value. The galaxy lab
// fits the disk in kpc and kg/m^2 and builds it through these positions, so that its disk is this one.
double diskScaleLengthPosition(double scaleLengthKpc);
double diskDensityPosition(double surfaceDensity);

// The shape f(y) and its slope f'(y); both 0 for y <= 0. Far out (y > 500, where I0 leaves the double
// range) from the asymptotic series 1 / (4 y) + 9 / (32 y^3), good to about 1e-12 there.
struct DiskFactor {
    double Value = 0.0, Slope = 0.0;
};
DiskFactor diskFactor(double y);

// v^2 in (km/s)^2 with its change per step of each slider.
struct DiskSpeedSquared {
    double Value = 0.0;
    double PerScaleLengthStep = 0.0;
    double PerDensityStep = 0.0;
};

// The disk for positions of the two sliders, also between steps (the fit moves them continuously).
// The theory curve's samples are computed with a 64-bit significand (long double on x86-64) and rounded
// to double wherever a value is stored; the drawn pixels rest on exactly these operations.
class ExponentialDisk {
public:
    ExponentialDisk(double scrollBar5Position, double scrollBar6Position);

    double scaleLengthMetres() const { return scaleLength_; }

    // The theory curve's sample at a radius in metres: (m/s)^2, negative for a negative density.
    long double drawnSpeedSquared(double radiusMetres) const;

    // At a radius in kpc, exact to double rounding; negative for a negative density.
    double speedSquared(double radiusKpc) const;

    // The same with the slopes the fit needs, f taken from a table that stands in for the Bessel
    // functions over the diagram's radii (about 1e-8 of f).
    DiskSpeedSquared speedSquaredWithSlopes(double radiusKpc) const;

private:
    double scaleLength_;        // a_D in m
    double scaleLengthKpc_;     // a_D in kpc
    long double speedScale_;    // 4 pi G Sigma0 a_D in (m/s)^2
    double amplitude_;          // the same in (km/s)^2
    double perDensityStep_;     // its change per step of ScrollBar6, times f
    double perScaleLengthStep_; // the same per step of ScrollBar5, times f - y f'
};
