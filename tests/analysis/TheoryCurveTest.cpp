/*
 * Checks the theory curve in two stages: the pixel points computed from two scroll bar positions,
 * and the line drawn through them over a picture. The points are held against fixed pixels, a
 * second calculation with an independently computed factor, and the known peak of an exponential
 * disk. The drawing tests share a fixture that fills Image5 with a pattern free of black, then
 * inspect PaintBox5 after DrawTheoryCurve.
 */
#include "analysis/TheoryCurve.h"
#include "model/ModelState.h"
#include "platform/InvalidFloatOperation.h"
#include "reference/ExponentialDiskFactor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

TEST(TheoryCurvePoints, StartValuesRiseToRow250AndEndAt591_342) {
    const TheoryCurvePoints points = computeTheoryCurve(200, 34);
    for (int i = 1; i <= TheoryCurvePointCount; ++i)
        ASSERT_EQ(points[i - 1].x, 31 + i) << "i = " << i;
    EXPECT_EQ(points.front(), (PixelPoint{32, 411}));
    EXPECT_EQ(points.back(), (PixelPoint{591, 342}));
    // Points lie 80 pc apart, so number 125 stands at 125 * 80 = 10000 pc.
    EXPECT_EQ(points[125 - 1].x, 156) << "10 kpc";

    std::vector<int> onTopRow;
    for (int i = 1; i <= TheoryCurvePointCount; ++i) {
        // Rows count downwards, so the smallest y is the highest speed and no point may rise above
        // row 250.
        EXPECT_GE(points[i - 1].y, 250) << "i = " << i;
        if (points[i - 1].y == 250)
            onTopRow.push_back(i);
    }
    ASSERT_FALSE(onTopRow.empty());
    EXPECT_EQ(onTopRow.front(), 84);
    EXPECT_EQ(onTopRow.back(), 106);
    // With 84 first and 106 last, 23 entries leave room for no gap: the flat top is one unbroken
    // run.
    EXPECT_EQ(onTopRow.size(), 106u - 84u + 1u);
}

// The density stands under the square root. The scale length stays positive even at scrollBar5 = 0
// (0.6 * 2200 = 1320 pc), so the sign comes from scrollBar6 alone.
TEST(TheoryCurvePoints, NegativeDensityIsAnInvalidOperation) {
    for (int scrollBar5 : {0, 200, 500})
        for (int scrollBar6 : {-1, -240})
            EXPECT_THROW(computeTheoryCurve(scrollBar5, scrollBar6), InvalidFloatOperation)
                << scrollBar5 << ", " << scrollBar6;
}

// The same curve recomputed in plain double arithmetic from the accurate factor instead of the
// difference of ALGLIB products.
PixelPoint accurateCurvePoint(int i, int scrollBar5, int scrollBar6, double factor) {
    const double aD = (scrollBar5 / 200.0 + 0.6) * 2200 * units::Parsec;
    const double sigma0 = scrollBar6 / 100.0;
    const double v = std::sqrt(8.386795748023312e-10 * sigma0 * aD * factor);
    // Row 420 is speed zero, and lrint rounds to the nearest pixel: v = 50000 gives 110 pixels,
    // hence row 310.
    return {31 + i, 420 - int(std::lrint(0.0022 * v))};
}

// The radius of point i divided by twice the scale length. At scrollBar5 = 200 the scale length is
// 1.6 * 2200 = 3520 pc, so point 125 gives 10000 / 7040 = 1.42.
double curveArgument(int i, int scrollBar5) {
    const double aD = (scrollBar5 / 200.0 + 0.6) * 2200 * units::Parsec;
    return i * 80 * units::Parsec / (2 * aD);
}

TEST(TheoryCurvePoints, AgreeOnEveryPixelWithTheAccurateFactor) {
    std::vector<int> scrollBar5Positions;
    for (int p = 0; p <= 500; p += 20)
        scrollBar5Positions.push_back(p);
    scrollBar5Positions.push_back(200);
    int compared = 0;
    for (int scrollBar5 : scrollBar5Positions) {
        // The factor depends on scrollBar5 and i but not on the density, so one set serves all the
        // scrollBar6 positions below.
        std::vector<double> factors(TheoryCurvePointCount);
        for (int i = 1; i <= TheoryCurvePointCount; ++i)
            factors[i - 1] = exponentialDiskCurveFactor(curveArgument(i, scrollBar5));
        std::vector<int> scrollBar6Positions{34};
        for (int p = 0; p <= 600; p += 24)
            scrollBar6Positions.push_back(p);
        for (int scrollBar6 : scrollBar6Positions) {
            const TheoryCurvePoints points = computeTheoryCurve(scrollBar5, scrollBar6);
            for (int i = 1; i <= TheoryCurvePointCount; ++i, ++compared)
                ASSERT_EQ(points[i - 1], accurateCurvePoint(i, scrollBar5, scrollBar6, factors[i - 1]))
                    << "ScrollBar5 " << scrollBar5 << ", ScrollBar6 " << scrollBar6 << ", i = " << i;
        }
    }
    // 27 by 27 positions with 560 points each make 408240 comparisons; the floor catches loops
    // that were cut short.
    EXPECT_GT(compared, 300000);
}

