#pragma once

#include "analysis/MilkyWayData.h"

#include <functional>
#include <optional>

// The tangent-point method: looking along galactic longitude l from inside the solar circle, the gas
// moving fastest along the line of sight lies where the line passes closest to the centre, R = R0 |sin l|,
// and there the whole rotation points along the line of sight, so the terminal velocity V_t gives the
// circular speed
//   Θ(R) = |V_t| + Θ0 |sin l|,
// with l counted so that the first quadrant (0° < l < 90°) gives V_t > 0 and the fourth (270° < l < 360°)
// V_t < 0. R0 is the Sun's distance from the centre, Θ0 its circular speed.
struct TangentPoint {
    double RadiusKpc = 0.0;
    double SpeedKms = 0.0;
    double ErrorKms = 0.0; // the terminal velocity's error
};

// nullopt outside the method's reach: l in the second or third quadrant (the line of sight has no tangent
// point inside the solar circle), or a velocity of the wrong sign for its quadrant.
std::optional<TangentPoint> tangentPoint(const TerminalVelocity& measured, double r0Kpc, double theta0Kms);

// The terminal velocity a rotation curve Θ(R) shows at l, for an observer at R0 moving at Θ0 (gas on
// circular orbits, the line of sight's largest velocity at its tangent point): the inverse of tangentPoint.
// nullopt where tangentPoint has none.
std::optional<double> terminalVelocityOf(double longitudeDeg, double r0Kpc, double theta0Kms,
                                         const std::function<double(double)>& curveKms);
