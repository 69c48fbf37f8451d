#include "ViewTestSupport.h"

#include "platform/VectorUnit.h"
#include "reference/SceneReference.h"
#include "reference/VectorUnits.h"
#include "view/Projection.h"
#include "view/RenderScene.h"
#include "view/Rotation.h"
#include "view/StarRotation.h"
#include "view/ViewAngles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Ties in the rotation need a zero or matching coordinate: with the tilt at 45 degrees a point with y = -z
// tilts to a depth of almost exactly 0, and a turn of 30 or 60 degrees then halves an integer. So the
// fixture holds every point near the x axis and near the z axis, a scatter over the whole range, and a few
// points far beyond the data, which the fast pass hands to the exact rotation.
void fillTieProneStars(ModelState& state) {
    int n = 0;
    const auto add = [&](int x, int y, int z) { state.ViewStars[n++] = GridPoint{x, y, z}; };
    for (int along = -181; along <= 181; ++along)
        for (int y = -3; y <= 3; ++y)
            for (int across = -3; across <= 3; ++across) {
                add(along, y, across);
                add(across, y, along);
            }
    unsigned seed = 12345;
    for (int i = 0; i < 4000; ++i) {
        seed = seed * 1103515245u + 12345u;
        add(int(seed >> 8) % 363 - 181, int(seed >> 4) % 7 - 3, int(seed >> 16) % 363 - 181);
    }
    add(100000, 5, -70000);
    add(-3, 2000000, 3);
    state.StarCount = n;
}

std::vector<std::pair<int, int>> anglesToCompare() {
    std::vector<std::pair<int, int>> angles;
    for (int tilt = -180; tilt <= 180; tilt += 30)
        for (int turn = -180; turn <= 180; turn += 30)
            angles.emplace_back(tilt, turn);
    for (int tilt : {-135, -45, 45, 135})
        for (int turn : {-150, -120, -60, -30, 30, 60, 120, 150})
            angles.emplace_back(tilt, turn);
    for (int degrees = -180; degrees <= 180; ++degrees) // every position of each slider once
        angles.emplace_back(degrees, 37 - degrees);
    return angles;
}

// The same rotation in plain double arithmetic, which the fast pass must not settle for.
GridPoint rotateInDoubles(const GridPoint& p, double tilt, double turn) {
    const double y1 = std::cos(tilt) * p.y - std::sin(tilt) * p.z;
    const double z1 = std::sin(tilt) * p.y + std::cos(tilt) * p.z;
    const double x2 = std::cos(turn) * p.x + std::sin(turn) * z1;
    const double z2 = std::cos(turn) * z1 - std::sin(turn) * p.x;
    return GridPoint{int(std::nearbyint(x2)), int(std::nearbyint(y1)), int(std::nearbyint(z2))};
}

TEST(RotateStars, FixtureHoldsTiesThatOnlyExtendedPrecisionDecides) {
    ModelState& state = sharedModelState();
    fillTieProneStars(state);
    setViewAngles(state, 45, 30);
    rotateStarsPointByPoint(state, state.TiltAngle, state.TurnAngle);
    int differing = 0;
    for (int i = 0; i < state.StarCount; ++i)
        differing +=
            !(rotateInDoubles(state.ViewStars[i], state.TiltAngle, state.TurnAngle) == state.RotatedStars[i]);
    EXPECT_GT(differing, 0) << "no star here would catch a rotation done in plain doubles";
}

TEST(RotateStars, FastPassGivesExactlyThePointByPointRotationAtEveryAngle) {
    ModelState& state = sharedModelState();
    fillTieProneStars(state);
    std::vector<GridPoint> expected(state.StarCount);
    for (const auto& [tilt, turn] : anglesToCompare()) {
        setViewAngles(state, tilt, turn);
        rotateStarsPointByPoint(state, state.TiltAngle, state.TurnAngle);
        std::copy_n(state.RotatedStars.begin(), state.StarCount, expected.begin());
        for (const VectorUnit unit : availableVectorUnits()) {
            const ForcedVectorUnit forced(unit);
            RotateStars(state, state.TiltAngle, state.TurnAngle);
            const auto rotated = state.RotatedStars.begin();
            const auto [differs, _] = std::mismatch(rotated, rotated + state.StarCount, expected.begin());
            if (differs != rotated + state.StarCount) {
                const GridPoint& star = state.ViewStars[differs - rotated];
                FAIL() << "vector unit " << vectorUnitName(unit) << ", tilt " << tilt << ", turn " << turn
                       << ", star (" << star.x << ", " << star.y << ", " << star.z << "): fast ("
                       << differs->x << ", " << differs->y << ", " << differs->z << ")";
            }
        }
    }
}

