#include "EvolutionTestSupport.h"
#include "evolution/DiskEvolution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace evolution;

namespace {

struct RunSummary {
    double peakBarBeforeThreeRotations = 0.0;
    double peakBar = 0.0;
    double worstEnergyError = 0.0;
    double worstAngularMomentumError = 0.0;
};

// Ten rotations of the start disk at Q = 1.2, measured every tenth of a rotation as the headless mode does.
RunSummary tenRotations(const EvolutionSettings& settings) {
    DiskEvolution evolution(startDisk(), settings, evolutionDraws(StartDiskSeed, 0));
    RunSummary summary;
    for (int tenth = 1; tenth <= 100; ++tenth) {
        evolution.advanceTenthOfRotation();
        const EvolutionDiagnostics d = evolution.diagnostics();
        summary.peakBar = std::max(summary.peakBar, d.BarAmplitude);
        if (d.Rotations < 3.0)
            summary.peakBarBeforeThreeRotations =
                std::max(summary.peakBarBeforeThreeRotations, d.BarAmplitude);
        summary.worstEnergyError = std::max(summary.worstEnergyError, std::fabs(d.EnergyError));
        summary.worstAngularMomentumError =
            std::max(summary.worstAngularMomentumError, std::fabs(d.AngularMomentumError));
    }
    return summary;
}

} // namespace

// The disk alone, cold enough (Q = 1.2), turns into a bar within three rotations; energy and angular momentum
// stay within 1 % for ten, the bar's formation included.
TEST(DiskEvolutionPhysicsRun, WithoutAHaloTheDiskFormsABar) {
    const RunSummary run = tenRotations({1.2, std::nullopt});
    EXPECT_GT(run.peakBarBeforeThreeRotations, 0.2);
    EXPECT_LT(run.worstEnergyError, 0.01);
    EXPECT_LT(run.worstAngularMomentumError, 0.01);
}

// The densest halo the sliders allow (0.150 solar masses per cubic parsec, core 3.0 kpc) keeps the same disk
// a disk for ten rotations, with energy and angular momentum within 1 %.
TEST(DiskEvolutionPhysicsRun, TheDensestHaloKeepsTheDiskADisk) {
    const RunSummary run = tenRotations({1.2, DensestHalo});
    EXPECT_LT(run.peakBar, 0.1);
    EXPECT_LT(run.worstEnergyError, 0.01);
    EXPECT_LT(run.worstAngularMomentumError, 0.01);
}
