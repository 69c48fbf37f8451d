#include "model/DiskRowKernel.h"
#include "platform/VectorUnit.h"
#include "reference/VectorUnits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr std::int64_t DrawNumerators = std::int64_t{1} << 53;

// Rows of every length the disk has, tails included, with thresholds that never hit (-1), always hit
// (2^53), hit only a zero draw (0) or lie anywhere, and draws right on, above or anywhere near them.
TEST(DiskRowKernel, BothKernelsDecideEveryCellAsTheRuleSays) {
    std::mt19937_64 engine(17);
    for (int count : {0, 1, 7, 8, 9, 63, 424, 540}) {
        std::vector<std::uint64_t> draws(count);
        std::vector<std::int64_t> thresholds(count);
        for (int c = 0; c < count; ++c) {
            const std::int64_t kinds[] = {static_cast<std::int64_t>(engine() >> 11), -1, DrawNumerators, 0};
            thresholds[c] = kinds[c % 4];
            const std::uint64_t lowBits = engine() & 0x7ff; // below the numerator
            switch (c % 3) {
            case 0: // the numerator equals the threshold: a draw equal to p is a hit
                draws[c] = thresholds[c] >= 0 && thresholds[c] < DrawNumerators
                               ? (static_cast<std::uint64_t>(thresholds[c]) << 11) | lowBits
                               : engine();
                break;
            case 1: // one numerator above
                draws[c] = thresholds[c] >= 0 && thresholds[c] + 1 < DrawNumerators
                               ? (static_cast<std::uint64_t>(thresholds[c] + 1) << 11) | lowBits
                               : engine();
                break;
            default:
                draws[c] = engine();
            }
        }
        std::vector<std::int32_t> expectedOffsets;
        for (int c = 0; c < count; ++c)
            if (static_cast<std::int64_t>(draws[c] >> 11) <= thresholds[c])
                expectedOffsets.push_back(c);
        for (const VectorUnit unit : availableVectorUnits()) {
            const ForcedVectorUnit forced(unit);
            std::vector<std::int32_t> offsets(count + DiskRowOffsetSlack, -1);
            const int hits = decideDiskRow(draws.data(), thresholds.data(), count, offsets.data());
            ASSERT_EQ(hits, static_cast<int>(expectedOffsets.size()))
                << vectorUnitName(unit) << ", count " << count;
            offsets.resize(hits);
            EXPECT_EQ(offsets, expectedOffsets) << vectorUnitName(unit) << ", count " << count;
        }
    }
}

} // namespace
