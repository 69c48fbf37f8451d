/*
 * Samples a paraboloid on a square grid, checks the extracted segments against the exact circle,
 * then tries two inputs that must yield no segments.
 */
#include "analysis/ContourLines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

TEST(ContourLines, ACircleOfTheLevelClosesAroundTheMinimum) {
    // x^2 + y^2 on a fine grid: the level 2.3 is a circle of radius sqrt(2.3).
    std::vector<double> x, y, values;
    for (int k = 0; k <= 80; ++k)
        x.push_back(-3.0 + 6.0 * k / 80.0);
    y = x;
    for (double b : y)
        for (double a : x)
            values.push_back(a * a + b * b);
    const std::vector<ContourSegment> segments = contourSegments(x, y, values, 2.3);
    ASSERT_GT(segments.size(), 50u);
    double length = 0.0;
    for (const ContourSegment& s : segments) {
        EXPECT_NEAR(std::hypot(s.X1, s.Y1), std::sqrt(2.3), 0.01);
        EXPECT_NEAR(std::hypot(s.X2, s.Y2), std::sqrt(2.3), 0.01);
        length += std::hypot(s.X2 - s.X1, s.Y2 - s.Y1);
    }
    // The radius checks alone would accept an arc that is missing or drawn twice; the summed
    // length, about 9.529 for the full circle, would not.
    EXPECT_NEAR(length, 2.0 * std::numbers::pi * std::sqrt(2.3), 0.02);
    EXPECT_TRUE(contourSegments(x, y, values, 100.0).empty()); // above every value: no line
    // A single y value spans no grid cell that a line could cross.
    EXPECT_TRUE(contourSegments(x, {0.0}, {1.0}, 0.5).empty());
}
