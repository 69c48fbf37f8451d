#include "model/DiskThresholds.h"
#include "model/GalaxyRules.h"
#include "model/GenerateGalaxy.h"
#include "platform/InvalidFloatOperation.h"
#include "platform/Random.h"
#include "platform/VectorUnit.h"
#include "reference/GenerateGalaxyCellByCell.h"
#include "reference/VectorUnits.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr std::int64_t DrawNumeratorCount = std::int64_t{1} << 53;

std::unique_ptr<ModelState> stateWith(double densityFactor, double scaleLength) {
    auto state = std::make_unique<ModelState>();
    state->DensityFactor = densityFactor;
    state->ScaleLength = scaleLength;
    return state;
}

// The program's generator behind the cell-by-cell generation's draw interface.
class RandomDraws : public GalaxyDrawSource {
public:
    explicit RandomDraws(Random& random) : random_(random) {}
    double real() override { return random_.real(); }
    int integer(int n) override { return random_.integer(n); }

private:
    Random& random_;
};

long long occupiedCells(const ModelState& state) {
    return static_cast<long long>(state.StarGrid.count());
}

bool isAllowedCell(int dx, int dy, int dz) {
    return dy >= -2 && dy <= 2 && dx * dx + dy * dy + dz * dz <= 270 * 270;
}

std::tuple<int, int, int> scanKey(const GridPoint& p) {
    return {p.x, p.y, p.z};
}

void expectSameGalaxy(const ModelState& fast, const ModelState& plain, const std::string& what) {
    ASSERT_EQ(fast.StarCount, plain.StarCount) << what;
    EXPECT_TRUE(fast.StarGrid == plain.StarGrid) << what;
    for (int n = 0; n < fast.StarCount; ++n) {
        ASSERT_EQ(fast.Stars[n], plain.Stars[n]) << what << ", star " << n + 1;
        ASSERT_EQ(fast.ViewStars[n], plain.ViewStars[n]) << what << ", star " << n + 1;
    }
    EXPECT_EQ(fast.CubeCorners, plain.CubeCorners) << what;
    EXPECT_EQ(fast.Texts.Edit1, plain.Texts.Edit1) << what;
    EXPECT_EQ(fast.Texts.Edit6, plain.Texts.Edit6) << what;
}

TEST(GenerateGalaxy, MatchesTheCellByCellGenerationBitForBit) {
    struct Case {
        std::uint64_t seed;
        double densityFactor, scaleLength;
    } const cases[] = {
        {1, 1.17, 2.68}, {2, 1.80, 9.00},   {3, 0.35, 1.00},
        {4, 0.01, 9.00}, {5, 1000.0, 9.00}, // every allowed cell certain: the lists fill up
    };
    for (const VectorUnit unit : availableVectorUnits())
        for (const Case& c : cases) {
            const ForcedVectorUnit forced(unit);
            const std::string what = std::string(vectorUnitName(unit)) + ", seed " + std::to_string(c.seed) +
                                     ", factor " + std::to_string(c.densityFactor) + ", length " +
                                     std::to_string(c.scaleLength);
            auto fast = stateWith(c.densityFactor, c.scaleLength);
            auto plain = stateWith(c.densityFactor, c.scaleLength);
            Random fastRandom(c.seed), plainRandom(c.seed);
            RandomDraws plainDraws(plainRandom);
            // Twice on the same state: the second galaxy must replace every cell of the first.
            for (int run = 1; run <= 2; ++run) {
                GenerateGalaxy(*fast, fastRandom, '.');
                generateGalaxyCellByCell(*plain, plainDraws, '.');
                expectSameGalaxy(*fast, *plain, what + ", run " + std::to_string(run));
                EXPECT_EQ(fastRandom.position(), plainRandom.position()) << what;
            }
            EXPECT_EQ(fastRandom.real(), plainRandom.real()) << what;
        }
}

