#pragma once

#include "model/ModelState.h"
#include "platform/Random.h"

// Builds a new random galaxy: one real draw per grid cell in i, j, k order (k fastest) decides
// whether the cell holds a star, then three integer draws per star, in star order, jitter its view copy.
// Writes StarGrid, StarCount, Stars, ViewStars, CubeCorners, Edit1 and Edit6 (its mass with
// decimalSeparator), and keeps the occupation thresholds of these parameters in Thresholds for the next
// generation.
//
// Only cells that can hold a star have their draw computed; the others are skipped in place, so the
// galaxy and the generator's position are exactly those of generateGalaxyCellByCell on the same seed.
// Lists at most StarCapacity stars: occupied cells past that stay empty in the grid too.
// The two halves of the disk (i up to 270, and beyond) are decided and listed side by side, the upper
// half on a second thread that has ended when this returns; the result is the same as in one pass.
void GenerateGalaxy(ModelState& state, Random& random, char decimalSeparator);
