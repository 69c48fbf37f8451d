#pragma once

#include "model/GalaxyRules.h"
#include "model/ModelState.h"

#include <array>
#include <cstdint>

// The occupation thresholds (occupationThreshold of occupationProbability) of the disk cells for one
// pair of parameters. A cell's chance depends only on its integer squared distance s from the centre,
// so the exponential is taken once per distinct s of the star-layer cells within the disk (about
// 41,000 values) instead of once per cell.
class DiskThresholds {
public:
    // Makes the table for these parameters, unless it already holds it. Throws InvalidFloatOperation
    // as occupationProbability does; the table then holds no parameters' thresholds.
    void tabulate(double densityFactor, double scaleLength);

    // The thresholds along k (indexed by k - 1) of the star rows of the slab at model x = dx, one row
    // for each |y| of 0, 1 and 2: layers y and -y have the same thresholds. All three are filled over
    // the range of the widest row (y = 0); a narrower row reads only its own part.
    void fillSlab(int dx, std::int64_t (&thresholdsAlongK)[3][GridCellsK]) const;

private:
    // Four entries past the disk let the rows |y| = 1 and 2 be filled over the widest row's range.
    std::array<std::int64_t, DiskRadiusSquared + 5> bySquaredDistance_{};
    // The bits of the parameters the table holds (bits, since -0.0 and 0.0 give other thresholds).
    bool tabulated_ = false;
    std::uint64_t densityFactorBits_ = 0, scaleLengthBits_ = 0;
};
