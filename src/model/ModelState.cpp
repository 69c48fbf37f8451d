#include "model/ModelState.h"

#include "model/DiskHitLists.h"
#include "model/DiskThresholds.h"

ModelState::ModelState()
    : StarGrid(GridCellCount), Stars(StarCapacity), ViewStars(StarCapacity), RotatedStars(StarCapacity) {}

ModelState::~ModelState() = default;
