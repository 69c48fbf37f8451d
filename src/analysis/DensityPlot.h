#pragma once

#include "model/ModelState.h"
#include "platform/Canvas.h"
#include "view/Surfaces.h"

#include <array>

// The density curve rho(r) = rho0 * exp(-r / a) drawn over the axes picture x: 15 pixels per
// kiloparsec from column 24, heights upward from row 228, 1.5 * DensityPlotHeight pixels at the centre.
inline constexpr int DensityCurvePointCount = 161; // one point per kiloparsec, 0 .. 160 kpc

struct DensityCurve {
    PixelPoint Start;
    std::array<PixelPoint, DensityCurvePointCount> Points;
};

DensityCurve computeDensityCurve(double densityPlotHeight, double scaleLength);

// Paint handler of PaintBox2: draws the curve with whatever pen PaintBox2 holds.
void PaintBox2Paint(const ModelState& state, Surfaces& surfaces);

// Lays down the picture x beneath PaintBox2, then runs its paint handler.
void refreshPaintBox2(const ModelState& state, Surfaces& surfaces);

// Sets PaintBox2's pen, stores the height for the density slider position and repaints at once.
void PrepareDensityPlot(ModelState& state, Surfaces& surfaces, int scrollBar3Position);
