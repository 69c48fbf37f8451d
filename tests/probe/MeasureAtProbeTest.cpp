/*
 * Presses the probe at map pixels and checks what a measurement leaves behind in the model state,
 * the table and the diagram boxes. Each press sets the probe's radius and position before
 * measuring, and a successful one appends an entry that the tests read at MeasureCount - 1.
 * Expected forces are summed here from the same stars and particles, either in order for exact
 * comparison or in extended precision within a tolerance. The last tests cover probes without any
 * pull, the undefined centre and a full store.
 */
#include "ProbeTestSupport.h"

#include "platform/InvalidFloatOperation.h"
#include "probe/ForceSum.h"
#include "probe/HaloForceSum.h"
#include "probe/MeasureAtProbe.h"
#include "probe/MeasurementStoreFull.h"
#include "probe/MeasurementTable.h"
#include "probe/ProbePress.h"
#include "reference/ForceSumInOrder.h"
#include "view/Surfaces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <span>
#include <vector>

namespace {

class MeasureAtProbeTest : public testing::Test {
protected:
    MeasureAtProbeTest() { setUpTableHeader(table); }

    // MeasureAtProbe receives no pixel coordinates; it works from what the two setters have put
    // into the state, so they have to run first.
    void press(int X, int Y) {
        setProbeRadius(*state, X, Y);
        setProbePosition(*state, X, Y);
        MeasureAtProbe(*state, *surfaces, table, '.');
    }

    // A lopsided galaxy: a clump right of the centre, a ring around it and a few stars off the mid-plane.
    void placeFixtureGalaxy() {
        std::vector<GridPoint> stars;
        for (int x = 40; x < 70; x += 2)
            for (int z = -20; z < 10; z += 3)
                stars.push_back({x, (x + z) % 3, z});
        for (int a = 0; a < 360; a += 5) {
            const double angle = a * 3.141592653589793 / 180.0;
            stars.push_back({int(std::lround(150 * std::cos(angle))), a % 5 - 2,
                             int(std::lround(150 * std::sin(angle)))});
        }
        // Stars has room for more entries than are used; StarCount marks how many at its start are
        // real, so both must be set together. The fixture has 150 clump stars and 72 ring stars.
        state->StarCount = int(stars.size());
        std::copy(stars.begin(), stars.end(), state->Stars.begin());
    }

