#pragma once

#include <optional>
#include <string_view>

// Modified Newtonian dynamics as a law applied to the visible matter's pull: the acceleration is
// g = nu(g_N / a0) g_N, with g_N = V_bar^2 / r the Newtonian pull of the visible matter alone. Where
// V_bar^2 <= 0 there is no inward Newtonian pull to transform, and g = g_N.

enum class Interpolation {
    Rar,      // nu(y) = 1 / (1 - exp(-sqrt y)): the radial acceleration relation's own function
    Simple,   // nu(y) = 1/2 + sqrt(1/4 + 1/y)
    Standard, // nu(y) = sqrt(1/2 + sqrt(1/4 + 1/y^2))
};

// "rar", "simple", "standard"; nullopt for another word.
std::optional<Interpolation> interpolationByKey(std::string_view key);

// nu(y) and its derivative, for y > 0.
double mondNu(double y, Interpolation f);
double mondNuSlope(double y, Interpolation f);

// The acceleration scale of the published fits, 1.2e-10 m/s^2.
inline constexpr double MondA0 = 1.2e-10;

// v^2 in (km/s)^2 at radius r (kpc) from V_bar^2 (km/s)^2 and a0 (m/s^2).
double mondSpeedSquared(double visibleSpeedSquared, double radiusKpc, double a0, Interpolation f);

// The same v^2 = nu(y) V_bar^2, y = V_bar^2 / (r a0), with its derivatives with respect to V_bar^2, r and
// a0 that a fit's Jacobian needs. Where the law does not apply (V_bar^2 <= 0 or r <= 0), v^2 = V_bar^2.
struct MondTransform {
    double SpeedSquared = 0.0;
    double PerVisible = 1.0; // d(v^2) / d(V_bar^2)
    double PerRadius = 0.0;  // (km/s)^2 per kpc
    double PerA0 = 0.0;      // (km/s)^2 per m/s^2
};
MondTransform mondTransform(double visibleSpeedSquared, double radiusKpc, double a0, Interpolation f);
