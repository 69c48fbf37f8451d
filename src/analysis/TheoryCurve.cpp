/*
 * Samples the disk's analytic rotation curve at equally spaced radii, turns each radius and speed
 * into a pixel of the fitting diagram, and joins the pixels with straight lines. The sampling
 * touches no surface; the drawing restores the background picture, moves the pen to the origin and
 * then strokes through the points in order of radius.
 */
#include "analysis/TheoryCurve.h"

#include "analysis/ExponentialDisk.h"
#include "model/Units.h"
#include "platform/InvalidFloatOperation.h"
#include "view/DiagramGeometry.h"

#include <cmath>

double theoryCurveRadiusMetres(int step) {
    return static_cast<double>((step * TheoryCurveRadiusStepParsecs) * units::ParsecLong);
}

TheoryCurvePoints computeTheoryCurve(int scrollBar5Position, int scrollBar6Position) {
    const ExponentialDisk disk(scrollBar5Position, scrollBar6Position);
    TheoryCurvePoints points;
    for (int i = 1; i <= TheoryCurvePointCount; ++i) {
        const double r = theoryCurveRadiusMetres(i);
        const long double radicand = disk.drawnSpeedSquared(r);
        // The negated test also catches NaN, which a plain check for less than zero would let
        // through to the root.
        if (!(radicand >= 0.0L))
            throw InvalidFloatOperation();
        const double v = static_cast<double>(std::sqrt(radicand)); // m/s
        points[i - 1] = {FitDiagram::curveColumn(r), FitDiagram::curveRow(v)};
    }
    return points;
}

void DrawTheoryCurve(Surfaces& surfaces, int scrollBar5Position, int scrollBar6Position) {
    Canvas& canvas = surfaces.PaintBox5;
    canvas.draw(0, 0, surfaces.Image5);
    canvas.setPenColor(Colors::Black);
    canvas.setPenWidth(2);
    canvas.moveTo(TheoryCurveOrigin.x, TheoryCurveOrigin.y);
    const TheoryCurvePoints points = computeTheoryCurve(scrollBar5Position, scrollBar6Position);
    for (const PixelPoint& point : points)
        canvas.lineTo(point.x, point.y);
}
