#include "model/GenerateGalaxy.h"

#include "model/DiskRowKernel.h"
#include "model/GalaxyRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// The chance of a star depends on the cell only through its integer squared distance s from the
// centre, so the exponential is needed once per distinct s, not once per cell.
struct DiskDistances {
    std::vector<std::int32_t> squared; // each s that some star-layer cell within the disk has
    std::vector<double> radius;        // its square root, as the cell-by-cell rule computes it
};

// Depends on the grid alone, so it is found on the first generation and kept.
const DiskDistances& diskDistances() {
    static const DiskDistances distances = [] {
        std::vector<bool> occurs(DiskRadiusSquared + 1, false);
        for (int dx = 1 - CentreI; dx <= GridCellsI - CentreI; ++dx)
            for (int dy = FirstStarLayer - CentreJ; dy <= LastStarLayer - CentreJ; ++dy)
                for (int dz = 1 - CentreK; dz <= GridCellsK - CentreK; ++dz) {
                    const int s = dx * dx + dy * dy + dz * dz;
                    if (s <= DiskRadiusSquared)
                        occurs[s] = true;
                }
        DiskDistances result;
        for (int s = 0; s <= DiskRadiusSquared; ++s)
            if (occurs[s]) {
                result.squared.push_back(s);
                result.radius.push_back(std::sqrt(static_cast<double>(s)));
            }
        return result;
    }();
    return distances;
}

// occupationThreshold of each squared distance for the current parameters; kept between
// generations so a generation allocates nothing.
std::array<std::int64_t, DiskRadiusSquared + 1> thresholdBySquaredDistance;

void computeThresholds(double densityFactor, double scaleLength) {
    const DiskDistances& distances = diskDistances();
    for (std::size_t n = 0; n < distances.squared.size(); ++n)
        thresholdBySquaredDistance[distances.squared[n]] =
            occupationThreshold(occupationProbability(distances.radius[n], densityFactor, scaleLength));
}

int integerSquareRoot(int value) {
    int root = static_cast<int>(std::sqrt(static_cast<double>(value)));
    while (root * root > value)
        --root;
    while ((root + 1) * (root + 1) <= value)
        ++root;
    return root;
}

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

// Appends the row's hits to the star list in scan order; returns the new star count.
int listRowStars(const DiskRow& row, const std::int32_t* hitOffsets, int hits, std::int32_t* cells,
                 GridPoint* stars, int n) {
    for (int h = 0; h < hits; ++h) {
        if (n == StarCapacity) {
            // The lists are full: the cell stays empty so the grid still matches the lists.
            cells[hitOffsets[h]] = 0;
            continue;
        }
        stars[n++] = {row.dx, row.dy, row.firstDz + hitOffsets[h]};
    }
    return n;
}

// The thresholds of a row's disk cells, indexed by k - 1. They depend on dx^2 + dy^2 + dz^2 only, so
// they are symmetric in dz, and layers y and -y share them.
void fillRowThresholds(const DiskRow& row, std::int64_t* thresholdAlongK) {
    const std::int64_t* const byDz2 = thresholdBySquaredDistance.data() + row.dx * row.dx + row.dy * row.dy;
    const int firstK = row.firstDz + CentreK;
    const int lastK = firstK + row.count - 1;
    for (int dz = 0; CentreK - dz >= firstK || CentreK + dz <= lastK; ++dz) {
        const std::int64_t threshold = byDz2[dz * dz];
        if (CentreK - dz >= firstK)
            thresholdAlongK[CentreK - dz - 1] = threshold;
        if (CentreK + dz <= lastK)
            thresholdAlongK[CentreK + dz - 1] = threshold;
    }
}

// Assigns every cell of the grid once: the rows outside the star layers and the ends of the star
// rows beyond the disk are empty; the real draw of cell index c is the c-th draw from the start, so
// each row inside the disk peeks its own stretch and the cells outside are never computed.
int decideOccupancyAndList(ModelState& state, const Random& random) {
    std::int32_t* const grid = state.StarGrid.data();
    std::uint64_t draws[GridCellsK];
    std::int32_t hitOffsets[GridCellsK + DiskRowOffsetSlack];
    // Indexed by |y|: layer -y comes first in the scan and fills what layer y reuses.
    std::int64_t thresholdsAlongK[3][GridCellsK];
    int n = 0;
    for (int i = 1; i <= GridCellsI; ++i)
        for (int j = 1; j <= GridCellsJ; ++j) {
            std::int32_t* const rowCells = grid + gridIndex(i, j, 1);
            const DiskRow row = j >= FirstStarLayer && j <= LastStarLayer ? diskRow(i, j) : DiskRow{};
            if (row.count == 0) {
                std::fill(rowCells, rowCells + GridCellsK, 0);
                continue;
            }
            const int firstK = row.firstDz + CentreK;
            const int endK = firstK + row.count;
            std::fill(rowCells, rowCells + (firstK - 1), 0);
            std::fill(rowCells + (endK - 1), rowCells + GridCellsK, 0);
            std::int64_t* const thresholds = thresholdsAlongK[std::abs(row.dy)];
            if (row.dy <= 0)
                fillRowThresholds(row, thresholds);
            const int firstCell = gridIndex(i, j, firstK);
            random.peekBlock(static_cast<std::uint64_t>(firstCell), static_cast<std::size_t>(row.count),
                             draws);
            const int hits = decideDiskRow(draws, thresholds + (firstK - 1), row.count,
                                           rowCells + (firstK - 1), hitOffsets);
            n = listRowStars(row, hitOffsets, hits, rowCells + (firstK - 1), state.Stars.data(), n);
        }
    return n;
}

// Round(0.6666 * coordinate) for every model x or z; the jitter R - 1 is added after rounding, which
// gives the same integer because 0.6666 * coordinate never lies near a half.
const std::array<std::int32_t, GridCellsK>& scaledCoordinates() {
    static const std::array<std::int32_t, GridCellsK> table = [] {
        std::array<std::int32_t, GridCellsK> result{};
        for (int k = 1; k <= GridCellsK; ++k)
            result[k - 1] = static_cast<std::int32_t>(std::lrint(ViewScale * (k - CentreK)));
        return result;
    }();
    return table;
}

// The integer draws follow all real draws, three per star in star order.
void placeViewStars(ModelState& state, Random& random) {
    const std::int32_t* const scaled = scaledCoordinates().data() + (CentreK - 1); // indexed by coordinate
    constexpr int StarsPerBlock = 1024;
    std::int32_t jitter[3 * StarsPerBlock];
    for (int first = 0; first < state.StarCount; first += StarsPerBlock) {
        const int count = std::min(StarsPerBlock, state.StarCount - first);
        random.integers(3, jitter, static_cast<std::size_t>(3 * count));
        const GridPoint* const stars = state.Stars.data() + first;
        GridPoint* const viewStars = state.ViewStars.data() + first;
        for (int n = 0; n < count; ++n) {
            const std::int32_t* const draws = jitter + 3 * n;
            viewStars[n] = {scaled[stars[n].x] + draws[0] - 1, stars[n].y + draws[1] - 1,
                            scaled[stars[n].z] + draws[2] - 1};
        }
    }
}

} // namespace

void GenerateGalaxy(ModelState& state, Random& random) {
    computeThresholds(state.DensityFactor, state.ScaleLength);
    state.StarCount = decideOccupancyAndList(state, random);
    random.skip(GridCellCount);
    setCubeCorners(state);
    placeViewStars(state, random);
    showGalaxyTotals(state);
}
