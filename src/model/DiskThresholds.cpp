#include "model/DiskThresholds.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

namespace {

// Each squared distance s that some star-layer cell within the disk has. Depends on the grid alone, so
// it is found once. s depends on |dx|, |dy| and |dz| only, and on the grid each runs through every value
// from 0 to its largest, so a quarter of one layer per |dy| gives them all.
const std::vector<std::int32_t>& diskSquaredDistances() {
    static const std::vector<std::int32_t> distances = [] {
        constexpr int LargestDx = std::max(CentreI - 1, GridCellsI - CentreI);
        constexpr int LargestDy = std::max(CentreJ - FirstStarLayer, LastStarLayer - CentreJ);
        constexpr int LargestDz = std::max(CentreK - 1, GridCellsK - CentreK);
        std::vector<bool> occurs(DiskRadiusSquared + 1, false);
        for (int dx = 0; dx <= LargestDx; ++dx)
            for (int dy = 0; dy <= LargestDy; ++dy)
                for (int dz = 0; dz <= LargestDz; ++dz) {
                    const int s = dx * dx + dy * dy + dz * dz;
                    if (s > DiskRadiusSquared)
                        break;
                    occurs[s] = true;
                }
        std::vector<std::int32_t> result;
        for (int s = 0; s <= DiskRadiusSquared; ++s)
            if (occurs[s])
                result.push_back(s);
        return result;
    }();
    return distances;
}

} // namespace

void DiskThresholds::tabulate(double densityFactor, double scaleLength) {
    const auto densityBits = std::bit_cast<std::uint64_t>(densityFactor);
    const auto lengthBits = std::bit_cast<std::uint64_t>(scaleLength);
    if (tabulated_ && densityBits == densityFactorBits_ && lengthBits == scaleLengthBits_)
        return;
    tabulated_ = false;
    // The radius as the cell-by-cell rule computes it: the square root of the exact squared distance.
    for (const std::int32_t s : diskSquaredDistances())
        bySquaredDistance_[s] = occupationThreshold(
            occupationProbability(std::sqrt(static_cast<double>(s)), densityFactor, scaleLength));
    tabulated_ = true;
    densityFactorBits_ = densityBits;
    scaleLengthBits_ = lengthBits;
}

// The three rows are filled in one pass: their entries for one dz lie side by side in the table
// (s, s + 1, s + 4), so each cache line is fetched once for all three.
void DiskThresholds::fillSlab(int dx, std::int64_t (&thresholdsAlongK)[3][GridCellsK]) const {
    const int reach = integerSquareRoot(DiskRadiusSquared - dx * dx);
    const std::int64_t* const byDz2 = bySquaredDistance_.data() + dx * dx;
    for (int dz = 0; dz <= std::min(reach, GridCellsK - CentreK); ++dz) {
        const std::int64_t* const entry = byDz2 + dz * dz;
        for (int layerOffset = 0; layerOffset <= 2; ++layerOffset)
            thresholdsAlongK[layerOffset][CentreK - 1 + dz] = entry[layerOffset * layerOffset];
    }
    // The cells at -dz have the distances of those at +dz, filled just above: copied from there, the
    // scattered table is read once per distance.
    for (int layerOffset = 0; layerOffset <= 2; ++layerOffset) {
        std::int64_t* const row = thresholdsAlongK[layerOffset] + (CentreK - 1);
        for (int dz = 1; dz <= std::min(reach, CentreK - 1); ++dz)
            row[-dz] = row[dz];
    }
}
