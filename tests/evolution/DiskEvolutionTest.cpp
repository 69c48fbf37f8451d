#include "evolution/DiskEvolution.h"
#include "EvolutionTestSupport.h"
#include "evolution/BarAmplitude.h"
#include "evolution/HaloField.h"
#include "evolution/MeasuredRotation.h"
#include "evolution/SimulationUnits.h"
#include "model/GenerateDarkHalo.h"
#include "model/Units.h"
#include "probe/ModelForce.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

using namespace evolution;

namespace {

bool sameBits(const std::vector<double>& a, const std::vector<double>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

} // namespace

// A seed gives the same evolution bit for bit; another galaxy of the same seed starts elsewhere.
TEST(DiskEvolution, TheSameSeedGivesTheSameEvolutionBitForBit) {
    const EvolutionSettings settings{1.2, DensestHalo};
    DiskEvolution first(startDisk(), settings, evolutionDraws(StartDiskSeed, 0));
    DiskEvolution second(startDisk(), settings, evolutionDraws(StartDiskSeed, 0));
    for (int s = 0; s < 25; ++s) {
        first.step();
        second.step();
    }
    EXPECT_TRUE(sameBits(first.stars().X, second.stars().X));
    EXPECT_TRUE(sameBits(first.stars().Y, second.stars().Y));
    EXPECT_TRUE(sameBits(first.stars().VX, second.stars().VX));
    EXPECT_TRUE(sameBits(first.stars().VY, second.stars().VY));

    const DiskEvolution other(startDisk(), settings, evolutionDraws(StartDiskSeed, 1));
    EXPECT_FALSE(sameBits(other.stars().VX,
                          DiskEvolution(startDisk(), settings, evolutionDraws(StartDiskSeed, 0)).stars().VX));
}

// The evolution's draws are neither the disk's (the seed's own sequence) nor any early galaxy's halo.
TEST(DiskEvolution, DrawsFromAStreamOfItsOwn) {
    for (std::uint64_t galaxy = 0; galaxy < 4; ++galaxy) {
        const std::uint64_t evolutionFirst = evolutionDraws(StartDiskSeed, galaxy).peek(0);
        EXPECT_NE(evolutionFirst, Random(StartDiskSeed).peek(galaxy));
        for (std::uint64_t halo = 0; halo < 4; ++halo)
            EXPECT_NE(evolutionFirst, haloDraws(StartDiskSeed, halo).peek(0));
    }
}

// The halo field in km/s is the model's pseudo-isothermal curve, and its pull is minus the slope of its
// potential (which the energy check relies on).
TEST(HaloField, MatchesTheModelsHaloAndItsOwnPotential) {
    const HaloField field(DensestHalo);
    const double speedUnit = kilometresPerSecondPerSpeedUnit();
    for (const double kpc : {0.2, 1.0, 3.0, 8.0, 25.0}) {
        const double r = kpc * gridUnitsPerKiloparsec();
        EXPECT_NEAR(field.circularSpeedSquared(r) * speedUnit * speedUnit, haloSpeedSquared(kpc, DensestHalo),
                    1e-9 * haloSpeedSquared(kpc, DensestHalo))
            << kpc << " kpc";
        double ax = 0.0, ay = 0.0;
        const double x = 0.6 * r, y = 0.8 * r, h = 1e-4 * r;
        field.addAcceleration(x, y, ax, ay);
        EXPECT_NEAR(ax, -(field.potential(x + h, y) - field.potential(x - h, y)) / (2 * h),
                    1e-6 * std::fabs(ax));
        EXPECT_NEAR(ay, -(field.potential(x, y + h) - field.potential(x, y - h)) / (2 * h),
                    1e-6 * std::fabs(ay));
    }
    EXPECT_FALSE(HaloField().present());
    EXPECT_EQ(HaloField().potential(3.0, 4.0), 0.0);
}

// A round ring shows no bar, points on a line a full one, wherever the stars' centre of mass lies; stars
// beyond the radius do not count.
TEST(BarAmplitude, MeasuresTheTwoFoldPatternAboutTheCentreOfMass) {
    struct Case {
        const char* name;
        std::vector<double> x, y;
        double expected;
    };
    std::vector<double> ringX, ringY, barX, barY;
    for (int n = 0; n < 12; ++n) {
        ringX.push_back(100.0 + 10.0 * std::cos(n * std::numbers::pi / 6));
        ringY.push_back(-50.0 + 10.0 * std::sin(n * std::numbers::pi / 6));
        barX.push_back(30.0 + (n - 5.5) * std::cos(0.4));
        barY.push_back(7.0 + (n - 5.5) * std::sin(0.4));
    }
    std::vector<double> barAndFarX = barX, barAndFarY = barY;
    barAndFarX.insert(barAndFarX.end(), {30.0 + 500.0, 30.0 - 500.0});
    barAndFarY.insert(barAndFarY.end(), {7.0 + 500.0, 7.0 - 500.0}); // at 45 degrees, centre unchanged
    const Case cases[] = {{"ring", ringX, ringY, 0.0},
                          {"bar", barX, barY, 1.0},
                          {"bar with far stars", barAndFarX, barAndFarY, 1.0},
                          {"nothing inside", barX, barY, 0.0}};
    for (const Case& c : cases) {
        const double radius = std::string(c.name) == "nothing inside" ? 0.1 : 20.0;
        EXPECT_NEAR(barAmplitude(c.x, c.y, radius), c.expected, 1e-12) << c.name;
    }
}

// At the start the evolved disk measures the model's own rotation curve: the probe's sum over the lattice
// (five layers, cell centres) and the sum over the particles in the plane agree within a few percent, which
// holds the units of length, mass and time together. With the halo both add the same halo.
TEST(MeasuredRotation, AtTheStartIsTheModelsRotationCurve) {
    const DiskEvolution evolution(startDisk(), {}, evolutionDraws(StartDiskSeed, 0));
    for (const double kpc : {2.0, 4.0, 6.0, 10.0, 15.0}) {
        const double metres = kpc * units::Kiloparsec;
        const double probe = std::sqrt(-sumModelForces(startDisk(), metres, 0.0).Fx * metres) / 1000.0;
        const double measured = measuredCircularSpeed(evolution.stars().X, evolution.stars().Y,
                                                      evolution.halo(), kpc * gridUnitsPerKiloparsec());
        EXPECT_NEAR(measured, probe, 0.06 * probe) << kpc << " kpc";
    }
    const HaloField halo(DensestHalo);
    const double r = 10.0 * gridUnitsPerKiloparsec();
    const double withHalo = measuredCircularSpeed(evolution.stars().X, evolution.stars().Y, halo, r);
    const double without = measuredCircularSpeed(evolution.stars().X, evolution.stars().Y, HaloField(), r);
    EXPECT_NEAR(withHalo * withHalo, without * without + haloSpeedSquared(10.0, DensestHalo),
                1e-6 * withHalo * withHalo);
}
