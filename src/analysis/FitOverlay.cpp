/*
 * Draws the observed points and the model curves over the fit diagram. drawFitCurves restores the
 * background, draws the points, and then strokes the polylines that computeFitCurves derives from
 * a RotationCurveSum. The sum chooses the path: with a model disk the curve follows the theory
 * curve's radii, otherwise it follows the galaxy's visible matter as far as the data reach. Both
 * paths pass through addPoint, which turns each radius and its squared speeds into pixels.
 */
#include "analysis/FitOverlay.h"

#include "analysis/TheoryCurve.h"
#include "model/Units.h"
#include "platform/InvalidFloatOperation.h"
#include "view/DiagramGeometry.h"

#include <algorithm>
#include <cmath>

namespace {
double radiusKpc(double radiusMetres) {
    return static_cast<double>(radiusMetres / units::KiloparsecLong);
}

// A negative sum is drawn as speed 0, because its root would be NaN and have no row.
int rowOf(long double speedSquared) {
    return FitDiagram::curveRow(static_cast<double>(std::sqrt(std::max(speedSquared, 0.0L))));
}

// A point of the curves: its column from the radius in metres, the parts from the sum in the drawing's
// (m/s)^2.
void addPoint(FitCurves& curves, const RotationCurveSum& sum, double radiusMetres, const CurvePoint& point) {
    // The test below is negated so that a NaN visible part throws too. Without a model disk a
    // negative part is let through, and rowOf places it at speed 0.
    const DrawnTerms parts = sum.drawnTerms(radiusMetres, point);
    // With the model disk, a negative density has no speed: the root of a negative number, as in the
    // theory curve.
    if (sum.hasModelDisk() && !(parts.Visible >= 0.0L))
        throw InvalidFloatOperation();
    const int column = FitDiagram::curveColumn(radiusMetres);
    curves.Total.push_back({column, rowOf(parts.Visible + parts.Halo)});
    // With the halo off these two lists stay empty, and drawPolyline skips them.
    if (sum.hasHalo()) {
        curves.Visible.push_back({column, rowOf(parts.Visible)});
        curves.Halo.push_back({column, rowOf(parts.Halo)});
    }
}

FitCurves modelDiskCurves(const RotationCurveSum& sum) {
    FitCurves curves;
    curves.Total.reserve(TheoryCurvePointCount);
    for (int step = 1; step <= TheoryCurvePointCount; ++step) {
        const double r = theoryCurveRadiusMetres(step);
        addPoint(curves, sum, r, {radiusKpc(r), 0.0});
    }
    return curves;
}

FitCurves observedVisibleCurves(const RotationCurveSum& sum, const ObservedCurve& galaxy) {
    const VisibleMatterProfile visible(galaxy);
    const double outermost = visible.outermostRadiusKpc();
    FitCurves curves;
    // Takes the radius in both units: metres for the drawing, kpc for the lookup. Where V_bar^2 is
    // not known it counts as 0.
    const auto add = [&](double radiusMetres, double kpc) {
        addPoint(curves, sum, radiusMetres, {kpc, visible.speedSquaredAt(kpc).value_or(0.0)});
    };
    // Stops short of the outermost radius, which is added once after the loop. Data out to 1 kpc
    // give 12 steps, up to 0.96 kpc, and then the point at 1 kpc. For data beyond the last step,
    // at 44.8 kpc, one straight segment covers the rest.
    for (int step = 1; step <= TheoryCurvePointCount; ++step) {
        const double r = theoryCurveRadiusMetres(step);
        if (radiusKpc(r) >= outermost)
            break;
        add(r, radiusKpc(r));
    }
    // The outermost point is looked up at its own radius: the radius in metres, turned back into kpc,
    // can come out a hair beyond it, where V_bar is no longer known.
    add(static_cast<double>(outermost * units::KiloparsecLong), outermost);
    return curves;
}

void drawPolyline(Canvas& canvas, const std::vector<PixelPoint>& points, Rgb color, int width) {
    if (points.empty())
        return;
    canvas.setPenColor(color);
    canvas.setPenWidth(width);
    // The samples begin at step 1, so the origin has to be supplied here.
    canvas.moveTo(TheoryCurveOrigin.x, TheoryCurveOrigin.y);
    for (const PixelPoint& point : points)
        canvas.lineTo(point.x, point.y);
}
} // namespace

