#include "model/DiskThresholds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

namespace {

// Every cell of every slab, the rim slab x = 270 with its single row included, must find in the
// filled rows exactly the threshold its own distance gives. One table serves the cases in turn, each
// changing one parameter or none, so a table kept for the wrong parameters fails.
TEST(DiskThresholds, SlabRowsHoldTheThresholdOfEveryDiskCell) {
    struct Case {
        double densityFactor, scaleLength;
    } const cases[] = {{1.17, 2.68}, {1.17, 1.00}, {0.35, 1.00}, {0.35, 1.00}, {1.17, 2.68}};
    constexpr std::int64_t Unfilled = std::numeric_limits<std::int64_t>::min();
    auto table = std::make_unique<DiskThresholds>();
    for (const Case& c : cases) {
        table->tabulate(c.densityFactor, c.scaleLength);
        std::int64_t rows[3][GridCellsK];
        for (int dx = 1 - CentreI; dx <= GridCellsI - CentreI; ++dx) {
            for (auto& row : rows)
                std::fill(std::begin(row), std::end(row), Unfilled);
            table->fillSlab(dx, rows);
            for (int dy = -2; dy <= 2; ++dy)
                for (int dz = 1 - CentreK; dz <= GridCellsK - CentreK; ++dz) {
                    const int s = dx * dx + dy * dy + dz * dz;
                    if (s > DiskRadiusSquared)
                        continue;
                    const double p =
                        occupationProbability(std::sqrt(double(s)), c.densityFactor, c.scaleLength);
                    ASSERT_EQ(rows[std::abs(dy)][dz + CentreK - 1], occupationThreshold(p))
                        << "x " << dx << " y " << dy << " z " << dz << ", factor " << c.densityFactor;
                }
        }
    }
}

} // namespace
