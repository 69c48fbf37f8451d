/*
 * Converts a slider position into a stored plot height, and that height with the scale length into
 * pixel points joined by lines. The curve is computed afresh from the model state at each paint,
 * so the state must hold its scale length before a repaint.
 */
#include "analysis/DensityPlot.h"

#include "view/DiagramGeometry.h"

#include <cmath>

namespace {
// The plot's arithmetic runs with a 64-bit significand (long double on x86-64); only the stored
// height is a double. Pixels round half to even, the default rounding mode.
int densityRow(long double heightAboveAxis) {
    // Rows grow downwards, so a height is subtracted from the axis row.
    return roundToPixel(DensityPlotGeometry::ZeroRow - heightAboveAxis);
}
} // namespace

DensityCurve computeDensityCurve(double densityPlotHeight, double scaleLength) {
    const long double centreHeight = DensityPlotGeometry::PixelsPerHeight * densityPlotHeight;
    DensityCurve curve;
    curve.Start = {DensityPlotGeometry::ZeroColumn, densityRow(centreHeight)};
    for (int i = 0; i < DensityCurvePointCount; ++i) {
        // With height 100 and scale length 5, point 5 lies 150 / e, about 55.2 pixels, above the
        // axis: row 173, column 99.
        const long double falloff = std::exp(-static_cast<long double>(i) / scaleLength);
        curve.Points[i] = {DensityPlotGeometry::PixelsPerKpc * i + DensityPlotGeometry::ZeroColumn,
                           densityRow(falloff * centreHeight)};
    }
    return curve;
}

void PaintBox2Paint(const ModelState& state, Surfaces& surfaces) {
    const DensityCurve curve = computeDensityCurve(state.DensityPlotHeight, state.ScaleLength);
    Canvas& canvas = surfaces.PaintBox2;
    canvas.moveTo(curve.Start.x, curve.Start.y);
    for (const PixelPoint& point : curve.Points)
        canvas.lineTo(point.x, point.y);
}

void refreshPaintBox2(const ModelState& state, Surfaces& surfaces) {
    // The picture has to go first, or it would be painted over the new curve.
    surfaces.PaintBox2.draw(0, 0, surfaces.x);
    PaintBox2Paint(state, surfaces);
}

void PrepareDensityPlot(ModelState& state, Surfaces& surfaces, int scrollBar3Position) {
    surfaces.PaintBox2.setPenWidth(2);
    surfaces.PaintBox2.setPenColor(Colors::Red);
    // The product is rounded to double once, here; position 100 stores 102.
    state.DensityPlotHeight = static_cast<double>(scrollBar3Position * 1.02L);
    refreshPaintBox2(state, surfaces);
}
