/*
 * Sizes the grid and star arrays once; their allocator supplies the zeros.
 */
#include "model/ModelState.h"

ModelState::ModelState()
    : StarGrid(GridCellCount), Stars(StarCapacity), ViewStars(StarCapacity), RotatedStars(StarCapacity) {}

ModelState::~ModelState() = default;
