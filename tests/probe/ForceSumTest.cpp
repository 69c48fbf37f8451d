#include "ProbeTestSupport.h"

#include "platform/VectorUnit.h"
#include "probe/ForceSum.h"
#include "reference/ForceSumInOrder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

double probeMetres(int gridUnits) {
    return gridUnits * units::GridUnitMeters;
}

// Each case runs the fast sum with one vector unit in force.
class ForceSumByVectorUnit : public testing::TestWithParam<VectorUnit> {
protected:
    void SetUp() override {
        if (!vectorUnitAvailable(GetParam()))
            GTEST_SKIP() << "this processor lacks the vector unit";
        forced_.emplace(GetParam());
    }
    void TearDown() override { forced_.reset(); }
    PlaneForce sum(std::span<const GridPoint> stars, double probeX, double probeY) const {
        return sumStarForces(stars, probeX, probeY);
    }

private:
    std::optional<ForcedVectorUnit> forced_;
};

std::string unitName(const testing::TestParamInfo<VectorUnit>& info) {
    return vectorUnitName(info.param);
}

INSTANTIATE_TEST_SUITE_P(AllUnits, ForceSumByVectorUnit,
                         testing::Values(VectorUnit::Scalar, VectorUnit::Avx2, VectorUnit::Avx512), unitName);

TEST_P(ForceSumByVectorUnit, MatchesTheInOrderLoopBitForBitOnTheLargestGalaxy) {
    const ModelState& galaxy = LargestGalaxy();
    ASSERT_GT(galaxy.StarCount, 250000);
    int point = 0;
    // Presses over the whole map, the centre included; each uses a slightly shorter star list so that
    // the last block and the last vector step end at many different places.
    for (int X = 0; X < 600; X += 50)
        for (int Y = 0; Y <= 600; Y += 50) {
            const auto stars = std::span<const GridPoint>(galaxy.Stars).first(galaxy.StarCount - point % 13);
            ++point;
            const double probeX = probeMetres(X - 300), probeY = probeMetres(300 - Y);
            const PlaneForce expected = sumStarForcesInOrder(stars, probeX, probeY);
            const PlaneForce actual = sum(stars, probeX, probeY);
            ASSERT_EQ(BitsOf(actual.Fx), BitsOf(expected.Fx)) << "press at " << X << ", " << Y;
            ASSERT_EQ(BitsOf(actual.Fz), BitsOf(expected.Fz)) << "press at " << X << ", " << Y;
        }
}

TEST_P(ForceSumByVectorUnit, MatchesTheInOrderLoopForEveryShortList) {
    // Stars at the probe itself (d = 0), inside and just outside the excluded sphere, near and far,
    // so every vector lane sees left-out stars as well as counted ones.
    const std::vector<GridPoint> list = {
        {7, 0, -3},     {7, 0, -3},   {3, 2, -2}, {11, 0, -3},    {-120, 1, 44}, {7, -2, 1},  {8, 1, -3},
        {60, 2, 90},    {-3, -1, -3}, {7, 0, 1},  {200, 0, -200}, {6, 1, -4},    {9, 2, 0},   {7, 0, -7},
        {-269, 2, 270}, {30, -2, -3}, {7, 1, -3}, {12, 0, -3},    {5, -2, -5},   {100, 0, 0}, {7, 2, -3}};
    const double probeX = probeMetres(7), probeY = probeMetres(-3);
    for (std::size_t count = 0; count <= list.size(); ++count) {
        const auto stars = std::span<const GridPoint>(list).first(count);
        const PlaneForce expected = sumStarForcesInOrder(stars, probeX, probeY);
        const PlaneForce actual = sum(stars, probeX, probeY);
        EXPECT_EQ(BitsOf(actual.Fx), BitsOf(expected.Fx)) << count << " stars";
        EXPECT_EQ(BitsOf(actual.Fz), BitsOf(expected.Fz)) << count << " stars";
    }
}