FitCurves computeFitCurves(const FitCurveSettings& settings) {
    return computeFitCurves(RotationCurveSum::of(settings), settings.Galaxy);
}

FitCurves computeFitCurves(const RotationCurveSum& sum, const ObservedCurve* galaxy) {
    // galaxy is dereferenced only without a model disk; with one it may be null.
    return sum.hasModelDisk() ? modelDiskCurves(sum) : observedVisibleCurves(sum, *galaxy);
}

int drawObservedPoints(Canvas& paintBox5, const ObservedCurve& curve) {
    const Rgb pen = paintBox5.penColor(), brush = paintBox5.brushColor();
    const int penWidth = paintBox5.penWidth();
    paintBox5.setPenColor(FitColors::ObservedPoints);
    paintBox5.setBrushColor(FitColors::ObservedPoints);
    paintBox5.setPenWidth(1);
    int outside = 0;
    for (const ObservedPoint& point : curve.Points) {
        const int c = FitDiagram::pointColumnKpc(point.RadiusKpc);
        const int d = FitDiagram::pointRow(point.Speed);
        // The centre alone decides. A point outside is still drawn, since its error bar may reach
        // into the picture.
        if (!paintBox5.contains(c, d))
            ++outside;
        if (point.Error > 0) {
            // Rows grow downward, so speed plus error is the upper end. At 2.2 pixels per km/s an
            // error of 10 km/s reaches 22 rows each way.
            const int top = FitDiagram::pointRow(point.Speed + point.Error);
            const int bottom = FitDiagram::pointRow(point.Speed - point.Error);
            // Line-to leaves out its target: one pixel further, so both ends are drawn.
            paintBox5.moveTo(c, top);
            paintBox5.lineTo(c, bottom + 1);
            for (int row : {top, bottom}) {
                paintBox5.moveTo(c - ErrorBarCapHalfWidth, row);
                paintBox5.lineTo(c + ErrorBarCapHalfWidth + 1, row);
            }
        }
        // Drawn after the bar so that the square covers its middle.
        paintBox5.rectangle(c - ObservedPointHalfSize, d - ObservedPointHalfSize,
                            c + ObservedPointHalfSize + 1, d + ObservedPointHalfSize + 1);
    }
    paintBox5.setPenColor(pen);
    paintBox5.setBrushColor(brush);
    paintBox5.setPenWidth(penWidth);
    return outside;
}

// Speed 0 lies at row 420, so a negative row means a speed above roughly 191 km/s.
int pointsAboveDiagram(const ObservedCurve& curve) {
    return static_cast<int>(
        std::count_if(curve.Points.begin(), curve.Points.end(),
                      [](const ObservedPoint& p) { return FitDiagram::pointRow(p.Speed) < 0; }));
}

int drawFitCurves(Surfaces& surfaces, const FitCurveSettings& settings) {
    return drawFitCurves(surfaces, RotationCurveSum::of(settings), settings.Galaxy);
}

int drawFitCurves(Surfaces& surfaces, const RotationCurveSum& sum, const ObservedCurve* galaxy) {
    Canvas& canvas = surfaces.PaintBox5;
    canvas.draw(0, 0, surfaces.Image5);
    const int outside = galaxy ? drawObservedPoints(canvas, *galaxy) : 0;
    const FitCurves curves = computeFitCurves(sum, galaxy);
    // The total comes last and stays on top where the curves meet.
    drawPolyline(canvas, curves.Visible, FitColors::VisiblePart, 1);
    drawPolyline(canvas, curves.Halo, FitColors::HaloPart, 1);
    drawPolyline(canvas, curves.Total, Colors::Black, 2);
    return outside;
}
