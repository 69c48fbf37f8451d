/*
 * Checks the pull of the dark halo's particles in two ways. The parameterized tests force one
 * vector unit at a time and compare addHaloForces with a plain in-order loop, bit for bit, and
 * with Newton's law at the edge of the excluded sphere. The ModelForce tests build whole models
 * through galaxyWithHalo and compare the stars' sum or the measured speeds with what theory gives,
 * within a scatter that haloSpeedWithScatter estimates from the same particles. Seeds are fixed,
 * so each run sees the same particles.
 */
#include "ProbeTestSupport.h"

#include "model/GenerateDarkHalo.h"
#include "model/GenerateGalaxy.h"
#include "model/ParameterRules.h"
#include "platform/Random.h"
#include "probe/ForceSum.h"
#include "probe/HaloForceSum.h"
#include "probe/ModelForce.h"
#include "reference/CircularSpeed.h"
#include "reference/ForceSumInOrder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

// A galaxy (density and scale-length slider positions) with a halo at the given halo slider positions.
std::unique_ptr<ModelState> galaxyWithHalo(int densityPosition, int scalePosition, int haloDensity,
                                           int haloCore, std::uint64_t seed, bool haloOn = true) {
    auto state = std::make_unique<ModelState>();
    applyDensityRule(*state, densityPosition, '.');
    applyScaleLengthRule(*state, scalePosition, '.');
    // The halo switch and its sliders must be set before generateDarkHalo runs; with the switch
    // off the particle count stays 0, which the stars-only test asserts.
    state->Halo.Enabled = haloOn;
    state->Halo.DensityPosition = haloDensity;
    state->Halo.CoreRadiusPosition = haloCore;
    Random random(seed);
    // The disk draws from the random sequence first and the halo continues it. With this order the
    // same seed gives the same disk whether the halo is on or off, which the test of added squared
    // speeds depends on. Swapping the two calls would let the halo shift the disk's random
    // numbers.
    GenerateGalaxy(*state, random, '.');
    generateDarkHalo(*state, random, '.');
    return state;
}

// A halo of the given particles, in grid units.
HaloParticles fixtureHalo(const std::vector<std::array<float, 3>>& points) {
    // The four arrays must stay equally long, so View gets an empty entry per particle although
    // the force tests do not read it. Count is a separate field that has to be set by hand.
    HaloParticles halo;
    for (const auto& p : points) {
        halo.X.push_back(p[0]);
        halo.Y.push_back(p[1]);
        halo.Z.push_back(p[2]);
        halo.View.push_back({});
    }
    halo.Count = std::int32_t(points.size());
    return halo;
}

class HaloForceSumByVectorUnit : public testing::TestWithParam<VectorUnit> {
protected:
    // Skipping in SetUp keeps the test body from running, so a unit that the processor lacks is
    // never forced. The unit itself is forced inside the tests, just around the call under test.
    void SetUp() override {
        if (!vectorUnitAvailable(GetParam()))
            GTEST_SKIP() << "this processor lacks the vector unit";
    }
};

INSTANTIATE_TEST_SUITE_P(AllUnits, HaloForceSumByVectorUnit,
                         testing::Values(VectorUnit::Scalar, VectorUnit::Avx2, VectorUnit::Avx512),
                         [](const testing::TestParamInfo<VectorUnit>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must be unique within the suite.
                             return info.param == VectorUnit::Scalar ? std::string("Scalar")
                                    : info.param == VectorUnit::Avx2 ? std::string("Avx2")
                                                                     : std::string("Avx512");
                         });

