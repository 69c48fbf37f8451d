#include "analysis/DensityPlot.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

namespace {

struct PlotCase {
    int scrollBar3;
    int scrollBar4;
    PixelPoint start;
    std::vector<PixelPoint> pointsOnCurve; // some of the 161 points
};

void PrintTo(const PlotCase& c, std::ostream* os) {
    *os << "ScrollBar3 " << c.scrollBar3 << ", ScrollBar4 " << c.scrollBar4;
}

class DensityCurvePoints : public testing::TestWithParam<PlotCase> {};

TEST_P(DensityCurvePoints, StartAndPointsFollowTheSliders) {
    const PlotCase& c = GetParam();
    auto state = std::make_unique<ModelState>();
    state->ScaleLength = c.scrollBar4 / 100.0;
    auto surfaces = std::make_unique<Surfaces>();
    PrepareDensityPlot(*state, *surfaces, c.scrollBar3);

    const DensityCurve curve = computeDensityCurve(state->DensityPlotHeight, state->ScaleLength);
    EXPECT_EQ(curve.Start, c.start);
    for (const PixelPoint& expected : c.pointsOnCurve) {
        const int i = (expected.x - 24) / 15;
        EXPECT_EQ(curve.Points[i], expected) << "point i = " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sliders, DensityCurvePoints,
    testing::Values(
        // the start positions: H = 119.34, a = 2.68
        PlotCase{117, 268, {24, 49}, {{24, 49}, {39, 105}, {54, 143}, {69, 170}, {84, 188}, {99, 200}}},
        // 228 - 76.5 = 151.5: the half goes to the even row
        PlotCase{50, 268, {24, 152}, {{24, 152}}}, PlotCase{149, 268, {24, 0}, {{24, 0}}},
        // 228 - 229.5 = -1.5 rounds to -2, above the box
        PlotCase{150, 268, {24, -2}, {{24, -2}}},
        // the steepest fall-off, a = 1: 1 kpc out the curve is e^(-1) * 61.2 = 22.51 above the axis
        PlotCase{40, 100, {24, 167}, {{24, 167}, {39, 205}}}));

TEST(DensityCurve, StartValuesReachTheAxisRowAtColumn264AndStayThere) {
    const DensityCurve curve = computeDensityCurve(117 * 1.02, 2.68);
    int firstOnAxis = -1;
    for (int i = 0; i < DensityCurvePointCount; ++i) {
        const PixelPoint p = curve.Points[i];
        EXPECT_EQ(p.x, 24 + 15 * i);
        if (firstOnAxis < 0 && p.y == 228)
            firstOnAxis = p.x;
        if (firstOnAxis >= 0) {
            EXPECT_EQ(p.y, 228) << "column " << p.x;
        }
    }
    EXPECT_EQ(firstOnAxis, 264);
}

TEST(DensityCurve, ZeroDensityIsFlatOnTheAxisRow) {
    const DensityCurve curve = computeDensityCurve(0.0, 2.68);
    for (const PixelPoint& p : curve.Points)
        EXPECT_EQ(p.y, 228) << "column " << p.x;
}

// A picture under the box with a pattern, so that any pixel the plot did not draw can be traced to it.
void paintAxesPicture(Canvas& x) {
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col)
            x.setPixel(col, row, Rgb{std::uint8_t(col % 200), std::uint8_t(row % 200), 77});
}

int redPixelsInColumn(const Canvas& canvas, int column) {
    int count = 0;
    for (int row = 0; row < canvas.height(); ++row)
        count += canvas.pixel(column, row) == Colors::Red;
    return count;
}

TEST(DensityPlotCanvas, DrawsARedTwoPixelCurveOverThePicture) {
    auto state = std::make_unique<ModelState>();
    state->ScaleLength = 2.68;
    auto surfaces = std::make_unique<Surfaces>();
    paintAxesPicture(surfaces->x);
    PrepareDensityPlot(*state, *surfaces, 117);
    const Canvas& box = surfaces->PaintBox2;

    const DensityCurve curve = computeDensityCurve(state->DensityPlotHeight, state->ScaleLength);
    for (int i = 0; i <= 19; ++i) // the points inside the box
        EXPECT_EQ(box.pixel(curve.Points[i].x, curve.Points[i].y), Colors::Red) << "point i = " << i;
    // Where the curve runs flat along row 228 a column holds exactly the pen's two pixels.
    for (int column : {270, 300, 323}) {
        EXPECT_EQ(redPixelsInColumn(box, column), 2) << "column " << column;
        EXPECT_EQ(box.pixel(column, 228), Colors::Red) << "column " << column;
    }
    // Everything that is not curve is the picture beneath.
    int pictureMismatches = 0;
    for (int row = 0; row < box.height(); ++row)
        for (int col = 0; col < box.width(); ++col)
            pictureMismatches +=
                box.pixel(col, row) != Colors::Red && box.pixel(col, row) != surfaces->x.pixel(col, row);
    EXPECT_EQ(pictureMismatches, 0);
    EXPECT_EQ(box.pixel(200, 40), surfaces->x.pixel(200, 40));
}

TEST(DensityPlotCanvas, ARefreshWipesTheOldCurveAndTheCurveAboveTheBoxIsClipped) {
    auto state = std::make_unique<ModelState>();
    state->ScaleLength = 2.68;
    auto surfaces = std::make_unique<Surfaces>();
    paintAxesPicture(surfaces->x);
    PrepareDensityPlot(*state, *surfaces, 117);
    PrepareDensityPlot(*state, *surfaces, 180);
    const Canvas& box = surfaces->PaintBox2;

    EXPECT_EQ(box.pixel(24, 49), surfaces->x.pixel(24, 49)) << "the curve for 117 must be gone";
    // H = 183.6 starts 47 rows above the box; the curve comes down through row 0 right of column 24.
    int firstRedOnTopRow = -1;
    for (int col = 0; col < box.width() && firstRedOnTopRow < 0; ++col)
        if (box.pixel(col, 0) == Colors::Red)
            firstRedOnTopRow = col;
    EXPECT_GT(firstRedOnTopRow, 24);
    EXPECT_LT(firstRedOnTopRow, 39);
    EXPECT_EQ(redPixelsInColumn(box, 24), 0);
}

TEST(DensityPlotCanvas, PaintUsesThePenItFinds) {
    auto state = std::make_unique<ModelState>();
    state->ScaleLength = 2.68;
    auto surfaces = std::make_unique<Surfaces>();
    PrepareDensityPlot(*state, *surfaces, 0);
    surfaces->PaintBox2.setPenColor(Colors::Blue);
    surfaces->PaintBox2.setPenWidth(1);
    refreshPaintBox2(*state, *surfaces);

    EXPECT_EQ(surfaces->PaintBox2.pixel(100, 228), Colors::Blue);
    EXPECT_EQ(redPixelsInColumn(surfaces->PaintBox2, 100), 0);
}

} // namespace
