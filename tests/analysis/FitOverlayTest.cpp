#include "analysis/FitOverlay.h"
#include "analysis/BundledGalaxies.h"
#include "analysis/RotationCurveFile.h"
#include "analysis/RotationCurveSum.h"
#include "analysis/RotationModel.h"
#include "analysis/SparcCatalogue.h"
#include "analysis/TheoryCurve.h"
#include "platform/InvalidFloatOperation.h"
#include "view/DiagramGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

using Pixels = std::set<std::pair<int, int>>;

Pixels pixelsOf(const Canvas& canvas, Rgb color) {
    Pixels pixels;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.pixel(x, y) == color)
                pixels.insert({x, y});
    return pixels;
}

class FitOverlay : public testing::Test {
protected:
    // A grey picture stands in for Image5, so that the black and coloured pixels are the drawing's own.
    std::unique_ptr<Surfaces> surfaces = [] {
        auto s = std::make_unique<Surfaces>();
        s->Image5.fill(Rgb{200, 200, 200});
        return s;
    }();
    ObservedCurve ownData = readRotationCurve("5 60 4\n10 100 10\n20 120 0\n", "eigene");
};

// With no galaxy and a halo of density 0 (no slider reaches it; the sum takes any halo) the total is the
// theory curve, pixel for pixel.
TEST_F(FitOverlay, HaloOfDensityZeroLeavesTheTheoryCurveInPlace) {
    for (const auto& [scrollBar5, scrollBar6] :
         std::vector<std::pair<int, int>>{{200, 34}, {0, 600}, {500, 1}, {321, 0}, {77, 245}}) {
        SCOPED_TRACE(testing::Message() << scrollBar5 << ", " << scrollBar6);
        const RotationCurveSum sum(ExponentialDisk(scrollBar5, scrollBar6), HaloParameters{0.0, 3.0});
        const TheoryCurvePoints theory = computeTheoryCurve(scrollBar5, scrollBar6);
        const FitCurves curves = computeFitCurves(sum, nullptr);
        ASSERT_EQ(curves.Total.size(), theory.size());
        EXPECT_TRUE(std::equal(theory.begin(), theory.end(), curves.Total.begin()));
        EXPECT_TRUE(std::equal(theory.begin(), theory.end(), curves.Visible.begin()));

        Surfaces& s = *surfaces;
        DrawTheoryCurve(s, scrollBar5, scrollBar6);
        const Pixels black = pixelsOf(s.PaintBox5, Colors::Black);
        drawFitCurves(s, sum, nullptr);
        EXPECT_EQ(pixelsOf(s.PaintBox5, Colors::Black), black);
        // Own data without visible-matter columns and the halo off: the model disk alone, the same curve.
        const FitSliders sliders{scrollBar5, scrollBar6, FitHaloSliders::DensityStart,
                                 FitHaloSliders::CoreRadiusStart};
        const FitCurveSettings settings{sliders, false, &ownData};
        EXPECT_TRUE(std::equal(theory.begin(), theory.end(), computeFitCurves(settings).Total.begin()));
    }
}

// The same over the sliders' ranges, points only: the model-disk sampling keeps the theory curve's
// arithmetic step for step.
TEST(FitCurvePoints, HaloOfDensityZeroGivesTheTheoryCurveAcrossTheSliderRanges) {
    for (int scrollBar5 = DiskSliders::ScaleLengthMin; scrollBar5 <= DiskSliders::ScaleLengthMax;
         scrollBar5 += 50)
        for (int scrollBar6 : {0, 1, 34, 117, 333, DiskSliders::DensityMax}) {
            const RotationCurveSum sum(ExponentialDisk(scrollBar5, scrollBar6), HaloParameters{0.0, 0.5});
            const TheoryCurvePoints theory = computeTheoryCurve(scrollBar5, scrollBar6);
            const FitCurves curves = computeFitCurves(sum, nullptr);
            ASSERT_EQ(curves.Total.size(), theory.size());
            EXPECT_TRUE(std::equal(theory.begin(), theory.end(), curves.Total.begin()))
                << scrollBar5 << ", " << scrollBar6;
        }
}