TEST_P(HaloForceSumByVectorUnit, MatchesTheInOrderLoopBitForBitAfterTheStars) {
    const auto galaxy = galaxyWithHalo(117, 268, HaloSliders::DensityStart, HaloSliders::CoreRadiusStart, 77);
    // A copy, because the loop shortens its Count while the galaxy's own Count stays the full
    // number to subtract from.
    HaloParticles halo = galaxy->Halo.Particles;
    ASSERT_GT(halo.Count, 100000);
    const auto stars = std::span<const GridPoint>(galaxy->Stars).first(std::size_t(galaxy->StarCount));
    // Ten columns by nine rows give 90 presses, so the remainder modulo 37 runs through 0 to 36
    // twice and each shortened count is tried at two or more places.
    int press = 0;
    for (int X = 0; X < 600; X += 60)
        for (int Y = 0; Y <= 600; Y += 75) {
            // Counts that end the last block and the last vector step at many places.
            halo.Count = galaxy->Halo.Particles.Count - press++ % 37;
            // Map pixels become metres from the centre at (300, 300). Y grows downward on the map,
            // so it is subtracted: a press at Y = 75 lies 225 grid units above the centre.
            const double probeX = (X - 300) * units::GridUnitMeters,
                         probeY = (300 - Y) * units::GridUnitMeters;
            // The halo is added onto the stars' totals and not summed apart first. Floating-point
            // addition depends on order, so both sides must start the particles from the same
            // partial sums to agree in the last bit.
            PlaneForce expected = sumStarForcesInOrder(stars, probeX, probeY);
            addHaloForcesInOrder(halo, probeX, probeY, expected);
            PlaneForce actual = sumStarForces(stars, probeX, probeY);
            {
                // The braces end the forced unit right after the halo sum, so the next press's
                // star sum runs without it.
                const ForcedVectorUnit unit(GetParam());
                addHaloForces(halo, probeX, probeY, actual);
            }
            // Comparing bits is stricter than comparing values: it also tells 0.0 from -0.0.
            ASSERT_EQ(BitsOf(actual.Fx), BitsOf(expected.Fx)) << "press at " << X << ", " << Y;
            ASSERT_EQ(BitsOf(actual.Fz), BitsOf(expected.Fz)) << "press at " << X << ", " << Y;
        }
}

TEST_P(HaloForceSumByVectorUnit, LeavesOutParticlesWithin444Parsecs) {
    // 444 pc is 3.99916 grid units: particles just inside and just outside it, in every lane of a block.
    const float probe[2] = {37.25f, -12.5f};
    // The diagonal cases straddle the limit closely: 2.3 along each axis is a distance of 3.9837
    // grid units and is left out, while 2.31 gives 4.0010 and counts.
    struct Case {
        std::array<float, 3> offset;
        bool counts;
    } const cases[] = {{{0, 0, 0}, false},
                       {{3.99f, 0, 0}, false},
                       {{0, 3.998f, 0}, false},
                       {{2.3f, 2.3f, 2.3f}, false},
                       {{4.0f, 0, 0}, true},
                       {{0, 0, -4.01f}, true},
                       {{2.31f, 2.31f, 2.31f}, true},
                       {{-150.0f, 20.0f, 3.0f}, true}};
    for (const Case& c : cases)
        for (int lane = 0; lane < 40; ++lane) {
            // Every other particle sits on the probe and is left out.
            std::vector<std::array<float, 3>> points(40, {probe[0], 0.0f, probe[1]});
            // Positions are floats. Near 41 grid units they are spaced about 0.000004 apart, far
            // finer than the 0.00084 by which an offset of 4.0 clears the limit, so rounding
            // cannot move a case to the other side.
            points[lane] = {probe[0] + c.offset[0], c.offset[1], probe[1] + c.offset[2]};
            PlaneForce f;
            {
                const ForcedVectorUnit unit(GetParam());
                addHaloForces(fixtureHalo(points), probe[0] * units::GridUnitMeters,
                              probe[1] * units::GridUnitMeters, f);
            }
            const std::string where = "offset " + std::to_string(c.offset[0]) + ", " +
                                      std::to_string(c.offset[1]) + ", " + std::to_string(c.offset[2]) +
                                      " in lane " + std::to_string(lane);
            // Fx and Fz are only the in-plane part of the pull, so the expected size is the full
            // pull times in-plane distance over distance. For the offset 2.31, 2.31, 2.31 that
            // share is the root of 2/3, about 0.816. The tolerance leaves room for the rounding of
            // the float positions.
            if (c.counts) {
                const double d =
                    std::sqrt(double(c.offset[0]) * c.offset[0] + double(c.offset[1]) * c.offset[1] +
                              double(c.offset[2]) * c.offset[2]) *
                    units::GridUnitMeters;
                const double pull = units::StarGM / (d * d);
                EXPECT_NEAR(std::hypot(f.Fx, f.Fz),
                            pull * std::hypot(c.offset[0], c.offset[2]) /
                                std::sqrt(c.offset[0] * c.offset[0] + c.offset[1] * c.offset[1] +
                                          c.offset[2] * c.offset[2]),
                            pull * 1e-5)
                    << where;
            } else {
                // A left-out particle must add exactly nothing, so even a tiny remainder or a
                // negative zero fails here.
                EXPECT_EQ(BitsOf(f.Fx), BitsOf(0.0)) << where;
                EXPECT_EQ(BitsOf(f.Fz), BitsOf(0.0)) << where;
            }
        }
}

