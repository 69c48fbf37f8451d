#include "model/GenerateGalaxy.h"

#include "model/DiskHitLists.h"
#include "model/DiskRowKernel.h"
#include "model/DiskThresholds.h"
#include "model/GalaxyRules.h"
#include "model/RowStarsKernel.h"
#include "platform/PixelRounding.h"
#include "platform/SideBySide.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <future>
#include <memory>

namespace {

// The cells of one row (fixed i and j) that lie within the disk: a run of consecutive k.
struct DiskRow {
    int dx, dy;  // model x and y of the row
    int firstDz; // model z of the first cell in the disk
    int count;   // cells in the disk, 0 if none
};

DiskRow diskRow(int i, int j) {
    DiskRow row{i - CentreI, j - CentreJ, 0, 0};
    const int room = DiskRadiusSquared - row.dx * row.dx - row.dy * row.dy;
    if (room < 0)
        return row;
    const int reach = integerSquareRoot(room);
    row.firstDz = std::max(-reach, 1 - CentreK);
    row.count = std::min(reach, GridCellsK - CentreK) - row.firstDz + 1;
    return row;
}

// Round(0.6666 * coordinate) for every model x or z, indexed by k - 1; the jitter R - 1 is added after
// rounding, which gives the same integer because 0.6666 * coordinate never lies near a half.
const std::array<std::int32_t, GridCellsK>& scaledCoordinates() {
    static const std::array<std::int32_t, GridCellsK> table = [] {
        std::array<std::int32_t, GridCellsK> result{};
        for (int k = 1; k <= GridCellsK; ++k)
            result[k - 1] = roundToPixel(ViewScale * (k - CentreK));
        return result;
    }();
    return table;
}

// Below this many stars, emptying their cells one by one touches less memory than clearing the grid
// whole (365 KB): each star costs a read of its 12 bytes and a write to a cache line.
constexpr int StarsEmptiedOneByOne = 32768;

// Empties the grid, which holds exactly the listed stars. A few stars have their cells emptied one by
// one, which leaves most of the grid untouched: the first generation finds it still zero and writes
// only its stars' cells, so a small galaxy never touches most of the grid's pages. Many stars are
// emptied fastest by clearing the grid whole.
void emptyListedCells(ModelState& state) {
    const int count = std::clamp(state.StarCount, 0, StarCapacity);
    state.StarCount = 0;
    if (count > StarsEmptiedOneByOne) {
        state.StarGrid.clear();
        return;
    }
    for (int n = 0; n < count; ++n) {
        const GridPoint& star = state.Stars[n];
        const int i = star.x + CentreI, j = star.y + CentreJ, k = star.z + CentreK;
        if (i >= 1 && i <= GridCellsI && j >= 1 && j <= GridCellsJ && k >= 1 && k <= GridCellsK)
            state.StarGrid.reset(gridIndex(i, j, k));
    }
}

// Lists the row's hits as stars n, n + 1, ... in scan order with their view copies and marks their
// cells, taking three integer draws per star from jitterDraws in star order; returns the new star
// count. Hits beyond the capacity of the lists stay empty, so the grid holds exactly the listed stars.
int listRowStars(ModelState& state, const DiskRow& row, const std::int32_t* hitOffsets, int hits,
                 int firstCell, int n, Random& jitterDraws) {
    const int listed = std::min(hits, StarCapacity - n);
    for (int h = 0; h < listed; ++h)
        state.StarGrid.set(static_cast<std::size_t>(firstCell + hitOffsets[h]));
    std::int32_t jitter[3 * GridCellsK];
    jitterDraws.integers(3, jitter, static_cast<std::size_t>(3 * listed));
    const RowStars rowStars{row.dx,     row.dy, row.firstDz, scaledCoordinates().data() + (CentreK - 1),
                            hitOffsets, jitter};
    auto* const stars = reinterpret_cast<std::int32_t*>(state.Stars.data() + n);
    auto* const viewStars = reinterpret_cast<std::int32_t*>(state.ViewStars.data() + n);
    writeRowStars(rowStars, listed, stars, viewStars);
    return n + listed;
}

// The slabs i = first .. last. The disk is decided and listed in two halves side by side, one on a
// second thread: every draw is a pure function of its place in the sequence, so each half computes its
// own.
struct SlabRange {
    int first, last;
};
constexpr SlabRange LowerHalf{1, GridCellsI / 2};
constexpr SlabRange UpperHalf{GridCellsI / 2 + 1, GridCellsI};
constexpr int StarLayers = LastStarLayer - FirstStarLayer + 1;
constexpr int RowsInHalf = (GridCellsI / 2) * StarLayers;
static_assert(UpperHalf.last - UpperHalf.first + 1 == GridCellsI / 2, "two halves of one size");
// The halves mark their stars in the grid at once: no 64-bit word of the grid may hold star cells of both.
static_assert(gridIndex(LowerHalf.last, LastStarLayer, GridCellsK) / 64 <
                  gridIndex(UpperHalf.first, FirstStarLayer, 1) / 64,
              "the halves' star cells share no word of the grid");

DiskHitLists& hitLists(ModelState& state) {
    DiskHitLists& lists = state.Caches.hitLists();
    if (lists.lower.rowHits.empty())
        for (DiskHitList* half : {&lists.lower, &lists.upper}) {
            half->rowHits.resize(RowsInHalf);
            half->offsets.resize(std::size_t(RowsInHalf) * GridCellsK + DiskRowOffsetSlack);
        }
    return lists;
}

// Decides every star-layer cell of the slabs that lies within the disk, from its own real draw, and
// writes the hits; returns how many there are. The rows outside the star layers and the ends of the star
// rows beyond the disk stay empty, and their draws are never computed.
int decideSlabs(const DiskThresholds& thresholds, const Random& random, SlabRange slabs, DiskHitList& hits) {
    std::uint64_t draws[GridCellsK];
    std::int64_t thresholdsAlongK[3][GridCellsK];
    int total = 0, r = 0;
    for (int i = slabs.first; i <= slabs.last; ++i) {
        thresholds.fillSlab(i - CentreI, thresholdsAlongK);
        for (int j = FirstStarLayer; j <= LastStarLayer; ++j, ++r) {
            const DiskRow row = diskRow(i, j);
            int rowHits = 0;
            if (row.count > 0) {
                const int firstK = row.firstDz + CentreK;
                // The real draw of cell index c is the c-th draw from the start.
                random.peekBlock(static_cast<std::uint64_t>(gridIndex(i, j, firstK)),
                                 static_cast<std::size_t>(row.count), draws);
                rowHits = decideDiskRow(draws, thresholdsAlongK[std::abs(row.dy)] + (firstK - 1), row.count,
                                        hits.offsets.data() + total);
            }
            hits.rowHits[std::size_t(r)] = rowHits;
            total += rowHits;
        }
    }
    return total;
}

// Lists the decided hits of the slabs as stars n, n + 1, ... in scan order; returns the new star count.
int listSlabs(ModelState& state, SlabRange slabs, const DiskHitList& hits, int n, Random& jitterDraws) {
    int r = 0;
    std::size_t at = 0;
    for (int i = slabs.first; i <= slabs.last; ++i)
        for (int j = FirstStarLayer; j <= LastStarLayer; ++j, ++r) {
            const int rowHits = hits.rowHits[std::size_t(r)];
            if (rowHits == 0)
                continue;
            const DiskRow row = diskRow(i, j);
            n = listRowStars(state, row, hits.offsets.data() + at, rowHits,
                             gridIndex(i, j, row.firstDz + CentreK), n, jitterDraws);
            at += std::size_t(rowHits);
        }
    return n;
}

// Decides every cell of the disk once and lists the stars with their view copies on an empty grid, the
// two halves side by side. The integer draws come after all real draws and follow the stars in order:
// the upper half's start where the lower half's end, which is known once the lower half is decided:
// three a listed star, unless a draw was rejected (a chance of 3 in 2^64 a draw). That is found
// afterwards, and the upper half is then listed again from the right place.
void decideOccupancyAndList(ModelState& state, const DiskThresholds& thresholds, Random& random) {
    DiskHitLists& lists = hitLists(state);
    std::promise<int> lowerDecided;
    std::future<int> lowerHits = lowerDecided.get_future();
    Random lowerJitter = random;
    lowerJitter.skip(GridCellCount);
    Random upperJitter = random;
    int lowerListed = 0, count = 0;
    std::uint64_t upperStart = 0;
    runSideBySide(
        [&] {
            const int hits = decideSlabs(thresholds, random, LowerHalf, lists.lower);
            lowerDecided.set_value(hits);
            listSlabs(state, LowerHalf, lists.lower, 0, lowerJitter);
        },
        [&] {
            decideSlabs(thresholds, random, UpperHalf, lists.upper);
            lowerListed = std::min(lowerHits.get(), StarCapacity);
            upperJitter.skip(GridCellCount + 3 * std::uint64_t(lowerListed));
            upperStart = upperJitter.position();
            count = listSlabs(state, UpperHalf, lists.upper, lowerListed, upperJitter);
        });
    if (lowerJitter.position() != upperStart) {
        upperJitter = lowerJitter;
        count = listSlabs(state, UpperHalf, lists.upper, lowerListed, upperJitter);
    }
    state.StarCount = count;
    random = upperJitter;
}

} // namespace

void GenerateGalaxy(ModelState& state, Random& random, char decimalSeparator) {
    DiskThresholds& thresholds = state.Caches.thresholds();
    thresholds.tabulate(state.DensityFactor, state.ScaleLength);
    emptyListedCells(state);
    decideOccupancyAndList(state, thresholds, random);
    setCubeCorners(state);
    showGalaxyTotals(state, decimalSeparator);
}