TEST_F(FitOverlay, NegativeDiskDensityThrowsAfterThePointsBeforeAnyCurveLine) {
    Surfaces& s = *surfaces;
    s.PaintBox5.fill(Colors::Black); // a curve from before, to be wiped
    FitCurveSettings settings{
        {200, -1, FitHaloSliders::DensityStart, FitHaloSliders::CoreRadiusStart}, true, &ownData};
    EXPECT_THROW(drawFitCurves(s, settings), InvalidFloatOperation);
    EXPECT_TRUE(pixelsOf(s.PaintBox5, Colors::Black).empty());
    EXPECT_TRUE(pixelsOf(s.PaintBox5, FitColors::HaloPart).empty());
    EXPECT_FALSE(pixelsOf(s.PaintBox5, FitColors::ObservedPoints).empty());
    // With a galaxy's own visible matter the disk sliders are not part of the model: no error.
    const ObservedCurve ngc3198 = bundledGalaxy(6);
    settings.Galaxy = &ngc3198;
    EXPECT_NO_THROW(drawFitCurves(s, settings));
}

// A point at 10 kpc, 100 +- 10 km/s: the square on the 5 x 5 pixels around (155, 200), the bar on
// column 155 from row 178 (110 km/s) to row 222 (90 km/s), caps from column 153 to 157.
TEST_F(FitOverlay, ObservedPointsLandOnTheMarksScale) {
    const ObservedCurve curve = readRotationCurve("10 100 10\n20 50 0\n", "x");
    Canvas canvas(FitDiagram::Width, FitDiagram::Height);
    canvas.setPenColor(Colors::Red);
    canvas.setPenWidth(3);
    canvas.setBrushColor(Colors::Yellow);
    EXPECT_EQ(drawObservedPoints(canvas, curve), 0);

    Pixels expected;
    for (int x = 153; x <= 157; ++x)
        for (int y = 198; y <= 202; ++y)
            expected.insert({x, y});
    for (int y = 178; y <= 222; ++y)
        expected.insert({155, y});
    for (int x = 153; x <= 157; ++x)
        expected.insert({x, 178}), expected.insert({x, 222});
    // 20 kpc, 50 km/s without an error: a square only, around (280, 310).
    for (int x = 278; x <= 282; ++x)
        for (int y = 308; y <= 312; ++y)
            expected.insert({x, y});
    EXPECT_EQ(pixelsOf(canvas, FitColors::ObservedPoints), expected);
    EXPECT_EQ(pixelsOf(canvas, Colors::White).size(), std::size_t(600 * 450) - expected.size());
    EXPECT_EQ(canvas.penColor(), Colors::Red);
    EXPECT_EQ(canvas.penWidth(), 3);
    EXPECT_EQ(canvas.brushColor(), Colors::Yellow);
}

TEST_F(FitOverlay, PointsBeyondTheDiagramAreClippedAndCounted) {
    const ObservedCurve curve =
        readRotationCurve("10 100 5\n50 100 5\n10 250 0\n1e12 1e12 1e12\n45 150 0\n", "x");
    Canvas canvas(FitDiagram::Width, FitDiagram::Height);
    EXPECT_EQ(drawObservedPoints(canvas, curve), 3);
    EXPECT_EQ(canvas.pixel(155, 200), FitColors::ObservedPoints);
    EXPECT_EQ(canvas.pixel(592, 90), FitColors::ObservedPoints) << "45 kpc, 150 km/s is still inside";
}