// The exponential disk's rotation curve peaks at y = 1.0750 (R = 2.15 a_D) with
// v_max = 0.43991 sqrt(4 pi G Sigma0 a_D), i.e. 0.8798 sqrt(pi G Sigma0 a_D) (Freeman 1970).
TEST(TheoryCurvePoints, PeakMatchesThePublishedMaximumOfAnExponentialDisk) {
    constexpr double PeakArgument = 1.0750, PeakShape = 0.43991;
    for (auto [scrollBar5, scrollBar6] : {std::pair{200, 34}, {0, 600}, {500, 600}, {350, 250}, {100, 120}}) {
        const TheoryCurvePoints points = computeTheoryCurve(scrollBar5, scrollBar6);
        const auto top = std::min_element(points.begin(), points.end(),
                                          [](PixelPoint a, PixelPoint b) { return a.y < b.y; });
        const double aD = (scrollBar5 / 200.0 + 0.6) * 2200 * units::Parsec;
        // For 200 and 34 this gives about 170.3 pixels, against the 170 between rows 420 and 250.
        const double peakPixels =
            0.0022 * PeakShape * std::sqrt(8.386795748023312e-10 * scrollBar6 / 100.0 * aD);
        // half a pixel of rounding, plus a little for sampling the flat top every 80 pc
        EXPECT_NEAR(420 - top->y, peakPixels, 0.6) << scrollBar5 << ", " << scrollBar6;
        // For 200 and 34: 1.0750 * 7040 / 80 = 94.6, so point 95. Rounding spreads the peak over
        // several points and min_element returns the first of them, so the rows are compared, not
        // the indices.
        const int peakIndex = int(std::lrint(PeakArgument * 2 * aD / (80 * units::Parsec)));
        EXPECT_EQ(points[peakIndex - 1].y, top->y)
            << scrollBar5 << ", " << scrollBar6 << ", peak i " << peakIndex;
    }
}

// Red stays within 200 to 249 and green within 100 to 199, so no picture pixel is black and black
// in the paint box can only come from the line.
void paintDiagramPicture(Canvas& picture) {
    for (int row = 0; row < picture.height(); ++row)
        for (int col = 0; col < picture.width(); ++col)
            picture.setPixel(col, row, Rgb{std::uint8_t(200 + col % 50), std::uint8_t(100 + row % 100), 30});
}

class TheoryCurveDrawing : public testing::Test {
protected:
    void SetUp() override { paintDiagramPicture(surfaces->Image5); }

    // Counts pixels of a third colour, such as a blended line edge or a spot where the picture was
    // not copied.
    int pixelsOtherThanPictureOrBlack() const {
        int count = 0;
        for (int row = 0; row < 450; ++row)
            for (int col = 0; col < 600; ++col) {
                const Rgb shown = surfaces->PaintBox5.pixel(col, row);
                count += shown != Colors::Black && shown != surfaces->Image5.pixel(col, row);
            }
        return count;
    }

    std::unique_ptr<Surfaces> surfaces = std::make_unique<Surfaces>();
};

TEST_F(TheoryCurveDrawing, DrawsABlackLineThroughEveryPointOverThePicture) {
    DrawTheoryCurve(*surfaces, 200, 34);
    const Canvas& box = surfaces->PaintBox5;
    // The line starts at zero speed in column 31, one column before the first computed point.
    EXPECT_EQ(box.pixel(31, 420), Colors::Black);
    const TheoryCurvePoints points = computeTheoryCurve(200, 34);
    for (int i = 1; i < TheoryCurvePointCount; ++i) // the last target pixel is left out by line-to
        EXPECT_EQ(box.pixel(points[i - 1].x, points[i - 1].y), Colors::Black) << "i = " << i;
    EXPECT_EQ(pixelsOtherThanPictureOrBlack(), 0);
    EXPECT_EQ(box.pixel(300, 100), surfaces->Image5.pixel(300, 100));
}

TEST_F(TheoryCurveDrawing, ZeroDensityIsAFlatLineAlongRow420) {
    DrawTheoryCurve(*surfaces, 200, 0);
    const Canvas& box = surfaces->PaintBox5;
    for (int col = 31; col < 591; ++col)
        EXPECT_EQ(box.pixel(col, 420), Colors::Black) << "column " << col;
    // the 2-pixel pen may reach one pixel beside the walk, no further
    for (int row = 0; row < 450; ++row)
        for (int col = 0; col < 600; ++col)
            if (box.pixel(col, row) == Colors::Black) {
                EXPECT_LE(std::abs(row - 420), 1) << col << ", " << row;
                EXPECT_GE(col, 30);
                EXPECT_LE(col, 591);
            }
}

TEST_F(TheoryCurveDrawing, ARedrawWipesTheCurveBefore) {
    DrawTheoryCurve(*surfaces, 200, 34);
    DrawTheoryCurve(*surfaces, 200, 0);
    // Column 115 is point 84, the first on the top row of the earlier curve, and (32, 411) is its
    // first point. The flat line stays near row 420, so both must show the picture again.
    EXPECT_EQ(surfaces->PaintBox5.pixel(115, 250), surfaces->Image5.pixel(115, 250));
    EXPECT_EQ(surfaces->PaintBox5.pixel(32, 411), surfaces->Image5.pixel(32, 411));
}

TEST_F(TheoryCurveDrawing, NegativeDensityLeavesOnlyThePictureAndZeroDrawsAgain) {
    // Puts a line on the box first, so the comparison after the throw also proves that the old
    // line was wiped.
    DrawTheoryCurve(*surfaces, 200, 0);
    EXPECT_THROW(DrawTheoryCurve(*surfaces, 200, -1), InvalidFloatOperation);
    EXPECT_TRUE(surfaces->PaintBox5 == surfaces->Image5) << "the refresh happens, no line follows";
    // A valid density must still draw after the throw, so the failure may leave nothing behind
    // that blocks the next call.
    DrawTheoryCurve(*surfaces, 200, 0);
    EXPECT_EQ(surfaces->PaintBox5.pixel(300, 420), Colors::Black);
}

} // namespace
