#include "analysis/FitOverlay.h"

#include "analysis/ExponentialDisk.h"
#include "analysis/RotationModel.h"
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

// (m/s)^2 of the halo at a radius in metres; 0 with the halo off.
long double haloSquaredAt(double radiusMetres, const FitCurveSettings& settings) {
    if (!settings.HaloOn)
        return 0.0L;
    return static_cast<long double>(haloSpeedSquared(radiusKpc(radiusMetres), settings.Halo)) *
           units::KmPerSSquared;
}

int rowOf(long double speedSquared) {
    return FitDiagram::curveRow(static_cast<double>(std::sqrt(std::max(speedSquared, 0.0L))));
}

void addPoint(FitCurves& curves, double radiusMetres, long double visibleSquared, long double haloSquared,
              bool haloOn) {
    const int column = FitDiagram::curveColumn(radiusMetres);
    curves.Total.push_back({column, rowOf(visibleSquared + haloSquared)});
    if (haloOn) {
        curves.Visible.push_back({column, rowOf(visibleSquared)});
        curves.Halo.push_back({column, rowOf(haloSquared)});
    }
}

FitCurves modelDiskCurves(const FitCurveSettings& settings) {
    const ExponentialDisk disk(settings.ScrollBar5, settings.ScrollBar6);
    FitCurves curves;
    curves.Total.reserve(TheoryCurvePointCount);
    for (int step = 1; step <= TheoryCurvePointCount; ++step) {
        const double r = theoryCurveRadiusMetres(step);
        const long double diskSquared = disk.drawnSpeedSquared(r);
        // A negative density has no speed: the root of a negative number, as in the theory curve.
        if (!(diskSquared >= 0.0L))
            throw InvalidFloatOperation();
        addPoint(curves, r, diskSquared, haloSquaredAt(r, settings), settings.HaloOn);
    }
    return curves;
}

FitCurves observedVisibleCurves(const FitCurveSettings& settings) {
    const VisibleMatterProfile visible(*settings.Galaxy);
    const double outermost = visible.outermostRadiusKpc();
    FitCurves curves;
    const auto add = [&](double r) {
        const long double visibleSquared =
            static_cast<long double>(visible.speedSquaredAt(radiusKpc(r)).value_or(0.0)) *
            units::KmPerSSquared;
        addPoint(curves, r, visibleSquared, haloSquaredAt(r, settings), settings.HaloOn);
    };
    for (int step = 1; step <= TheoryCurvePointCount; ++step) {
        const double r = theoryCurveRadiusMetres(step);
        if (radiusKpc(r) >= outermost)
            break;
        add(r);
    }
    add(static_cast<double>(outermost * units::KiloparsecLong));
    return curves;
}

void drawPolyline(Canvas& canvas, const std::vector<PixelPoint>& points, Rgb color, int width) {
    if (points.empty())
        return;
    canvas.setPenColor(color);
    canvas.setPenWidth(width);
    canvas.moveTo(TheoryCurveOrigin.x, TheoryCurveOrigin.y);
    for (const PixelPoint& point : points)
        canvas.lineTo(point.x, point.y);
}
} // namespace

bool usesObservedVisibleMatter(const FitCurveSettings& settings) {
    return settings.Galaxy != nullptr && settings.Galaxy->HasVisibleMatter &&
           !settings.Galaxy->Points.empty();
}

FitCurves computeFitCurves(const FitCurveSettings& settings) {
    return usesObservedVisibleMatter(settings) ? observedVisibleCurves(settings) : modelDiskCurves(settings);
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
        if (!paintBox5.contains(c, d))
            ++outside;
        if (point.Error > 0) {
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
        paintBox5.rectangle(c - ObservedPointHalfSize, d - ObservedPointHalfSize,
                            c + ObservedPointHalfSize + 1, d + ObservedPointHalfSize + 1);
    }
    paintBox5.setPenColor(pen);
    paintBox5.setBrushColor(brush);
    paintBox5.setPenWidth(penWidth);
    return outside;
}

int pointsAboveDiagram(const ObservedCurve& curve) {
    return static_cast<int>(
        std::count_if(curve.Points.begin(), curve.Points.end(),
                      [](const ObservedPoint& p) { return FitDiagram::pointRow(p.Speed) < 0; }));
}

int drawFitCurves(Surfaces& surfaces, const FitCurveSettings& settings) {
    Canvas& canvas = surfaces.PaintBox5;
    canvas.draw(0, 0, surfaces.Image5);
    const int outside = settings.Galaxy ? drawObservedPoints(canvas, *settings.Galaxy) : 0;
    const FitCurves curves = computeFitCurves(settings);
    drawPolyline(canvas, curves.Visible, FitColors::VisiblePart, 1);
    drawPolyline(canvas, curves.Halo, FitColors::HaloPart, 1);
    drawPolyline(canvas, curves.Total, Colors::Black, 2);
    return outside;
}