// With V_bar the curve runs from the origin to the outermost data radius; with the halo on the total is
// above both parts, and at the outermost point every part takes the data's values.
TEST_F(FitOverlay, GalaxyVisibleMatterCurveEndsAtTheOutermostPoint) {
    const ObservedCurve curve = bundledGalaxy(6); // NGC 3198, out to 44.1 kpc
    const ObservedPoint& last = curve.Points.back();
    FitCurveSettings settings{
        {200, 34, 170, 27}, true, &curve}; // a halo of 0.0501 solar masses per pc^3, 2.7 kpc
    const FitCurves curves = computeFitCurves(settings);
    ASSERT_FALSE(curves.Total.empty());
    ASSERT_EQ(curves.Visible.size(), curves.Total.size());
    ASSERT_EQ(curves.Halo.size(), curves.Total.size());
    const int lastColumn = FitDiagram::curveColumn(last.RadiusKpc * units::Kiloparsec);
    EXPECT_EQ(curves.Total.back().x, lastColumn);
    EXPECT_EQ(curves.Total.front().x, FitDiagram::CurveZeroColumn + 1);
    const double visible = std::sqrt(last.VisibleSpeedSquared);
    EXPECT_EQ(curves.Visible.back().y, FitDiagram::curveRow(visible * 1000));
    const double halo = std::sqrt(haloSpeedSquared(last.RadiusKpc, haloParametersAt(170, 27)));
    EXPECT_EQ(curves.Total.back().y, FitDiagram::curveRow(std::sqrt(visible * visible + halo * halo) * 1000));
    for (std::size_t i = 0; i < curves.Total.size(); ++i) {
        EXPECT_LE(curves.Total[i].y, curves.Visible[i].y) << i;
        EXPECT_LE(curves.Total[i].y, curves.Halo[i].y) << i;
    }
    settings.HaloOn = false;
    const FitCurves visibleOnly = computeFitCurves(settings);
    EXPECT_TRUE(visibleOnly.Visible.empty() && visibleOnly.Halo.empty());
    EXPECT_EQ(visibleOnly.Total.back(), curves.Visible.back());

    Surfaces& s = *surfaces;
    settings.HaloOn = true;
    EXPECT_EQ(drawFitCurves(s, settings), 0);
    EXPECT_FALSE(pixelsOf(s.PaintBox5, FitColors::VisiblePart).empty());
    EXPECT_FALSE(pixelsOf(s.PaintBox5, FitColors::HaloPart).empty());
    const Pixels black = pixelsOf(s.PaintBox5, Colors::Black);
    ASSERT_FALSE(black.empty());
    EXPECT_LE(black.rbegin()->first, lastColumn + 1) << "nothing drawn beyond the data";
}

// The outermost point takes V_bar at its own radius: for some radii (PGC 51017's 3.63 kpc among them)
// the radius turned into metres and back comes out a hair beyond it, where V_bar is no longer known.
TEST(FitCurvePoints, EveryCatalogueGalaxyEndsOnItsOutermostVisibleSpeed) {
    for (const SparcEntry& entry : sparcCatalogue()) {
        const ObservedCurve& curve = entry.Curve;
        const FitCurveSettings settings{FitSliders{}, true, &curve};
        ASSERT_TRUE(usesObservedVisibleMatter(settings)) << curve.Name;
        const auto outermost = std::max_element(
            curve.Points.begin(), curve.Points.end(),
            [](const ObservedPoint& a, const ObservedPoint& b) { return a.RadiusKpc < b.RadiusKpc; });
        const FitCurves curves = computeFitCurves(settings);
        ASSERT_FALSE(curves.Visible.empty()) << curve.Name;
        const double visible = std::sqrt(std::max(outermost->VisibleSpeedSquared, 0.0));
        EXPECT_EQ(curves.Visible.back().y, FitDiagram::curveRow(visible * 1000)) << curve.Name;
    }
}

TEST(VisibleMatterProfile, InterpolatesLinearlyFromTheCentreToTheOutermostPointAndNotBeyond) {
    ObservedCurve curve;
    curve.HasVisibleMatter = true;
    curve.Points = {{4, 0, 0, 900}, {2, 0, 0, 400}, {6, 0, 0, -100}}; // out of order on purpose
    const VisibleMatterProfile profile(curve);
    EXPECT_EQ(profile.outermostRadiusKpc(), 6.0);
    const std::vector<std::pair<double, double>> table{{0, 0},   {1, 200}, {2, 400}, {3, 650},
                                                       {4, 900}, {5, 400}, {6, -100}};
    for (const auto& [radius, expected] : table) {
        ASSERT_TRUE(profile.speedSquaredAt(radius).has_value()) << radius;
        EXPECT_DOUBLE_EQ(*profile.speedSquaredAt(radius), expected) << radius;
    }
    EXPECT_FALSE(profile.speedSquaredAt(6.001).has_value());
    EXPECT_FALSE(profile.speedSquaredAt(-1).has_value());
}

} // namespace
