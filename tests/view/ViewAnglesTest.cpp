#include "ViewTestSupport.h"

#include "view/ViewAngles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// pi to about 105 bits, as the double nearest to it plus the double nearest to the rest: a yardstick
// finer than the extended precision the conversion works in.
const __float128 PiQuad =
    static_cast<__float128>(3.141592653589793) + static_cast<__float128>(1.2246467991473532e-16);

TEST(setViewAngles, EverySliderPositionGivesTheNearestDoubleToItsAngle) {
    ModelState& state = sharedModelState();
    for (int position = -180; position <= 180; ++position) {
        setViewAngles(state, position, position);
        const double exact = static_cast<double>(static_cast<__float128>(position) * PiQuad / 180);
        ASSERT_EQ(state.TiltAngle, exact) << "tilt slider at " << position;
        ASSERT_EQ(state.TurnAngle, -exact) << "turn slider at " << position;
    }
}

TEST(setViewAngles, SlidersSetTheirOwnAngle) {
    ModelState& state = sharedModelState();
    setViewAngles(state, 180, 0);
    EXPECT_EQ(state.TiltAngle, M_PI);
    EXPECT_EQ(state.TurnAngle, 0.0);
    setViewAngles(state, 0, 90);
    EXPECT_EQ(state.TiltAngle, 0.0);
    EXPECT_EQ(state.TurnAngle, -M_PI / 2);
}

} // namespace
