#pragma once

#include "analysis/ObservedCurve.h"
#include "analysis/RotationCurveSum.h"
#include "analysis/RotationModel.h"
#include "platform/Canvas.h"
#include "view/Surfaces.h"

#include <vector>

// Observed galaxies and the dark halo in the fitting diagram: the observed speeds as points with error
// bars, and the model curve with its visible and halo parts. With no galaxy shown and the halo off the
// window draws the theory curve alone (DrawTheoryCurve) instead; this is used only while one is on.

namespace FitColors {
// Distinct from the red marks of the model's own measurements and from the black curve.
inline constexpr Rgb ObservedPoints{0, 110, 190};
inline constexpr Rgb VisiblePart{230, 140, 0};
inline constexpr Rgb HaloPart{130, 60, 180};
} // namespace FitColors

// Observed points: a filled square of 5 x 5 pixels centred on the point, on an error bar of 1 pixel
// from speed - error to speed + error with caps 5 pixels wide.
inline constexpr int ObservedPointHalfSize = 2;
inline constexpr int ErrorBarCapHalfWidth = 2;

// The model curve in diagram pixels, each polyline starting at the origin of the curve's scale.
// Total is sqrt(v_vis^2 + v_h^2) with the halo on and v_vis alone with it off; Visible and Halo are
// filled only with the halo on. With the model disk as the visible part the points are those of the
// theory curve (560 steps of 80 pc) computed with its arithmetic, so that a halo of density 0 leaves
// every pixel of it in place; a negative disk density throws InvalidFloatOperation, as there. With the
// galaxy's V_bar the curve runs from the centre (every part of the speed is 0 there) through steps of
// 80 pc to the outermost data radius and no further: V_bar is known only out to there.
struct FitCurves {
    std::vector<PixelPoint> Total, Visible, Halo;
};
FitCurves computeFitCurves(const FitCurveSettings& settings);
// The same for any sum (RotationCurveSum::of gives the settings' one); galaxy is the curve whose V_bar is
// the visible part when the sum has no model disk (it must then have visible matter and points).
FitCurves computeFitCurves(const RotationCurveSum& sum, const ObservedCurve* galaxy);

// Draws the curve's observed points onto the canvas and returns how many lie outside it (they are
// clipped; the window names their number). Leaves the canvas' pen and brush as it found them.
int drawObservedPoints(Canvas& paintBox5, const ObservedCurve& curve);

// How many of the curve's points lie above the diagram's speed range (among those outside it).
int pointsAboveDiagram(const ObservedCurve& curve);

// Repaints PaintBox5 from Image5's picture (wiping what was drawn before), draws the shown galaxy's
// points, then the curve: the thin visible and halo parts and the black total, 2 pixels wide. Returns
// the number of observed points outside the diagram. For a negative disk density with the model disk
// as the visible part, throws InvalidFloatOperation after the points, before any line of the curve.
int drawFitCurves(Surfaces& surfaces, const FitCurveSettings& settings);
// The same for any sum and the galaxy shown, or none (see computeFitCurves).
int drawFitCurves(Surfaces& surfaces, const RotationCurveSum& sum, const ObservedCurve* galaxy);