TEST(ModelForce, IsTheStarsSumAloneWhileTheHaloIsOff) {
    const auto galaxy =
        galaxyWithHalo(117, 268, HaloSliders::DensityStart, HaloSliders::CoreRadiusStart, 5, false);
    // Without this check a halo generated by mistake would show up only as an unexplained force
    // difference.
    ASSERT_EQ(galaxy->Halo.Particles.Count, 0);
    const auto stars = std::span<const GridPoint>(galaxy->Stars).first(std::size_t(galaxy->StarCount));
    for (const double x : {3.0, -77.0, 150.0}) {
        const PlaneForce expected =
            sumStarForcesInOrder(stars, x * units::GridUnitMeters, 11 * units::GridUnitMeters);
        const PlaneForce actual =
            sumModelForces(*galaxy, x * units::GridUnitMeters, 11 * units::GridUnitMeters);
        EXPECT_EQ(BitsOf(actual.Fx), BitsOf(expected.Fx));
        EXPECT_EQ(BitsOf(actual.Fz), BitsOf(expected.Fz));
    }
}

// The speed the halo's particles give at radius r on the +x axis, with the scatter expected from their
// number. The radial force is a sum of N independent terms f_i, so its variance is N Var(f) <= N E[f^2],
// estimated by the sum of the squared terms. Then v^2 = r F gives sigma(v^2) = r sigma(F).
struct HaloSpeed {
    double speedSquared; // (km/s)^2, measured
    double sigmaSquared; // (km/s)^2, one standard deviation of speedSquared
};

// Takes the measured speed from addHaloForces and the scatter from a second pass over the same
// particles. The probe sits on the x axis, so the radial force is just the x component.
HaloSpeed haloSpeedWithScatter(const ModelState& state, double radiusKpc) {
    const double probeX = radiusKpc * units::Kiloparsec;
    PlaneForce halo;
    addHaloForces(state.Halo.Particles, probeX, 0.0, halo);
    const HaloParticles& p = state.Halo.Particles;
    long double squares = 0.0L;
    for (std::size_t i = 0; i < p.usableCount(); ++i) {
        const double dx = (p.X[i] * units::GridUnitMeters) - probeX, dy = p.Y[i] * units::GridUnitMeters,
                     dz = p.Z[i] * units::GridUnitMeters;
        const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
        // The same exclusion as in the force sum; a close particle left in here would inflate the
        // scatter and loosen the tests that use it.
        if (d <= units::MinStarDistance)
            continue;
        const double radial = units::StarGM * dx / (d * d * d);
        squares += radial * radial;
    }
    // Turns m^2/s^2 into (km/s)^2: 200 km/s squared is 4e10 m^2/s^2, which becomes 40000.
    const double kms2 = 1e6;
    // An inward pull on the +x axis has negative Fx, so the minus sign makes it a positive v^2.
    // The value stays signed: a net outward force would come out negative instead of being hidden
    // by an absolute value.
    return {probeX * -halo.Fx / kms2, probeX * std::sqrt(double(squares)) / kms2};
}

