#pragma once

// A dark halo shaped as a pseudo-isothermal sphere, rho(r) = rho_h / (1 + (r / r_c)^2): its circular
// speed and its enclosed mass. The fit panel lays its curve over measured speeds; the model can fill it
// with particles. Densities are in solar masses per cubic parsec, radii in kiloparsecs, as rotation-curve
// papers quote them.

struct HaloParameters {
    double CentralDensity = 0.0; // rho_h, solar masses per pc^3
    double CoreRadius = 0.0;     // r_c, kpc
};

// The two halo sliders: integer positions, one step 0.001 solar masses per pc^3 and 0.1 kpc. The ranges
// hold the best fits of every bundled galaxy (about 0.004 to 0.12 and 1.5 to 6.5 kpc) with room to spare,
// and keep the densest particle halo near two million particles.
namespace HaloSliders {
inline constexpr int DensityMin = 1;   // 0.001 solar masses per pc^3
inline constexpr int DensityMax = 150; // 0.150
inline constexpr int DensityStart = 40;
inline constexpr int CoreRadiusMin = 5;  // 0.5 kpc
inline constexpr int CoreRadiusMax = 70; // 7.0 kpc
inline constexpr int CoreRadiusStart = 30;
inline constexpr double DensityPerStep = 0.001;  // solar masses per pc^3
inline constexpr double CoreRadiusPerStep = 0.1; // kpc

HaloParameters parameters(int densityPosition, int coreRadiusPosition);
} // namespace HaloSliders

// One solar mass per cubic parsec in kg/m^3 (the model's sun of 2e30 kg and parsec of 3.08577e16 m).
double kilogramsPerCubicMetre(double solarMassesPerCubicParsec);

// The squared circular speed in (km/s)^2 at a radius in kpc:
//   v_h^2 = 4 pi G rho_h r_c^2 (1 - (r_c / r) arctan(r / r_c)).
// It is 0 at the centre and tends to 4 pi G rho_h r_c^2 far out. Requires r >= 0 and r_c > 0.
double haloSpeedSquared(double radiusKpc, const HaloParameters& halo);

// 1 - arctan(x) / x, accurate also for small x where the two terms nearly cancel.
double haloShape(double x);

// v^2 as haloSpeedSquared gives it, with its derivatives with respect to the halo's parameters: v^2 is
// linear in rho_h, so d(v^2)/d(ln rho_h) = v^2; PerCoreRadius is d(v^2)/d(r_c) in (km/s)^2 per kpc.
struct HaloSpeedSquared {
    double Value = 0.0;
    double PerLogDensity = 0.0;
    double PerCoreRadius = 0.0;
};

// The halo's curve for fixed parameters, its constant factor worked out once for many radii.
class HaloCurve {
public:
    explicit HaloCurve(const HaloParameters& halo);
    double speedSquared(double radiusKpc) const; // as haloSpeedSquared
    HaloSpeedSquared speedSquaredWithSlopes(double radiusKpc) const;

private:
    double coreRadius_; // kpc
    double asymptote_;  // 4 pi G rho_h r_c^2 in (m/s)^2
};

// The mass inside a radius (kpc), in solar masses: 4 pi rho_h r_c^3 (x - arctan x) with x = r / r_c.
double haloEnclosedMass(double radiusKpc, const HaloParameters& halo);