// The generation lists its two halves side by side and starts the upper half's jitter draws three a
// star after the lower half's, which holds only while no draw is rejected. This seed makes draw number
// GridCellCount, the first star's first jitter draw, the raw value 0: counter seed + (n + 1) * gamma is 0,
// which SplitMix64 leaves 0, the one raw value a draw from three values rejects. Every later jitter
// draw then comes one place later than three a star.
TEST(GenerateGalaxy, ARejectedJitterDrawShiftsTheUpperHalfAsTheCellByCellGenerationDoes) {
    constexpr std::uint64_t GoldenGamma = 0x9e3779b97f4a7c15ULL;
    const std::uint64_t seed = 0 - (std::uint64_t{GridCellCount} + 1) * GoldenGamma;
    ASSERT_EQ(Random(seed).peek(GridCellCount), 0u);
    for (const VectorUnit unit : availableVectorUnits()) {
        const ForcedVectorUnit forced(unit);
        auto fast = stateWith(1.17, 2.68);
        auto plain = stateWith(1.17, 2.68);
        Random fastRandom(seed), plainRandom(seed);
        RandomDraws plainDraws(plainRandom);
        GenerateGalaxy(*fast, fastRandom, '.');
        generateGalaxyCellByCell(*plain, plainDraws, '.');
        expectSameGalaxy(*fast, *plain, vectorUnitName(unit));
        EXPECT_EQ(fastRandom.position(), plainRandom.position()) << vectorUnitName(unit);
        EXPECT_EQ(fastRandom.position(), GridCellCount + 3 * std::uint64_t(fast->StarCount) + 1);
    }
}

// Records which draw the generation asks for, in order, and passes it on to a real generator.
class RecordingDraws : public GalaxyDrawSource {
public:
    explicit RecordingDraws(Random& random) : random_(random) {}
    double real() override {
        calls.push_back(0);
        return random_.real();
    }
    int integer(int n) override {
        calls.push_back(n);
        return random_.integer(n);
    }
    std::vector<int> calls; // 0 for a real draw, the bound for an integer draw

private:
    Random& random_;
};

TEST(GenerateGalaxy, DrawsOneRealPerCellThenThreeIntegersPerStar) {
    auto state = stateWith(1.17, 2.68);
    Random random(8);
    RecordingDraws draws(random);
    generateGalaxyCellByCell(*state, draws, '.');
    ASSERT_GT(state->StarCount, 20000);
    ASSERT_EQ(draws.calls.size(), static_cast<std::size_t>(GridCellCount) + 3u * state->StarCount);
    for (int n = 0; n < GridCellCount; ++n)
        ASSERT_EQ(draws.calls[n], 0) << "draw " << n;
    for (std::size_t n = GridCellCount; n < draws.calls.size(); ++n)
        ASSERT_EQ(draws.calls[n], 3) << "draw " << n;
}

// Hands out scripted draws: real draw number c (the c-th cell in scan order) is 0 for the chosen cells
// and 0.5 otherwise; integer draws cycle through 0, 1, 2, 2, 1, 0.
class ScriptedDraws : public GalaxyDrawSource {
public:
    explicit ScriptedDraws(std::set<int> hitCells) : hitCells_(std::move(hitCells)) {}
    double real() override { return hitCells_.count(realDraws++) ? 0.0 : 0.5; }
    int integer(int n) override {
        EXPECT_EQ(n, 3);
        static constexpr int Cycle[] = {0, 1, 2, 2, 1, 0};
        return Cycle[integerDraws++ % 6];
    }
    int realDraws = 0;
    int integerDraws = 0;

private:
    std::set<int> hitCells_;
};

TEST(generateGalaxyCellByCell, ScriptedDrawsShowCellOrderLayersRadiusAndJitter) {
    // With DensityFactor 0 every p is 0, so only a draw of exactly 0 (equal to p) makes a star.
    auto state = stateWith(0.0, 2.68);
    ScriptedDraws draws({
        gridIndex(273, 5, 266), // (3, 0, -4)
        gridIndex(540, 5, 270), // (270, 0, 0): exactly on the rim
        gridIndex(273, 3, 270), // (3, -2, 0): an earlier layer, so listed before (3, 0, -4)
        gridIndex(1, 5, 270),   // (-269, 0, 0): the far side reaches only -269
        gridIndex(273, 2, 270), // layer y = -3: never a star
        gridIndex(270, 8, 270), // layer y = 3: never a star
        gridIndex(540, 5, 271), // just outside the rim
    });
    generateGalaxyCellByCell(*state, draws, '.');

    EXPECT_EQ(draws.realDraws, GridCellCount);
    ASSERT_EQ(state->StarCount, 4);
    EXPECT_EQ(draws.integerDraws, 12);
    const GridPoint stars[] = {{-269, 0, 0}, {3, -2, 0}, {3, 0, -4}, {270, 0, 0}};
    // Round(R + 0.6666 * coordinate - 1) for x and z, R + y - 1 for y, with R from the cycle above.
    const GridPoint viewStars[] = {{-180, 0, 1}, {3, -2, -1}, {1, 0, -2}, {181, 0, -1}};
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(state->Stars[n], stars[n]) << "star " << n + 1;
        EXPECT_EQ(state->ViewStars[n], viewStars[n]) << "star " << n + 1;
    }
    EXPECT_EQ(occupiedCells(*state), 4);
    EXPECT_EQ(state->Texts.Edit1, "4");
    EXPECT_EQ(state->Texts.Edit6, "0.0");
}

