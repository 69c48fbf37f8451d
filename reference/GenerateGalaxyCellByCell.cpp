/*
 * Builds the star grid and then the star lists from it, in two scans with the same i, j, k
 * nesting. The first scan takes one real draw per cell and the second three integer draws per
 * listed star, so the real draws all come before the integer ones. The totals are shown last,
 * after StarCount has been set.
 */
#include "reference/GenerateGalaxyCellByCell.h"

#include "model/GalaxyRules.h"
#include "platform/PixelRounding.h"

#include <cmath>

namespace {

void decideOccupancy(ModelState& state, GalaxyDrawSource& draws) {
    for (int i = 1; i <= GridCellsI; ++i)
        for (int j = 1; j <= GridCellsJ; ++j)
            for (int k = 1; k <= GridCellsK; ++k) {
                const int dx = i - CentreI, dy = j - CentreJ, dz = k - CentreK;
                // The squared distance is an exact integer, so the root is the first step that can
                // round.
                const int s = dx * dx + dy * dy + dz * dz;
                const double r = std::sqrt(static_cast<double>(s));
                const double p = occupationProbability(r, state.DensityFactor, state.ScaleLength);
                // Every cell takes its draw, also those emptied below, so the sequence of draws does not
                // depend on which cells may hold a star.
                const double u = draws.real();
                // The comparison includes equality: a draw of exactly 0 passes even where p is 0.
                bool star = u <= p;
                if (j < FirstStarLayer || j > LastStarLayer || r > DiskRadius)
                    star = false;
                state.StarGrid.assign(gridIndex(i, j, k), star);
            }
}

void listStars(ModelState& state, GalaxyDrawSource& draws) {
    int n = 0;
    for (int i = 1; i <= GridCellsI; ++i)
        for (int j = 1; j <= GridCellsJ; ++j)
            for (int k = 1; k <= GridCellsK; ++k) {
                const int cell = gridIndex(i, j, k);
                if (state.StarGrid[cell] != 1)
                    continue;
                if (n == StarCapacity) {
                    // The lists are full: the cell stays empty so the grid still matches the lists.
                    state.StarGrid.reset(cell);
                    // A cell skipped here takes no integer draws, and the scan runs on so that the
                    // remaining star cells are cleared too.
                    continue;
                }
                GridPoint& star = state.Stars[n];
                GridPoint& view = state.ViewStars[n];
                star.x = i - CentreI;
                // integer(3) - 1 is -1, 0 or 1, which moves the view point by up to one unit per
                // axis: star.y = 5 gives view.y 4, 5 or 6. The draws go to x, y and z in this
                // order. Only x and z are scaled by ViewScale and therefore rounded.
                view.x = roundToPixel(draws.integer(3) + ViewScale * star.x - 1);
                star.y = j - CentreJ;
                view.y = draws.integer(3) + star.y - 1;
                star.z = k - CentreK;
                view.z = roundToPixel(draws.integer(3) + ViewScale * star.z - 1);
                ++n;
            }
    state.StarCount = n;
}

} // namespace

void generateGalaxyCellByCell(ModelState& state, GalaxyDrawSource& draws, char decimalSeparator) {
    decideOccupancy(state, draws);
    setCubeCorners(state);
    listStars(state, draws);
    showGalaxyTotals(state, decimalSeparator);
}
