#include "model/GenerateGalaxy.h"

#include "model/DiskRowKernel.h"
#include "model/DiskThresholds.h"
#include "model/GalaxyRules.h"
#include "model/RowStarsKernel.h"
#include "platform/PixelRounding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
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

// Decides every cell of the disk once and lists the stars with their view copies, row by row, on an
// empty grid. The rows outside the star layers and the ends of the star rows beyond the disk stay empty. The
// real draw of cell index c is the c-th draw from the start, so each row inside the disk peeks its own
// stretch and the cells outside are never computed. The integer draws come after all real draws, so
// a second generator starts there and follows the stars as the rows list them.
void decideOccupancyAndList(ModelState& state, const DiskThresholds& thresholds, Random& random) {
    std::uint64_t draws[GridCellsK];
    std::int32_t hitOffsets[GridCellsK + DiskRowOffsetSlack];
    std::int64_t thresholdsAlongK[3][GridCellsK];
    Random jitterDraws = random;
    jitterDraws.skip(GridCellCount);
    int n = 0;
    for (int i = 1; i <= GridCellsI; ++i) {
        thresholds.fillSlab(i - CentreI, thresholdsAlongK);
        for (int j = 1; j <= GridCellsJ; ++j) {
            const DiskRow row = j >= FirstStarLayer && j <= LastStarLayer ? diskRow(i, j) : DiskRow{};
            if (row.count == 0)
                continue;
            const int firstK = row.firstDz + CentreK;
            random.peekBlock(static_cast<std::uint64_t>(gridIndex(i, j, firstK)),
                             static_cast<std::size_t>(row.count), draws);
            const int hits = decideDiskRow(draws, thresholdsAlongK[std::abs(row.dy)] + (firstK - 1),
                                           row.count, hitOffsets);
            n = listRowStars(state, row, hitOffsets, hits, gridIndex(i, j, firstK), n, jitterDraws);
        }
    }
    state.StarCount = n;
    random = jitterDraws;
}

} // namespace

void GenerateGalaxy(ModelState& state, Random& random) {
    if (!state.Thresholds)
        state.Thresholds = std::make_unique<DiskThresholds>();
    state.Thresholds->tabulate(state.DensityFactor, state.ScaleLength);
    emptyListedCells(state);
    decideOccupancyAndList(state, *state.Thresholds, random);
    setCubeCorners(state);
    showGalaxyTotals(state);
}