TEST(GenerateGalaxy, GalaxyInvariantsAndTheSaturatedCentre) {
    struct Case {
        double densityFactor, scaleLength;
        int saturatedSquaredDistance; // p >= 1 up to here: 3.78^2 and 47.61^2
        int saturatedCells;
    } const cases[] = {{1.17, 2.68, 14, 209}, {1.80, 9.00, 2266, 35645}};
    const std::array<GridPoint, 8> cubeCorners = {{{-179, -179, -179},
                                                   {-179, 180, -179},
                                                   {180, 180, -179},
                                                   {180, -179, -179},
                                                   {180, -179, 180},
                                                   {180, 180, 180},
                                                   {-179, 180, 180},
                                                   {-179, -179, 180}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("factor " + std::to_string(c.densityFactor));
        auto state = stateWith(c.densityFactor, c.scaleLength);
        Random random(21);
        GenerateGalaxy(*state, random, '.');
        const ModelState& s = *state;

        ASSERT_GT(s.StarCount, 0);
        EXPECT_EQ(occupiedCells(s), s.StarCount);
        EXPECT_EQ(s.Texts.Edit1, std::to_string(s.StarCount));
        EXPECT_EQ(s.CubeCorners, cubeCorners);
        std::array<int, 3> jitterCounts{};
        for (int n = 0; n < s.StarCount; ++n) {
            const GridPoint& star = s.Stars[n];
            const GridPoint& view = s.ViewStars[n];
            ASSERT_TRUE(isAllowedCell(star.x, star.y, star.z)) << "star " << n + 1;
            ASSERT_EQ(s.StarGrid[gridIndex(star.x + 270, star.y + 5, star.z + 270)], 1) << "star " << n + 1;
            // Strictly ascending scan order: also rules out duplicates.
            if (n > 0) {
                ASSERT_LT(scanKey(s.Stars[n - 1]), scanKey(star)) << "star " << n + 1;
            }
            const int jitterX = view.x - static_cast<int>(std::lrint(0.6666 * star.x));
            const int jitterY = view.y - star.y;
            const int jitterZ = view.z - static_cast<int>(std::lrint(0.6666 * star.z));
            for (int jitter : {jitterX, jitterY, jitterZ}) {
                ASSERT_TRUE(jitter >= -1 && jitter <= 1) << "star " << n + 1;
                ++jitterCounts[jitter + 1];
            }
            ASSERT_TRUE(view.x >= -180 && view.x <= 181 && view.z >= -180 && view.z <= 181);
            ASSERT_TRUE(view.y >= -3 && view.y <= 3);
        }
        for (int count : jitterCounts)
            EXPECT_GT(count, s.StarCount * 3 / 4) << "each jitter takes about a third of the draws";

        int saturated = 0;
        for (int dx = -269; dx <= 270; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                for (int dz = -269; dz <= 270; ++dz)
                    if (dx * dx + dy * dy + dz * dz <= c.saturatedSquaredDistance) {
                        ++saturated;
                        EXPECT_EQ(s.StarGrid[gridIndex(dx + 270, dy + 5, dz + 270)], 1)
                            << dx << " " << dy << " " << dz;
                    }
        EXPECT_EQ(saturated, c.saturatedCells);
    }
}

TEST(GenerateGalaxy, MeanStarCountFollowsTheDensityLaw) {
    struct Case {
        double densityFactor, scaleLength, meanCount, countDeviation;
    } const cases[] = {{1.17, 2.68, 21340, 120}, {1.80, 9.00, 305480, 400}};
    constexpr int Runs = 6;
    for (const Case& c : cases) {
        auto state = stateWith(c.densityFactor, c.scaleLength);
        Random random(1000);
        double total = 0;
        for (int run = 0; run < Runs; ++run) {
            GenerateGalaxy(*state, random, '.');
            total += state->StarCount;
        }
        EXPECT_NEAR(total / Runs, c.meanCount, 4 * c.countDeviation / std::sqrt(double(Runs)))
            << "factor " << c.densityFactor;
    }
}

TEST(GenerateGalaxy, EveryRunAndEverySeedGivesAnotherGalaxy) {
    auto first = stateWith(1.17, 2.68);
    auto second = stateWith(1.17, 2.68);
    auto otherSeed = stateWith(1.17, 2.68);
    Random random(31), otherRandom(32);
    GenerateGalaxy(*first, random, '.');
    GenerateGalaxy(*second, random, '.'); // the generator goes on from run to run
    GenerateGalaxy(*otherSeed, otherRandom, '.');
    EXPECT_FALSE(first->StarGrid == second->StarGrid);
    EXPECT_FALSE(first->StarGrid == otherSeed->StarGrid);
    EXPECT_FALSE(second->StarGrid == otherSeed->StarGrid);
}

TEST(GenerateGalaxy, DensityFactorZeroEmptiesTheGalaxy) {
    auto state = stateWith(1.17, 2.68);
    Random random(4);
    GenerateGalaxy(*state, random, '.');
    ASSERT_GT(state->StarCount, 0);
    state->DensityFactor = 0.0;
    GenerateGalaxy(*state, random, '.');
    EXPECT_EQ(state->StarCount, 0);
    EXPECT_EQ(occupiedCells(*state), 0);
    EXPECT_EQ(state->Texts.Edit1, "0");
    EXPECT_EQ(state->Texts.Edit6, "0.0");
}

TEST(GenerateGalaxy, ZeroScaleLengthIsAnInvalidOperationAtTheCentre) {
    auto state = stateWith(1.17, 0.0);
    Random random(3);
    RandomDraws draws(random);
    EXPECT_THROW(GenerateGalaxy(*state, random, '.'), InvalidFloatOperation);
    EXPECT_THROW(generateGalaxyCellByCell(*state, draws, '.'), InvalidFloatOperation);
}

TEST(GenerateGalaxy, ListsStopAtCapacityAndTheGridKeepsOnlyListedStars) {
    auto state = stateWith(1000.0, 9.00); // p >= 1 in the whole disk: about 1.15 million certain stars
    Random random(6);
    GenerateGalaxy(*state, random, '.');
    ASSERT_EQ(state->StarCount, StarCapacity);
    EXPECT_EQ(occupiedCells(*state), StarCapacity);
    EXPECT_EQ(random.position(), static_cast<std::uint64_t>(GridCellCount) + 3u * StarCapacity);
    // The listed stars are the first StarCapacity allowed cells in scan order.
    const GridPoint last = state->Stars[StarCapacity - 1];
    int allowedUpToLast = 0;
    for (int dx = -269; dx <= last.x; ++dx)
        for (int dy = -2; dy <= 2; ++dy)
            for (int dz = -269; dz <= 270; ++dz)
                if (isAllowedCell(dx, dy, dz) && scanKey({dx, dy, dz}) <= scanKey(last))
                    ++allowedUpToLast;
    EXPECT_EQ(allowedUpToLast, StarCapacity);
    EXPECT_EQ(state->Texts.Edit1, "320000");
    EXPECT_EQ(state->Texts.Edit6, "480.0");
}

// Hands the chosen cells a fixed real draw and every other cell 1.0; integer draws are 0.
class DrawsAtCells : public GalaxyDrawSource {
public:
    explicit DrawsAtCells(std::map<int, double> drawAt) : drawAt_(std::move(drawAt)) {}
    double real() override {
        const auto found = drawAt_.find(cell_++);
        return found == drawAt_.end() ? 1.0 : found->second;
    }
    int integer(int) override { return 0; }

private:
    std::map<int, double> drawAt_;
    int cell_ = 0;
};

// The occupation probability p = exp(-r / (9 ScaleLength)) DensityFactor, with r the distance in grid
// units (9 to the kiloparsec) of the cell (i, j, k) from the centre cell (270, 5, 270), the layer offset
// j - 5 included. The test computes r from the cell indices itself, so a radius in the plane only or
// another number of grid units per kiloparsec fails it. Both generations are read at each cell: the fast
// one through the thresholds it generated with, the cell-by-cell one by a draw of exactly p (a hit) and
// one of the next double above p (a miss).
TEST(OccupationRule, EachCellsChanceFallsExponentiallyWithItsThreeDimensionalDistance) {
    struct Cell {
        const char* where;
        int i, j, k;
    } const cells[] = {
        {"centre", 270, 5, 270},
        {"on the x axis", 310, 5, 270},
        {"on the z axis", 270, 5, 150},
        {"diagonal", 300, 5, 310},
        {"outer layer", 300, 3, 310},
        {"outer layer, far out", 100, 7, 300},
        {"diagonal in layer", 250, 6, 250},
    };
    struct Parameters {
        double densityFactor, scaleLength;
    } const parameterSets[] = {{0.90, 2.68}, {1.80, 9.00}, {1.17, 1.00}};
    for (const Parameters& parameters : parameterSets) {
        auto expectedChance = [&](const Cell& cell) {
            const double dx = cell.i - 270, dy = cell.j - 5, dz = cell.k - 270;
            const double r = std::sqrt(dx * dx + dy * dy + dz * dz);
            return std::exp(-r / (9 * parameters.scaleLength)) * parameters.densityFactor;
        };
        auto fast = stateWith(parameters.densityFactor, parameters.scaleLength);
        Random random(5);
        GenerateGalaxy(*fast, random, '.');
        const DiskThresholds* thresholds = fast->Caches.tabulatedThresholds();
        ASSERT_TRUE(thresholds);
        std::map<int, double> exactly, justAbove;
        for (const Cell& cell : cells) {
            SCOPED_TRACE(testing::Message() << cell.where << ", factor " << parameters.densityFactor
                                            << ", length " << parameters.scaleLength);
            const double p = expectedChance(cell);
            std::int64_t rows[3][GridCellsK];
            thresholds->fillSlab(cell.i - 270, rows);
            EXPECT_EQ(rows[std::abs(cell.j - 5)][cell.k - 1], occupationThreshold(p));
            exactly[gridIndex(cell.i, cell.j, cell.k)] = p;
            justAbove[gridIndex(cell.i, cell.j, cell.k)] = std::nextafter(p, 2.0);
        }
        auto hits = stateWith(parameters.densityFactor, parameters.scaleLength);
        auto misses = stateWith(parameters.densityFactor, parameters.scaleLength);
        DrawsAtCells hitDraws(exactly), missDraws(justAbove);
        generateGalaxyCellByCell(*hits, hitDraws, '.');
        generateGalaxyCellByCell(*misses, missDraws, '.');
        for (const Cell& cell : cells) {
            const int index = gridIndex(cell.i, cell.j, cell.k);
            if (expectedChance(cell) >= 1.0)
                continue; // a certain cell: every draw hits
            EXPECT_EQ(int(hits->StarGrid[index]), 1) << cell.where << ", factor " << parameters.densityFactor;
            EXPECT_EQ(int(misses->StarGrid[index]), 0)
                << cell.where << ", factor " << parameters.densityFactor;
        }
    }
}

TEST(OccupationThreshold, IsTheLargestDrawNumeratorThatStillHits) {
    const double denormalMin = std::numeric_limits<double>::denorm_min();
    const double cases[] = {
        0.0, denormalMin, 1e-300, 0x1p-53, 0x1.8p-53, 1e-10, 0.3, 0.5, std::nextafter(1.0, 0.0), 1.0, 1.8};
    for (double p : cases) {
        const std::int64_t threshold = occupationThreshold(p);
        // The real draw with numerator m is m * 2^-53, exactly as Random::real makes it.
        auto hits = [p](std::int64_t m) { return static_cast<double>(m) * 0x1p-53 <= p; };
        ASSERT_GE(threshold, 0) << p;
        EXPECT_TRUE(hits(std::min(threshold, DrawNumeratorCount - 1))) << p;
        if (threshold < DrawNumeratorCount - 1) {
            EXPECT_FALSE(hits(threshold + 1)) << p;
        } else {
            EXPECT_TRUE(hits(DrawNumeratorCount - 1)) << p;
        }
    }
    EXPECT_EQ(occupationThreshold(-0.1), -1);
    EXPECT_EQ(occupationThreshold(std::numeric_limits<double>::quiet_NaN()), -1);
}

TEST(GalaxyTotals, MassRoundsHalfUpForEveryTieOfTheStarCount) {
    auto state = std::make_unique<ModelState>();
    // A count's mass is 0.0015 * count billion suns; it ends in a 5 after the shown decimal exactly for
    // the odd multiples of 100, which must all round up.
    for (int count = 100; count < StarCapacity; count += 200) {
        state->StarCount = count;
        showGalaxyTotals(*state, '.');
        const int tenths = (15 * count + 500) / 1000;
        ASSERT_EQ(state->Texts.Edit6, std::to_string(tenths / 10) + "." + std::to_string(tenths % 10))
            << count;
        ASSERT_EQ(state->Texts.Edit1, std::to_string(count));
    }
    state->StarCount = 21300;
    showGalaxyTotals(*state, ',');
    EXPECT_EQ(state->Texts.Edit6, "32,0");
}

} // namespace
