#pragma once

#include "model/ModelState.h"

// Where the cell-by-cell generation takes its draws from, in the order it needs them.
class GalaxyDrawSource {
public:
    virtual ~GalaxyDrawSource() = default;
    virtual double real() = 0;      // uniform in [0, 1)
    virtual int integer(int n) = 0; // uniform in {0, ..., n - 1}
};

// The generation as its rules read, one cell and one draw at a time: a square root, an exponential
// and a draw for each of the 2,916,000 cells, then a second scan of the grid to list the stars.
// GenerateGalaxy must match it bit for bit; this one states what that means.
void generateGalaxyCellByCell(ModelState& state, GalaxyDrawSource& draws, char decimalSeparator);