struct ExclusionCase {
    GridPoint offset; // star minus probe, grid units
    bool counts;
};

TEST_P(ForceSumByVectorUnit, LeavesOutStarsWithinFourGridUnits) {
    // n = squared grid distance. 15 is no sum of three squares, so 14 is the farthest left-out star.
    const ExclusionCase cases[] = {
        {{0, 0, 0}, false},   // n = 0, the probe's own cell
        {{0, 2, 0}, false},   // n = 4, two layers off the probe's column
        {{0, -2, 0}, false},  // n = 4
        {{3, 2, 1}, false},   // n = 14
        {{-1, -2, 3}, false}, // n = 14
        {{2, 2, -2}, false},  // n = 12
        {{4, 0, 0}, true},    // n = 16: 1.37037e19 m, just beyond 444 pc
        {{0, 0, -4}, true},   // n = 16
        {{0, 2, 4}, true},    // n = 20
        {{3, 2, -2}, true},   // n = 17
        {{-4, 1, 0}, true},   // n = 17
    };
    const GridPoint probe{-41, 0, 17};
    for (const ExclusionCase& c : cases)
        // The star under test takes each lane of a block of stars that all sit on the probe.
        for (int lane = 0; lane < 16; ++lane) {
            std::vector<GridPoint> stars(16, probe);
            stars[lane] = {probe.x + c.offset.x, c.offset.y, probe.z + c.offset.z};
            const PlaneForce f = sum(stars, probeMetres(probe.x), probeMetres(probe.z));
            const std::string where = "offset " + std::to_string(c.offset.x) + ", " +
                                      std::to_string(c.offset.y) + ", " + std::to_string(c.offset.z) +
                                      " in lane " + std::to_string(lane);
            if (c.counts) {
                EXPECT_TRUE(f.Fx != 0.0 || f.Fz != 0.0) << where;
            } else {
                EXPECT_EQ(BitsOf(f.Fx), BitsOf(0.0)) << where;
                EXPECT_EQ(BitsOf(f.Fz), BitsOf(0.0)) << where;
            }
        }
}

TEST_P(ForceSumByVectorUnit, LeavesOutAStarAtExactlyTheMinimumDistance) {
    // A probe off the grid, units::MinStarDistance from a star at the centre: the root of the rounded square
    // gives the distance back exactly, so only the comparison decides.
    const double justBeyond = std::nextafter(units::MinStarDistance, 1e300);
    for (int lane = 0; lane < 16; ++lane) {
        std::vector<GridPoint> stars;
        for (int j = 0; j < 16; ++j)
            stars.push_back(j == lane ? GridPoint{0, 0, 0} : GridPoint{-200 + j, j % 5 - 2, 200});
        std::vector<GridPoint> others = stars;
        others.erase(others.begin() + lane);

        const PlaneForce atLimit = sum(stars, -units::MinStarDistance, 0.0);
        const PlaneForce skipped = sumStarForcesInOrder(others, -units::MinStarDistance, 0.0);
        EXPECT_EQ(BitsOf(atLimit.Fx), BitsOf(skipped.Fx)) << "lane " << lane;
        EXPECT_EQ(BitsOf(atLimit.Fz), BitsOf(skipped.Fz)) << "lane " << lane;

        const double pullAtLimit = units::StarGM / (units::MinStarDistance * units::MinStarDistance);
        const PlaneForce beyond = sum(stars, -justBeyond, 0.0);
        EXPECT_NEAR(beyond.Fx - atLimit.Fx, pullAtLimit, pullAtLimit * 1e-6) << "lane " << lane;
    }
}

