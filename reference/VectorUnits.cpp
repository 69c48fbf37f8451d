/*
 * Filters a fixed list of units through the platform's availability check, keeping the list's
 * order.
 */
#include "reference/VectorUnits.h"

std::vector<VectorUnit> availableVectorUnits() {
    std::vector<VectorUnit> units;
    for (const VectorUnit unit : {VectorUnit::Scalar, VectorUnit::Avx2, VectorUnit::Avx512})
        if (vectorUnitAvailable(unit))
            units.push_back(unit);
    return units;
}
