#pragma once

// The fit panel's disk and halo as closed formulas of slider positions (also between steps), in (km/s)^2
// at a radius in kpc: what made-up data and the fit's checks are computed from.

// The exponential disk,
//   v^2 = 4 pi G Sigma0 a_D y^2 (I0(y) K0(y) - I1(y) K1(y)),   y = r / (2 a_D),
// 0 at the centre; negative for a negative density (the caller decides what that means).
double diskSpeedSquared(double radiusKpc, double scrollBar5Position, double scrollBar6Position);

// The pseudo-isothermal halo of the fit's two halo sliders.
double haloSpeedSquaredAt(double radiusKpc, double densityPosition, double coreRadiusPosition);
