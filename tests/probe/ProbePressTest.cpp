#include "probe/ProbePress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

struct PressCase {
    int X, Y;
    int gridX, gridZ; // the pressed point in grid units: rightward and upward from the centre
};

TEST(ProbePress, TurnsThePressedPixelIntoTheProbePositionInMetres) {
    const PressCase cases[] = {
        {301, 300, 1, 0},  {300, 299, 0, 1},      {299, 301, -1, -1}, {420, 250, 120, 50},
        {0, 0, -300, 300}, {599, 600, 299, -300}, {300, 300, 0, 0},
    };
    auto state = std::make_unique<ModelState>();
    for (const PressCase& c : cases) {
        setProbeRadius(*state, c.X, c.Y);
        setProbePosition(*state, c.X, c.Y);
        const double radius =
            std::sqrt(double(c.gridX * c.gridX + c.gridZ * c.gridZ)) * units::GridUnitMeters;
        EXPECT_DOUBLE_EQ(state->ProbeX, c.gridX * units::GridUnitMeters) << c.X << ", " << c.Y;
        EXPECT_DOUBLE_EQ(state->ProbeY, c.gridZ * units::GridUnitMeters) << c.X << ", " << c.Y;
        EXPECT_DOUBLE_EQ(state->ProbeRadius, radius) << c.X << ", " << c.Y;
    }
}

TEST(ProbePress, OnePixelRightOfTheCentreIsOneGridUnitAlongX) {
    auto state = std::make_unique<ModelState>();
    setProbeRadius(*state, 301, 300);
    setProbePosition(*state, 301, 300);
    EXPECT_DOUBLE_EQ(state->ProbeX, 3.425925925925926e18);
    EXPECT_EQ(state->ProbeRadius, state->ProbeX);
    EXPECT_EQ(state->ProbeY, 0.0);
}

TEST(ProbePress, MarkerIsABlueRingJustAboveAndLeftOfThePressedPixel) {
    Canvas map(40, 40, Colors::Black);
    map.setBrushColor(Colors::Black);
    drawProbeMarker(map, 20, 20);

    EXPECT_EQ(map.penColor(), Colors::Blue);
    EXPECT_EQ(map.penWidth(), 3);
    EXPECT_EQ(map.pixel(20, 20), Colors::Blue);
    // The box (18, 18)-(22, 22) leaves out its right column and bottom row, so the ring is centred
    // between pixels 19 and 20 in both directions: pixel 19 - k mirrors pixel 20 + k. The pen may
    // reach one pixel beyond the box.
    int marked = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool blue = map.pixel(x, y) == Colors::Blue;
            marked += blue;
            if (blue) {
                EXPECT_EQ(map.pixel(39 - x, y), Colors::Blue) << x << ", " << y;
                EXPECT_EQ(map.pixel(x, 39 - y), Colors::Blue) << x << ", " << y;
                EXPECT_LE(std::abs(2 * x - 39), 5) << x << ", " << y;
                EXPECT_LE(std::abs(2 * y - 39), 5) << x << ", " << y;
            }
        }
    EXPECT_GE(marked, 12);
}

} // namespace