TEST(ComposeScene, FastSceneIsPixelIdenticalToThePointByPointScene) {
    ModelState& state = sharedModelState();
    setReferenceCube(state);
    state.CubeVisible = true;
    const std::pair<int, int> angles[] = {{20, 18}, {0, 0},     {45, 30},    {-135, -150},
                                          {90, 0},  {-37, 111}, {180, -180}, {45, -60}};
    std::vector<std::uint8_t> haloMarks;
    for (const VectorUnit unit : availableVectorUnits()) {
        const ForcedVectorUnit forced(unit);
        for (const auto fill : {&buildHandMadeGalaxy, &fillTieProneStars}) {
            fill(state);
            for (const auto& [tilt, turn] : angles) {
                SCOPED_TRACE(testing::Message()
                             << "vector unit " << vectorUnitName(unit) << ", " << state.StarCount
                             << " stars, tilt " << tilt << ", turn " << turn);
                Canvas fast(600, 601), reference(600, 601);
                composeScenePointByPoint(state, reference, tilt, turn);
                const std::vector<GridPoint> rotated(state.RotatedStars.begin(),
                                                     state.RotatedStars.begin() + state.StarCount);
                composeScene(state, fast, haloMarks, tilt, turn);
                EXPECT_TRUE(fast == reference);
                EXPECT_TRUE(std::equal(rotated.begin(), rotated.end(), state.RotatedStars.begin()));
            }
        }
    }
}

// The halo's pass marks each point's pixel in single precision: every point alone, at every angle, must
// land on the pixel the exact rotation and projection give. The tie-prone points (and the rotated ones
// whose projection halves an integer) and points at and beyond the bound of that pass test its margins.
TEST(MarkPoints, EachPointMarksTheExactPixelAtEveryAngle) {
    ModelState& state = sharedModelState();
    fillTieProneStars(state);
    std::vector<GridPoint> points(state.ViewStars.begin(), state.ViewStars.begin() + state.StarCount);
    for (const int edge : {511, 512, 513, 270})
        for (const GridPoint p : {GridPoint{edge, 0, 0}, GridPoint{0, -edge, 3}, GridPoint{7, 5, edge},
                                  GridPoint{-edge, edge, -edge}})
            points.push_back(p);
    constexpr int Width = 600, Height = 601, Spare = Width * Height;
    std::vector<std::uint8_t> marks(Spare + 1, 0);
    std::vector<std::pair<int, int>> angles = anglesToCompare();
    angles.resize(angles.size() - 361); // the slider sweep adds nothing for single points but time
    for (const VectorUnit unit : availableVectorUnits()) {
        const ForcedVectorUnit forced(unit);
        for (const auto& [tilt, turn] : angles) {
            setViewAngles(state, tilt, turn);
            const ViewRotation rotation = makeViewRotation(state.TiltAngle, state.TurnAngle);
            for (const GridPoint& p : points) {
                const PixelPoint pixel = ProjectPoint(rotatePoint(p, rotation));
                const bool inside = pixel.x >= 0 && pixel.y >= 0 && pixel.x < Width && pixel.y < Height;
                const int expected = inside ? pixel.y * Width + pixel.x : Spare;
                rotateAndMarkPointsFast(&p, 1, rotation, marks.data(), Width, Height);
                ASSERT_EQ(marks[expected], 1)
                    << "vector unit " << vectorUnitName(unit) << ", tilt " << tilt << ", turn " << turn
                    << ", point (" << p.x << ", " << p.y << ", " << p.z << ")";
                marks[expected] = 0;
            }
            ASSERT_EQ(std::count(marks.begin(), marks.end(), 1), 0) << "a mark off its point's pixel";
        }
    }
}

} // namespace
