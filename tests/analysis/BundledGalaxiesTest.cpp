/*
 * Checks the galaxies built into the program against a hand-written table and against the limits
 * of the fit diagram. The first test compares names, distances, point counts and largest values;
 * the second maps each point to a diagram cell; the third asks for indices outside the list. Table
 * and program are matched by index, so their order must agree.
 */
#include "analysis/BundledGalaxies.h"
#include "view/DiagramGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Expected {
    std::string Name;
    std::size_t Points;
    double LargestRadius, LargestSpeed, DistanceMpc; // as the data folder's README lists them
};

const std::vector<Expected> Galaxies{
    {"DDO 154", 12, 5.9, 48, 4.04},    {"IC 2574", 34, 10.2, 68, 3.91},   {"NGC 247", 26, 14.5, 108, 3.7},
    {"NGC 300", 25, 11.8, 97, 2.08},   {"NGC 1003", 36, 30.2, 115, 11.4}, {"NGC 2403", 73, 20.9, 136, 3.16},
    {"NGC 3198", 43, 44.1, 157, 13.8}, {"NGC 6015", 44, 29.2, 166, 17.0}, {"NGC 6503", 31, 23.5, 121, 6.26},
    {"NGC 6946", 58, 20.4, 181, 5.52}, {"UGC 3580", 47, 27.1, 131, 20.7},
};

TEST(BundledGalaxies, EveryEmbeddedFileParsesWithItsPointsErrorsAndVisibleMatter) {
    // Must stop the test on a mismatch, because the loop uses the same index for Galaxies.
    ASSERT_EQ(bundledGalaxyCount(), static_cast<int>(Galaxies.size()));
    for (int i = 0; i < bundledGalaxyCount(); ++i) {
        const Expected& expected = Galaxies[std::size_t(i)];
        SCOPED_TRACE(expected.Name);
        EXPECT_EQ(bundledGalaxyName(i), expected.Name);
        const ObservedCurve curve = bundledGalaxy(i);
        EXPECT_EQ(curve.Name, expected.Name);
        EXPECT_EQ(curve.Source, "SPARC: Lelli, McGaugh & Schombert 2016, AJ 152, 157");
        EXPECT_DOUBLE_EQ(curve.DistanceMpc, expected.DistanceMpc);
        EXPECT_EQ(curve.Points.size(), expected.Points);
        EXPECT_TRUE(curve.HasErrors);
        EXPECT_TRUE(curve.HasVisibleMatter);
        double largestRadius = 0, largestSpeed = 0;
        for (const ObservedPoint& p : curve.Points) {
            largestRadius = std::max(largestRadius, p.RadiusKpc);
            largestSpeed = std::max(largestSpeed, p.Speed);
        }
        // The tolerances are half a unit of the last digit listed: 5.9 kpc accepts 5.85 to 5.95,
        // and 48 km/s accepts 47.5 to 48.5.
        EXPECT_NEAR(largestRadius, expected.LargestRadius, 0.05);
        EXPECT_NEAR(largestSpeed, expected.LargestSpeed, 0.5);
        // Visible matter cannot outweigh the whole galaxy by much anywhere beyond the inner points.
        const ObservedPoint& outermost = curve.Points.back();
        // Compares squared speeds: at 100 km/s the visible part must stay below 15000, that is
        // about 122 km/s.
        EXPECT_LT(outermost.VisibleSpeedSquared, 1.5 * outermost.Speed * outermost.Speed);
    }
}

TEST(BundledGalaxies, EveryPointLiesInsideTheFitDiagramWithItsErrorBar) {
    for (int i = 0; i < bundledGalaxyCount(); ++i) {
        for (const ObservedPoint& p : bundledGalaxy(i).Points) {
            const int column = FitDiagram::pointColumnKpc(p.RadiusKpc);
            EXPECT_GE(column, FitDiagram::PointZeroColumn) << bundledGalaxyName(i);
            EXPECT_LT(column, FitDiagram::Width) << bundledGalaxyName(i) << " at " << p.RadiusKpc << " kpc";
            // Rows count downwards from the top, so the upper end of the error bar has the
            // smallest row.
            EXPECT_GE(FitDiagram::pointRow(p.Speed + p.Error), 0)
                << bundledGalaxyName(i) << " at " << p.RadiusKpc;
            EXPECT_LE(FitDiagram::pointRow(p.Speed), FitDiagram::ZeroRow);
        }
    }
}

TEST(BundledGalaxies, AnIndexOutsideTheListIsAnError) {
    // 11 is the first index past the eleven galaxies and has to grow with the list.
    for (int index : {-1, 11, 1000}) {
        EXPECT_THROW(bundledGalaxyName(index), std::out_of_range) << index;
        EXPECT_THROW(bundledGalaxy(index), std::out_of_range) << index;
    }
}

} // namespace