TEST_P(ForceSumByVectorUnit, PullsTowardASingleStarWithGMOverDistanceSquared) {
    const GridPoint placements[] = {{100, 0, 0}, {-37, 2, 85}, {0, -1, -210}, {250, 0, 250}};
    const GridPoint probe{-20, 0, 10};
    for (const GridPoint& star : placements) {
        const PlaneForce f =
            sum(std::span<const GridPoint>(&star, 1), probeMetres(probe.x), probeMetres(probe.z));
        const long double dx = (star.x - probe.x) * (long double)units::GridUnitMeters;
        const long double dy = star.y * (long double)units::GridUnitMeters;
        const long double dz = (star.z - probe.z) * (long double)units::GridUnitMeters;
        const long double d = std::sqrt(dx * dx + dy * dy + dz * dz);
        const long double pull = units::StarGM / (d * d);
        EXPECT_NEAR(f.Fx, double(pull * dx / d), double(pull) * 1e-14) << star.x << ", " << star.z;
        EXPECT_NEAR(f.Fz, double(pull * dz / d), double(pull) * 1e-14) << star.x << ", " << star.z;
    }
}

TEST_P(ForceSumByVectorUnit, TwoStarsMirroredThroughTheProbeCancel) {
    const GridPoint probe{35, 0, -12};
    const GridPoint offsets[] = {{10, 0, 0}, {0, 2, 9}, {-30, 1, 44}, {120, -2, -7}};
    for (const GridPoint& o : offsets) {
        const std::vector<GridPoint> stars = {{probe.x + o.x, o.y, probe.z + o.z},
                                              {probe.x - o.x, -o.y, probe.z - o.z}};
        const PlaneForce f = sum(stars, probeMetres(probe.x), probeMetres(probe.z));
        const double d = std::sqrt(double(o.x * o.x + o.y * o.y + o.z * o.z)) * units::GridUnitMeters;
        const double onePull = units::StarGM / (d * d);
        EXPECT_LE(std::fabs(f.Fx), onePull * 1e-14) << o.x << ", " << o.z;
        EXPECT_LE(std::fabs(f.Fz), onePull * 1e-14) << o.x << ", " << o.z;
    }
}

TEST(ForceSum, AgreesWithAnExtendedPrecisionSumOnAFixtureGalaxy) {
    // A lopsided fixture: a dense clump on one side and a thin ring around the centre.
    std::vector<GridPoint> stars;
    for (int x = 40; x < 70; x += 2)
        for (int z = -20; z < 10; z += 3)
            stars.push_back({x, (x + z) % 3, z});
    for (int a = 0; a < 360; a += 5) {
        const double angle = a * 3.141592653589793 / 180.0;
        stars.push_back(
            {int(std::lround(150 * std::cos(angle))), a % 5 - 2, int(std::lround(150 * std::sin(angle)))});
    }
    const GridPoint probes[] = {{0, 0, 1}, {55, 0, -5}, {-100, 0, 30}, {150, 0, 0}, {-269, 0, 270}};
    for (const GridPoint& probe : probes) {
        long double fx = 0, fz = 0, scale = 0;
        for (const GridPoint& s : stars) {
            const long double dx = (s.x - probe.x) * (long double)units::GridUnitMeters;
            const long double dy = s.y * (long double)units::GridUnitMeters;
            const long double dz = (s.z - probe.z) * (long double)units::GridUnitMeters;
            const long double d = std::sqrt(dx * dx + dy * dy + dz * dz);
            if (d <= units::MinStarDistance)
                continue;
            fx += units::StarGM * dx / (d * d * d);
            fz += units::StarGM * dz / (d * d * d);
            scale += units::StarGM / (d * d);
        }
        const PlaneForce f = sumStarForces(stars, probeMetres(probe.x), probeMetres(probe.z));
        EXPECT_NEAR(f.Fx, double(fx), double(scale) * 1e-13) << "probe at " << probe.x << ", " << probe.z;
        EXPECT_NEAR(f.Fz, double(fz), double(scale) * 1e-13) << "probe at " << probe.x << ", " << probe.z;
    }
}

} // namespace
