#include "model/GenerateGalaxy.h"

#include "model/DiskRowKernel.h"
#include "model/DiskThresholds.h"
#include "model/GalaxyRules.h"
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

// Below this many stars, emptying their cells one by one reads and writes less memory than clearing
// the star layers whole (1.5 MB): each star costs a read of its 12 bytes and a write to a cache line.
constexpr int StarsEmptiedOneByOne = 32768;

// Empties the grid, which holds exactly the listed stars. A few stars have their cells emptied one by
// one, which leaves most of the grid untouched: the first generation finds it still zero and writes
// only its stars' cells, so most of the grid's pages are never touched in a typical run. Many stars
// are emptied fastest by clearing the star layers whole.
void emptyListedCells(ModelState& state) {
    StarCell* const grid = state.StarGrid.data();
    const int count = std::clamp(state.StarCount, 0, StarCapacity);
    state.StarCount = 0;
    if (count > StarsEmptiedOneByOne) {
        constexpr int LayerCells = (LastStarLayer - FirstStarLayer + 1) * GridCellsK;
        for (int i = 1; i <= GridCellsI; ++i)
            std::fill_n(grid + gridIndex(i, FirstStarLayer, 1), LayerCells, StarCell{0});
        return;
    }
    for (int n = 0; n < count; ++n) {
        const GridPoint& star = state.Stars[n];
        const int i = star.x + CentreI, j = star.y + CentreJ, k = star.z + CentreK;
        if (i >= 1 && i <= GridCellsI && j >= 1 && j <= GridCellsJ && k >= 1 && k <= GridCellsK)
            grid[gridIndex(i, j, k)] = 0;
    }
}

// Lists the row's hits as stars n, n + 1, ... in scan order with their view copies and marks their
// cells, taking three integer draws per star from jitterDraws in star order; returns the new star
// count. Hits beyond the capacity of the lists stay empty, so the grid holds exactly the listed stars.
int listRowStars(ModelState& state, const DiskRow& row, const std::int32_t* hitOffsets, int hits,
                 StarCell* cells, int n, Random& jitterDraws) {
    const int listed = std::min(hits, StarCapacity - n);
    for (int h = 0; h < listed; ++h)
        cells[hitOffsets[h]] = 1;
    std::int32_t jitter[3 * GridCellsK];
    jitterDraws.integers(3, jitter, static_cast<std::size_t>(3 * listed));
    const std::int32_t* const scaled = scaledCoordinates().data() + (CentreK - 1); // indexed by coordinate
    GridPoint* const stars = state.Stars.data() + n;
    GridPoint* const viewStars = state.ViewStars.data() + n;
    for (int h = 0; h < listed; ++h) {
        const int dz = row.firstDz + hitOffsets[h];
        const std::int32_t* const draws = jitter + 3 * h;
        stars[h] = {row.dx, row.dy, dz};
        viewStars[h] = {scaled[row.dx] + draws[0] - 1, row.dy + draws[1] - 1, scaled[dz] + draws[2] - 1};
    }
    return n + listed;
}

// Decides every cell of the disk once and lists the stars with their view copies, row by row, on an
// empty grid. The rows outside the star layers and the ends of the star rows beyond the disk stay empty. The
// real draw of cell index c is the c-th draw from the start, so each row inside the disk peeks its own
// stretch and the cells outside are never computed. The integer draws come after all real draws, so
// a second generator starts there and follows the stars as the rows list them.
void decideOccupancyAndList(ModelState& state, const DiskThresholds& thresholds, Random& random) {
    StarCell* const grid = state.StarGrid.data();
    std::uint64_t draws[GridCellsK];
    std::int32_t hitOffsets[GridCellsK + DiskRowOffsetSlack];
    std::int64_t thresholdsAlongK[3][GridCellsK];
    Random jitterDraws = random;
    jitterDraws.skip(GridCellCount);
    int n = 0;
    for (int i = 1; i <= GridCellsI; ++i) {
        thresholds.fillSlab(i - CentreI, thresholdsAlongK);
        for (int j = 1; j <= GridCellsJ; ++j) {
            StarCell* const rowCells = grid + gridIndex(i, j, 1);
            const DiskRow row = j >= FirstStarLayer && j <= LastStarLayer ? diskRow(i, j) : DiskRow{};
            if (row.count == 0)
                continue;
            const int firstK = row.firstDz + CentreK;
            // The row's cells are marked after its draws are made and decided: asking for their cache
            // lines now lets the memory fetch them meanwhile.
            for (int c = 0; c < row.count; c += 64)
                __builtin_prefetch(rowCells + (firstK - 1) + c, 1);
            random.peekBlock(static_cast<std::uint64_t>(gridIndex(i, j, firstK)),
                             static_cast<std::size_t>(row.count), draws);
            const int hits = decideDiskRow(draws, thresholdsAlongK[std::abs(row.dy)] + (firstK - 1),
                                           row.count, hitOffsets);
            n = listRowStars(state, row, hitOffsets, hits, rowCells + (firstK - 1), n, jitterDraws);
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
