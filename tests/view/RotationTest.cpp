/*
 * Follows a point from the slider positions to its pixel. setViewAngles stores the two angles in
 * the model state, the rotation turns grid points by them into whole-number coordinates, and
 * ProjectPoint maps those to the picture with a perspective divide. The tables hold the expected
 * values after the rotation and after the projection, so a failure tells which stage went wrong.
 * The tests share one model state and set the angles, stars or corners they depend on themselves.
 */
#include "ViewTestSupport.h"

#include "platform/InvalidFloatOperation.h"
#include "view/Projection.h"
#include "view/Rotation.h"
#include "view/ViewAngles.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>

// Googletest finds these printers by argument-dependent lookup, so they stand in the namespace of
// the point types; inside the unnamed namespace below they would not be found and failures would
// print raw bytes.
void PrintTo(const GridPoint& p, std::ostream* os) {
    *os << "(" << p.x << ", " << p.y << ", " << p.z << ")";
}
void PrintTo(const PixelPoint& p, std::ostream* os) {
    *os << "(" << p.x << ", " << p.y << ")";
}

namespace {

struct CornerCase {
    GridPoint rotated;
    PixelPoint pixel;
};

// The slider positions are in degrees, tilt first, then turn. The corners follow the order of
// setReferenceCube, since index k is compared with RotatedCube[k].
struct CubeView {
    const char* name;
    int scrollBar1, scrollBar2;
    std::array<CornerCase, 8> corners;
};

// The turn slider's sign is flipped, so position 18 is a turn of -18 degrees. First corner traced:
// -99 * 1500 / (1500 - 274) is -121.1, giving column 179, and -107 * 1500 / 1226 is -130.9, giving
// row 169.
const CubeView CubeViews[] = {
    {"start position, tilt 20 turn -18",
     20,
     18,
     {{{{-99, -107, -274}, {179, 169}},
       {{-137, 230, -157}, {147, 557}},
       {{204, 230, -46}, {510, 537}},
       {{242, -107, -163}, {572, 180}},
       {{138, -230, 158}, {425, 92}},
       {{100, 108, 275}, {385, 391}},
       {{-242, 108, 164}, {82, 397}},
       {{-204, -230, 47}, {102, 77}}}}},
    // Unrotated: the near face projects larger than the far face, as two nested squares.
    {"both sliders at 0",
     0,
     0,
     {{{{-179, -179, -179}, {97, 97}},
       {{-179, 180, -179}, {97, 504}},
       {{180, 180, -179}, {504, 504}},
       {{180, -179, -179}, {504, 97}},
       {{180, -179, 180}, {461, 140}},
       {{180, 180, 180}, {461, 461}},
       {{-179, 180, 180}, {140, 461}},
       {{-179, -179, 180}, {140, 140}}}}},
};

TEST(RotateCube, CornersRotateAndProjectAsTabulated) {
    ModelState& state = sharedModelState();
    resetToEmptyGalaxy(state);
    for (const CubeView& view : CubeViews) {
        SCOPED_TRACE(view.name);
        setViewAngles(state, view.scrollBar1, view.scrollBar2);
        RotateCube(state, state.TiltAngle, state.TurnAngle);
        for (int k = 0; k < 8; ++k) {
            SCOPED_TRACE(testing::Message() << "corner " << k + 1);
            EXPECT_EQ(state.RotatedCube[k], view.corners[k].rotated);
            // Projects the corner just computed, not the tabulated one, so a wrong rotation can
            // fail both checks.
            EXPECT_EQ(ProjectPoint(state.RotatedCube[k]), view.corners[k].pixel);
        }
    }
}

TEST(RotateCube, CornerCanProjectOutsideThePicture) {
    ModelState& state = sharedModelState();
    resetToEmptyGalaxy(state);
    setViewAngles(state, 45, -30);
    RotateCube(state, state.TiltAngle, state.TurnAngle);
    EXPECT_EQ(state.RotatedCube[0], (GridPoint{-282, 0, -130}));
    // The result is not clamped to the picture: -282 * 1500 / 1370 is -308.8, which lands at
    // column -9. Whoever draws the point has to cope with that.
    EXPECT_EQ(ProjectPoint(state.RotatedCube[0]), (PixelPoint{-9, 300}));
}

struct DirectionCase {
    const char* meaning;
    int scrollBar1, scrollBar2;
    GridPoint rotated;
    PixelPoint pixel;
};

// Where the far point (0, 0, 150) of the disk goes tells which way each slider turns the view.
TEST(RotatePoint, SlidersTurnTheViewTheWayTheUserExpects) {
    // Rows count downwards, so a negative y is higher up. For tilt 20, y is -150 * sin 20 = -51
    // and z is 150 * cos 20 = 141; then -51 * 1500 / 1641 is -46.6, giving row 253.
    const DirectionCase cases[] = {
        {"a positive tilt lifts the far half of the disk", 20, 0, {0, -51, 141}, {300, 253}},
        {"tilt 90 shows the disk face-on", 90, 0, {0, -150, 0}, {300, 150}},
        {"the turn slider to the right swings the far half left", 0, 30, {-75, 0, 130}, {231, 300}},
        {"unrotated the point keeps its place", 0, 0, {0, 0, 150}, {300, 300}},
    };
    ModelState& state = sharedModelState();
    for (const DirectionCase& c : cases) {
        SCOPED_TRACE(c.meaning);
        setViewAngles(state, c.scrollBar1, c.scrollBar2);
        const GridPoint rotated =
            rotatePoint({0, 0, 150}, makeViewRotation(state.TiltAngle, state.TurnAngle));
        EXPECT_EQ(rotated, c.rotated);
        EXPECT_EQ(ProjectPoint(rotated), c.pixel);
    }
}

TEST(RotatePoint, TiltIsAppliedBeforeTurn) {
    // Tilting (0, 0, 150) by 90 degrees first brings it onto the turn axis, where the turn leaves it alone;
    // turning first would have swung it off the axis.
    ModelState& state = sharedModelState();
    setViewAngles(state, 90, 30);
    // In the other order the turn would give (-75, 0, 130) and the tilt would then bring that to
    // (-75, -130, 0).
    EXPECT_EQ(rotatePoint({0, 0, 150}, makeViewRotation(state.TiltAngle, state.TurnAngle)),
              (GridPoint{0, -150, 0}));
}

TEST(RotateStars, WithNoStarsWritesNothingButTheCubeIsStillRotated) {
    ModelState& state = sharedModelState();
    resetToEmptyGalaxy(state);
    // A marker that the star (100, 0, 0) cannot rotate to at these angles, so any write to the
    // first slot shows.
    const GridPoint untouched{7, 8, 9};
    state.ViewStars[0] = {100, 0, 0};
    state.RotatedStars[0] = untouched;
    // A negative count must be treated like zero.
    for (int count : {0, -1}) {
        state.StarCount = count;
        setViewAngles(state, 20, 18);
        RotateStars(state, state.TiltAngle, state.TurnAngle);
        RotateCube(state, state.TiltAngle, state.TurnAngle);
        EXPECT_EQ(state.RotatedStars[0], untouched) << "StarCount " << count;
        EXPECT_EQ(state.RotatedCube[0], CubeViews[0].corners[0].rotated) << "StarCount " << count;
    }
}

TEST(RotateStars, EdgeOnDiskStaysInTheMiddleRows) {
    // Unrotated the angles are exactly 0: every star keeps its coordinates, so the view copy's y of -3 .. 3
    // lands in rows 297 .. 303.
    ModelState& state = sharedModelState();
    // Needs no reset first: the builder sets StarCount back to 0 itself, and the cube plays no
    // part here.
    buildHandMadeGalaxy(state);
    setViewAngles(state, 0, 0);
    EXPECT_EQ(state.TiltAngle, 0.0);
    EXPECT_EQ(state.TurnAngle, 0.0);
    RotateStars(state, state.TiltAngle, state.TurnAngle);
    for (int i = 0; i < state.StarCount; ++i) {
        ASSERT_EQ(state.RotatedStars[i], state.ViewStars[i]) << "star " << i + 1;
        // The perspective cannot push a star out of these rows: at the nearest z of -180, a y of 3
        // becomes 3 * 1500 / 1320 = 3.4, which rounds to 3.
        const int row = ProjectPoint(state.RotatedStars[i]).y;
        ASSERT_TRUE(row >= 297 && row <= 303) << "star " << i + 1 << " in row " << row;
    }
}

struct ProjectionCase {
    const char* meaning;
    GridPoint point;
    PixelPoint pixel;
};

TEST(ProjectPoint, RoundsTheExactQuotientTiesToEven) {
    // Depth 180 gives ties, as 14 * 1500 / 1680 is exactly 12.5 and 42 * 1500 / 1680 is 37.5.
    // Depths 1499 and 1501 lie just either side of one half: 1500 / 2999 and 1500 / 3001.
    const ProjectionCase cases[] = {
        {"12.5 rounds down to even", {14, 0, 180}, {312, 300}},
        {"37.5 rounds up to even", {42, 0, 180}, {338, 300}},
        {"-12.5 rounds to even", {-14, 0, 180}, {288, 300}},
        {"rows round the same way", {0, 14, 180}, {300, 312}},
        {"the picture plane maps one to one", {100, -50, 0}, {400, 250}},
        {"points in front of the plane move outward", {100, 100, -300}, {425, 425}},
        {"just above one half rounds up", {1, 0, 1499}, {301, 300}},
        {"just below one half rounds down", {1, 0, 1501}, {300, 300}},
        {"just beyond minus one half rounds down", {-1, 0, 1499}, {299, 300}},
    };
    for (const ProjectionCase& c : cases)
        EXPECT_EQ(ProjectPoint(c.point), c.pixel) << c.meaning;
}

TEST(ProjectPoint, PointAtTheEyesDepthIsAnInvalidOperation) {
    // At z = -1500 the divisor 1500 + z is 0, and with x and y also 0 the quotient is 0 / 0, an
    // invalid operation rather than a division by zero.
    EXPECT_THROW(ProjectPoint({0, 0, -1500}), InvalidFloatOperation);
}

} // namespace