    std::unique_ptr<ModelState> state = std::make_unique<ModelState>();
    std::unique_ptr<Surfaces> surfaces = std::make_unique<Surfaces>();
    MeasurementTable table;
};

TEST_F(MeasureAtProbeTest, OneGridUnitRightOfTheCentreMeasuresTheSizeOfTheXForce) {
    placeFixtureGalaxy();
    press(301, 300);
    // Pixel 301 is one grid unit right of the centre, on the x axis, so the radial direction is x
    // itself and Fz has no share in the result.
    const PlaneForce f = sumStarForcesInOrder(
        std::span<const GridPoint>(state->Stars).first(state->StarCount), units::GridUnitMeters, 0.0);
    EXPECT_EQ(state->ProbeForce, std::fabs(f.Fx));
}

TEST_F(MeasureAtProbeTest, RadialForceAndSpeedAgreeWithAnExtendedPrecisionComputation) {
    placeFixtureGalaxy();
    struct Press {
        int X, Y;
    };
    // Inside the clump's pull, beyond the ring, on the far side, in a corner of the map.
    const Press presses[] = {{320, 300}, {355, 305}, {480, 300}, {150, 260}, {300, 420}, {0, 0}};
    bool sawOutwardForce = false;
    for (const Press& p : presses) {
        // The press at (150, 260), for example, puts the probe at -150, 40 in grid units.
        press(p.X, p.Y);
        const long double px = (p.X - 300) * (long double)units::GridUnitMeters;
        const long double pz = (300 - p.Y) * (long double)units::GridUnitMeters;
        long double fx = 0, fz = 0, scale = 0;
        for (int i = 0; i < state->StarCount; ++i) {
            const GridPoint& s = state->Stars[i];
            const long double dx = s.x * (long double)units::GridUnitMeters - px;
            const long double dy = s.y * (long double)units::GridUnitMeters;
            const long double dz = s.z * (long double)units::GridUnitMeters - pz;
            const long double d = std::sqrt(dx * dx + dy * dy + dz * dz);
            if (d <= units::MinStarDistance)
                continue;
            fx += units::StarGM * dx / (d * d * d);
            fz += units::StarGM * dz / (d * d * d);
            // Sums the sizes of the pulls regardless of direction. Opposite pulls cancel in fx and
            // fz but their rounding errors do not, so the force tolerance is scaled by this sum
            // and not by the small net force.
            scale += units::StarGM / (d * d);
        }
        const long double r = std::sqrt(px * px + pz * pz);
        // The force projected on the direction away from the centre: positive pushes the probe
        // outward, negative pulls it in.
        const long double outward = (px * fx + pz * fz) / r;
        sawOutwardForce |= outward > 0;
        // The speed uses the size of the radial force, so an outward force still gives a real,
        // non-negative speed. Dividing by 1000 turns m/s into km/s.
        const long double speed = std::sqrt(r * std::fabs(outward)) / 1000;

        EXPECT_NEAR(state->ProbeForce, double(std::fabs(outward)), double(scale) * 1e-12)
            << p.X << ", " << p.Y;
        const Measurement& stored = state->Measurements[state->MeasureCount - 1];
        EXPECT_EQ(stored.Radius, state->ProbeRadius);
        EXPECT_NEAR(stored.Speed, double(speed), double(speed) * 1e-9) << p.X << ", " << p.Y;
        EXPECT_GE(stored.Speed, 0.0);
    }
    // Makes sure the outward branch was really exercised; a change to the fixture or presses could
    // otherwise drop it unnoticed.
    EXPECT_TRUE(sawOutwardForce) << "the fixture should pull some probe outward";
    EXPECT_EQ(state->MeasureCount, 6);
}

// The stored accelerations against the sums made here in star and particle order: g_bar from the stars
// alone, g_obs with the halo's particles added. Without a halo the points lie on the line of unity.
TEST_F(MeasureAtProbeTest, KeepsTheRadialPullOfTheStarsAndOfTheWholeModelAsAccelerations) {
    placeFixtureGalaxy();
    HaloParticles& halo = state->Halo.Particles;
    for (int k = 0; k < 40; ++k) {
        // A lopsided cloud, so its pull differs from press to press.
        halo.X.push_back(float(-120 + 7 * k));
        halo.Y.push_back(float(k % 5 - 2));
        halo.Z.push_back(float(90 - 3 * k));
        halo.View.push_back({});
    }
    struct Press {
        int X, Y;
    };
    const Press presses[] = {{320, 300}, {480, 300}, {150, 260}, {300, 420}};
    for (const int particles : {0, 40}) {
        // The 40 particles stay in the arrays throughout; Count alone decides whether they take
        // part.
        halo.Count = particles;
        state->MeasureCount = 0;
        bool haloPulled = false;
        for (const Press& p : presses) {
            press(p.X, p.Y);
            // The position is read back from the state, so both sides use identical doubles and
            // exact equality is a fair demand.
            const double x = state->ProbeX, y = state->ProbeY;
            const PlaneForce stars =
                sumStarForcesInOrder(std::span<const GridPoint>(state->Stars).first(state->StarCount), x, y);
            // Starts from the stars' sums and continues with the particles, since summing the halo
            // apart could differ in the last bit.
            PlaneForce total = stars;
            addHaloForcesInOrder(halo, x, y, total);
            const double distance = std::sqrt(x * x + y * y);
            const Measurement& m = state->Measurements[state->MeasureCount - 1];
            // Project first, then divide by the distance: normalizing x and y beforehand is equal
            // on paper but may round differently and break the exact comparison.
            EXPECT_EQ(m.Baryonic, std::fabs(x * stars.Fx + y * stars.Fz) / distance) << p.X << ", " << p.Y;
            EXPECT_EQ(m.Observed, std::fabs(x * total.Fx + y * total.Fz) / distance) << p.X << ", " << p.Y;
            EXPECT_EQ(m.Observed, state->ProbeForce);
            if (particles == 0) {
                EXPECT_EQ(m.Observed, m.Baryonic) << p.X << ", " << p.Y;
            }
            haloPulled |= m.Observed != m.Baryonic;
        }
        // With no particles the two accelerations must agree at each press; with 40 they must
        // differ at one press or more.
        EXPECT_EQ(haloPulled, particles > 0);
    }
}

TEST_F(MeasureAtProbeTest, WithoutCountedStarsForceAndSpeedAreZeroAndStillRecorded) {
    struct Case {
        const char* name;
        std::vector<GridPoint> stars;
        int starCount;
    };
    // The press at (350, 280) is the grid point (50, 0, 20).
    const Case cases[] = {
        {"no stars", {}, 0},
        {"a negative count", {{0, 0, 0}}, -1},
        {"every star within 444 pc", {{50, 0, 20}, {52, 2, 21}, {48, -2, 19}, {50, 1, 23}}, 4},
    };
    // The last case's neighbours lie 3, 3 and about 3.16 grid units from the probe, inside the
    // limit of nearly 4.
    for (const Case& c : cases) {
        // A new state restarts MeasureCount at 0, so the single press must bring it to exactly 1.
        state = std::make_unique<ModelState>();
        std::copy(c.stars.begin(), c.stars.end(), state->Stars.begin());
        // In the negative-count case the array does hold a star, about 53.9 grid units from the
        // probe. It would pull if it were read, so a zero force shows that the count is taken as
        // empty.
        state->StarCount = c.starCount;
        press(350, 280);
        EXPECT_EQ(state->ProbeForce, 0.0) << c.name;
        ASSERT_EQ(state->MeasureCount, 1) << c.name;
        EXPECT_EQ(state->Measurements[0].Speed, 0.0) << c.name;
        EXPECT_EQ(table.cell(3, 1), "0.0") << c.name;
    }
}

TEST_F(MeasureAtProbeTest, CentrePressRaisesAndRecordsNothingThenTheNextPressMeasures) {
    placeFixtureGalaxy();
    // An arbitrary earlier reading: finding it unchanged after the exception shows that the failed
    // press did not overwrite it.
    state->ProbeForce = 7.5e-11;
    // Full copies of both boxes, to prove below that not a single pixel was drawn.
    const Canvas box3 = surfaces->PaintBox3, box4 = surfaces->PaintBox4;

    // At the centre the distance is zero and there is no radial direction to project on.
    EXPECT_THROW(press(300, 300), InvalidFloatOperation);
    EXPECT_EQ(state->ProbeForce, 7.5e-11);
    EXPECT_EQ(state->MeasureCount, 0);
    // The header and one still empty data row, which the next successful press fills.
    EXPECT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.cell(0, 1), "");
    EXPECT_TRUE(surfaces->PaintBox3 == box3);
    EXPECT_TRUE(surfaces->PaintBox4 == box4);

    press(310, 300);
    EXPECT_EQ(state->MeasureCount, 1);
    EXPECT_EQ(table.cell(0, 1), "1");
    EXPECT_GT(state->ProbeForce, 0.0);
}

TEST_F(MeasureAtProbeTest, FullStoreRefusesThePressBeforeTheSum) {
    placeFixtureGalaxy();
    // Setting the count is enough to make the store full; the entries themselves stay at their
    // initial values.
    state->MeasureCount = MeasurementCapacity;
    state->ProbeForce = 7.5e-11;
    EXPECT_THROW(press(350, 300), MeasurementStoreFull);
    // The old force surviving shows that the refusal came before a new one was stored.
    EXPECT_EQ(state->ProbeForce, 7.5e-11);
    EXPECT_EQ(state->MeasureCount, MeasurementCapacity);
}

} // namespace