TEST(ModelForce, AHaloAloneGivesItsAnalyticRotationCurveWithinItsShotNoise) {
    // No disk stars (initial density 0): every measured speed comes from the particles.
    struct Case {
        int density, core;
        std::uint64_t seed;
    } const cases[] = {
        {HaloSliders::DensityStart, HaloSliders::CoreRadiusStart, 31}, {20, 10, 32}, {120, 60, 33}};
    for (const Case& c : cases) {
        const auto state = galaxyWithHalo(0, 268, c.density, c.core, c.seed);
        ASSERT_EQ(state->StarCount, 0);
        const HaloParameters& halo = state->Halo.Built;
        const std::vector<double> radii = {2, 4, 6, 8, 10, 15, 20, 25, 30, 35, 40};
        const std::vector<double> speeds = circularSpeedsAlongX(*state, radii);
        // Counts the radii at which the comparison with the thinner halo fails, as it should.
        std::size_t wrongHaloRejected = 0;
        for (std::size_t k = 0; k < radii.size(); ++k) {
            const HaloSpeed measured = haloSpeedWithScatter(*state, radii[k]);
            const double expected = haloSpeedSquared(radii[k], halo);
            // Both numbers come from the same particles, one through the whole model's force and
            // one through the halo sum alone, so only rounding may separate them and no scatter is
            // allowed for.
            EXPECT_NEAR(speeds[k] * speeds[k], measured.speedSquared, 1e-9 * expected);
            EXPECT_NEAR(measured.speedSquared, expected, 4.0 * measured.sigmaSquared)
                << "rho_h " << halo.CentralDensity << ", r_c " << halo.CoreRadius << ", r " << radii[k]
                << " kpc, " << state->Halo.Particles.Count << " particles";
            // The tolerance has teeth: a halo a quarter less dense lies outside it at most radii.
            wrongHaloRejected +=
                std::fabs(measured.speedSquared - 0.75 * expected) > 4.0 * measured.sigmaSquared;
        }
        // Integer division makes the bar 5 of the 11 radii.
        EXPECT_GE(wrongHaloRejected, radii.size() / 2)
            << "rho_h " << halo.CentralDensity << ", r_c " << halo.CoreRadius;
    }
}

TEST(ModelForce, DiskAndHaloAddTheirSquaredSpeeds) {
    // The same seed builds the same disk with and without the halo; the halo's share of v^2 then follows its
    // analytic curve within the particles' scatter, whatever the disk's own measured curve is.
    const auto both = galaxyWithHalo(117, 268, HaloSliders::DensityStart, HaloSliders::CoreRadiusStart, 41);
    const auto disk =
        galaxyWithHalo(117, 268, HaloSliders::DensityStart, HaloSliders::CoreRadiusStart, 41, false);
    // A cheap sign that both models really hold the same disk; otherwise the difference of their
    // curves would include disk noise.
    ASSERT_EQ(both->StarCount, disk->StarCount);
    const std::vector<double> radii = {1, 3, 5, 8, 12, 20, 28};
    const std::vector<double> withHalo = circularSpeedsAlongX(*both, radii);
    const std::vector<double> diskAlone = circularSpeedsAlongX(*disk, radii);
    for (std::size_t k = 0; k < radii.size(); ++k) {
        // The disk's own scatter is the same in both models and cancels, so the halo's scatter
        // alone sets the tolerance.
        const HaloSpeed scatter = haloSpeedWithScatter(*both, radii[k]);
        // Forces add, and v^2 is radius times force, so squares add and speeds do not: a disk
        // giving 150 km/s and a halo giving 100 km/s make about 180 km/s together.
        const double expected = diskAlone[k] * diskAlone[k] + haloSpeedSquared(radii[k], both->Halo.Built);
        EXPECT_NEAR(withHalo[k] * withHalo[k], expected, 4.0 * scatter.sigmaSquared)
            << "r " << radii[k] << " kpc";
        EXPECT_GT(withHalo[k], diskAlone[k]) << "r " << radii[k] << " kpc";
    }
}

} // namespace
