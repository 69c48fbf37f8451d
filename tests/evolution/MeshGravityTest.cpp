#include "evolution/MeshGravity.h"
#include "EvolutionTestSupport.h"
#include "evolution/DiskEvolution.h"
#include "reference/SoftenedPull.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace evolution;

// The mesh's pull against the direct sum of the same softened stars, at about 1,000 points spread over the
// start disk (beside every 21st star, off its cell centre so no point sits where the mesh is exact).
TEST(MeshGravity, AgreesWithTheDirectSumOverTheStartDisk) {
    const DiskEvolution evolution(startDisk(), {}, evolutionDraws(StartDiskSeed, 0));
    const DiskParticles& stars = evolution.stars();
    const MeshGravity& mesh = evolution.mesh();
    const std::size_t stride = stars.size() / 1000;
    double sumSquares = 0.0;
    int points = 0;
    for (std::size_t n = 0; n < stars.size(); n += stride) {
        const double px = stars.X[n] + 0.37, py = stars.Y[n] - 0.21;
        double directX = 0.0, directY = 0.0, meshX = 0.0, meshY = 0.0;
        softenedPull(stars.X, stars.Y, mesh.softening(), px, py, directX, directY);
        mesh.fieldAt(px, py, meshX, meshY);
        const double relative = std::hypot(meshX - directX, meshY - directY) / std::hypot(directX, directY);
        sumSquares += relative * relative;
        ++points;
    }
    EXPECT_GE(points, 1000);
    EXPECT_LT(std::sqrt(sumSquares / points), 0.02) << "rms relative error over " << points << " points";
}

// Two stars pull each other equally and oppositely (no star pulls itself, momentum is kept), as the
// softened kernel says; a star off the mesh is pulled towards the mesh's mass, never read outside it.
TEST(MeshGravity, PairForcesAreEqualAndOppositeAndAStarOffTheMeshFeelsTheMass) {
    MeshGravity mesh(64, 100.0, 4.0);
    const std::vector<double> x{-20.3, 15.7, 5000.0}, y{3.1, -7.9, -3000.0};
    std::vector<double> ax(3), ay(3);
    mesh.solve(x, y, ax, ay);
    EXPECT_FALSE(mesh.covers(x[2], y[2]));
    EXPECT_NEAR(ax[0], -ax[1], 1e-12);
    EXPECT_NEAR(ay[0], -ay[1], 1e-12);
    double directX = 0.0, directY = 0.0;
    softenedPull(std::vector<double>{x[1]}, std::vector<double>{y[1]}, 4.0, x[0], y[0], directX, directY);
    EXPECT_NEAR(ax[0], directX, 0.03 * std::fabs(directX));
    EXPECT_NEAR(ay[0], directY, 0.03 * std::hypot(directX, directY));
    // The far star: both masses as one at their centre, about 2 / 5831^2 towards it.
    const double dx = x[2] - 0.5 * (x[0] + x[1]), dy = y[2] - 0.5 * (y[0] + y[1]);
    const double d = std::hypot(dx, dy);
    EXPECT_NEAR(ax[2], -2.0 * dx / (d * d * d), 1e-12);
    EXPECT_NEAR(ay[2], -2.0 * dy / (d * d * d), 1e-12);
}

// The stars' energy of mutual attraction from the mesh against the pairwise sum of softened potentials.
TEST(MeshGravity, PotentialEnergyMatchesThePairSum) {
    MeshGravity mesh(64, 100.0, 4.0);
    std::vector<double> x, y;
    for (int n = 0; n < 200; ++n) {
        x.push_back(40.0 * std::cos(0.7 * n) * std::sqrt((n + 0.5) / 200.0));
        y.push_back(40.0 * std::sin(0.7 * n) * std::sqrt((n + 0.5) / 200.0));
    }
    std::vector<double> ax(x.size()), ay(x.size());
    mesh.solve(x, y, ax, ay);
    double pairs = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            pairs -= 1.0 / std::sqrt((x[i] - x[j]) * (x[i] - x[j]) + (y[i] - y[j]) * (y[i] - y[j]) + 16.0);
    EXPECT_NEAR(mesh.potentialEnergy(x, y), pairs, 0.02 * std::fabs(pairs));
}
