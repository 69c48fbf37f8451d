/*
 * Checks the random generator: its raw sequence, the mapping to reals and bounded integers, and
 * the position that counts consumed draws. Seeds are fixed, so the statistical checks give the
 * same result on every run. Skipping, peeking and batches are compared with generators that take
 * the same draws one by one. The block tests repeat this for each available vector unit, forced
 * for one loop pass by a ForcedVectorUnit.
 */
#include "platform/Random.h"
#include "platform/VectorUnit.h"
#include "reference/VectorUnits.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

// The published SplitMix64 outputs for seeds 0 and 1234567: pins the algorithm, not just "some" stream.
TEST(Random, RawDrawsAreTheSplitMix64Sequence) {
    struct Case {
        std::uint64_t seed;
        std::array<std::uint64_t, 3> raws;
    };
    const Case cases[] = {
        {0, {0xe220a8397b1dcdafULL, 0x6e789e6aa1b965f4ULL, 0x06c45d188009454fULL}},
        {1234567, {0x599ed017fb08fc85ULL, 0x2c73f08458540fa5ULL, 0x883ebce5a3f27c77ULL}},
    };
    for (const Case& c : cases) {
        Random random(c.seed);
        for (std::size_t n = 0; n < c.raws.size(); ++n) {
            // peek(0) shows the next draw without consuming it, so real() below must use the same
            // raw value. It keeps the upper 53 bits, as many as a double holds, and scales them by
            // 2^-53 into [0, 1).
            EXPECT_EQ(random.peek(0), c.raws[n]) << "seed " << c.seed << " draw " << n;
            EXPECT_EQ(random.real(), static_cast<double>(c.raws[n] >> 11) * 0x1p-53);
        }
    }
}

TEST(Random, ASeedAlwaysGivesItsSequenceAndOtherSeedsDiffer) {
    Random first(42), again(7), other(43);
    // One draw moves the generator off its start, so the reseeding has to reset the position as
    // well as the seed.
    again.real();
    again.seed(42); // reseeding restarts the sequence
    EXPECT_EQ(again.position(), 0u);
    int equalToOther = 0;
    for (int n = 0; n < 100; ++n) {
        const double value = first.real();
        EXPECT_EQ(value, again.real());
        equalToOther += value == other.real() ? 1 : 0;
    }
    EXPECT_EQ(equalToOther, 0);
}

TEST(Random, RealDrawsAreMultiplesOfTwoToTheMinus53InTheUnitInterval) {
    Random random(2024);
    double sum = 0.0;
    constexpr int Draws = 200000;
    for (int n = 0; n < Draws; ++n) {
        const double u = random.real();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        // Multiplying by a power of two is exact, so a fractional part here can only come from the
        // draw itself.
        const double scaled = u * 0x1p53;
        ASSERT_EQ(scaled, std::floor(scaled));
        sum += u;
    }
    // The mean of 200,000 uniform draws has a standard deviation of 0.00065.
    EXPECT_NEAR(sum / Draws, 0.5, 0.004);
}

TEST(Random, IntegerThreeHitsEachValueAboutEquallyOften) {
    Random random(99);
    constexpr int Draws = 30000;
    std::array<int, 3> counts{};
    for (int n = 0; n < Draws; ++n) {
        const int value = random.integer(3);
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 2);
        ++counts[value];
    }
    double chiSquare = 0.0;
    // Each count is expected to be 10000: counts of 10100, 9900 and 10000 would give 1 + 1 + 0 =
    // 2. The three counts add up to Draws, which leaves two degrees of freedom.
    for (int count : counts)
        chiSquare += (count - Draws / 3.0) * (count - Draws / 3.0) / (Draws / 3.0);
    // 13.8 is the 0.1 % point of the chi-square distribution with two degrees of freedom.
    EXPECT_LT(chiSquare, 13.8) << counts[0] << " " << counts[1] << " " << counts[2];
}

TEST(Random, IntegerStaysBelowItsBoundAndRefusesAnEmptyRange) {
    Random random(5);
    // INT_MAX is the largest bound an int can carry and would expose an overflow in the mapping;
    // bound 1 leaves 0 as the only result.
    for (int bound : {1, 2, 7, 1000, INT_MAX}) {
        int largest = 0;
        for (int n = 0; n < 2000; ++n) {
            const int value = random.integer(bound);
            ASSERT_GE(value, 0);
            ASSERT_LT(value, bound);
            largest = std::max(largest, value);
        }
        if (bound > 1) { // 2000 draws all in the lower half would be a broken mapping
            EXPECT_GE(largest, bound / 2) << "bound " << bound;
        }
    }
    EXPECT_THROW(random.integer(0), std::invalid_argument);
    EXPECT_THROW(random.integer(-3), std::invalid_argument);
}

TEST(Random, SkipPeekAndBatchesKeepEveryDrawInItsPlace) {
    Random stepped(77), skipped(77), peeking(77);
    for (int n = 0; n < 1000; ++n)
        stepped.real();
    skipped.skip(1000);
    EXPECT_EQ(skipped.position(), 1000u);
    EXPECT_EQ(skipped.real(), stepped.real());

    // Peeking ahead sees the draws without consuming them, with each vector unit's block code.
    peeking.skip(3);
    for (const VectorUnit unit : availableVectorUnits()) {
        SCOPED_TRACE(vectorUnitName(unit));
        const ForcedVectorUnit forced(unit);
        std::vector<std::uint64_t> block(700);
        // The offset counts from the current position: 3 draws are skipped and 10 more passed
        // over, so block[0] is draw 13, where walker starts.
        peeking.peekBlock(10, block.size(), block.data());
        EXPECT_EQ(peeking.position(), 3u);
        Random walker(77);
        walker.skip(13);
        for (std::size_t n = 0; n < block.size(); ++n) {
            // Block, single peek and consumed draw must agree for each entry; 700 entries take the
            // block code far beyond one vector's width.
            EXPECT_EQ(block[n], peeking.peek(10 + n)) << n;
            ASSERT_EQ(static_cast<double>(Random::realNumerator(block[n])) * 0x1p-53, walker.real()) << n;
        }
    }
}

TEST(Random, IntegerBatchesEqualSingleDraws) {
    for (const VectorUnit unit : availableVectorUnits())
        for (int bound : {3, 10, 1 << 30}) {
            SCOPED_TRACE(vectorUnitName(unit));
            const ForcedVectorUnit forced(unit);
            Random single(11), batched(11);
            std::vector<std::int32_t> values(1500); // spans several internal blocks
            batched.integers(bound, values.data(), values.size());
            for (std::size_t n = 0; n < values.size(); ++n)
                ASSERT_EQ(values[n], single.integer(bound)) << "bound " << bound << " draw " << n;
            // Equal values are not enough: the batch must also consume as many draws as the single
            // calls, or later draws would shift.
            EXPECT_EQ(batched.position(), single.position());
        }
}

} // namespace
