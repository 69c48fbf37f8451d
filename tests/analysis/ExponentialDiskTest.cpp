#include "analysis/ExponentialDisk.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// The fit takes the disk and its slopes from a table; across the table's nodes, between them and past
// both of its ends it must give the exact disk, and slopes that are those of the exact disk.
TEST(ExponentialDisk, TabulatedFormAgreesWithTheExactDisk) {
    for (const auto& [scrollBar5, scrollBar6] : {std::pair{0.0, 600.0}, {200.0, 34.0}, {437.3, 12.5}}) {
        const ExponentialDisk disk(scrollBar5, scrollBar6);
        for (double r : {0.0, 0.05, 0.9, 1.7, 3.33, 7.0, 12.71, 29.9, 44.8, 150.0, 900.0, 5000.0}) {
            const DiskSpeedSquared tabulated = disk.speedSquaredWithSlopes(r);
            const double exact = disk.speedSquared(r);
            EXPECT_NEAR(tabulated.Value, exact, 1e-8 * exact + 1e-300) << r;

            const double h = 1e-3;
            const double perScale = (ExponentialDisk(scrollBar5 + h, scrollBar6).speedSquared(r) -
                                     ExponentialDisk(scrollBar5 - h, scrollBar6).speedSquared(r)) /
                                    (2 * h);
            const double perDensity = (ExponentialDisk(scrollBar5, scrollBar6 + h).speedSquared(r) -
                                       ExponentialDisk(scrollBar5, scrollBar6 - h).speedSquared(r)) /
                                      (2 * h);
            EXPECT_NEAR(tabulated.PerScaleLengthStep, perScale, 1e-6 * exact + 1e-12) << r;
            EXPECT_NEAR(tabulated.PerDensityStep, perDensity, 1e-6 * exact + 1e-12) << r;
        }
    }
}

} // namespace
