#include "model/ModelState.h"

ModelState::ModelState()
    : StarGrid(GridCellCount, 0), Stars(StarCapacity), ViewStars(StarCapacity), RotatedStars(StarCapacity) {}
