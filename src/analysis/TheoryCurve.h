#pragma once

#include "platform/Canvas.h"
#include "view/DiagramGeometry.h"
#include "view/Surfaces.h"

#include <array>

// The analytic rotation curve of a thin disk whose surface density falls off exponentially,
//   v(r)^2 = 4 pi G * Sigma0 * a_D * y^2 * (I0(y) K0(y) - I1(y) K1(y)),   y = r / (2 a_D),
// drawn over the fitting diagram: one point every 80 pc, 12.5 px per kpc from column 31 and
// 2.2 px per km/s upward from row 420.
inline constexpr int TheoryCurvePointCount = 560;
inline constexpr PixelPoint TheoryCurveOrigin{FitDiagram::CurveZeroColumn, FitDiagram::ZeroRow};
using TheoryCurvePoints = std::array<PixelPoint, TheoryCurvePointCount>;
inline constexpr int TheoryCurveRadiusStepParsecs = 80;

// The radius of the curve's point `step` (1 .. TheoryCurvePointCount) in metres; the fit's curves
// sample the model at the same radii.
double theoryCurveRadiusMetres(int step);

// The points after the origin for the scale-length slider (ScrollBar5, 0 .. 500) and the density
// slider (ScrollBar6, -240 .. 600). A negative density would make every speed the root of a
// negative number: that throws InvalidFloatOperation.
TheoryCurvePoints computeTheoryCurve(int scrollBar5Position, int scrollBar6Position);

// Repaints PaintBox5 from Image5's picture (wiping the curve drawn before), then draws the curve
// in black, 2 pixels wide. For a negative density it throws after the repaint, before any line.
void DrawTheoryCurve(Surfaces& surfaces, int scrollBar5Position, int scrollBar6Position);
