/*
 * Makes each cache on the first call of its accessor and hands back that same object on later
 * calls.
 */
#include "model/GenerationCaches.h"

#include "model/DiskHitLists.h"
#include "model/DiskThresholds.h"
#include "model/HaloRadiusTable.h"

// Defaulted here, where the three cache types are complete, because unique_ptr needs the full type
// to delete what it owns.
GenerationCaches::GenerationCaches() = default;
GenerationCaches::~GenerationCaches() = default;
GenerationCaches::GenerationCaches(GenerationCaches&&) noexcept = default;
GenerationCaches& GenerationCaches::operator=(GenerationCaches&&) noexcept = default;

DiskThresholds& GenerationCaches::thresholds() {
    if (!thresholds_)
        thresholds_ = std::make_unique<DiskThresholds>();
    return *thresholds_;
}

DiskHitLists& GenerationCaches::hitLists() {
    if (!hitLists_)
        hitLists_ = std::make_unique<DiskHitLists>();
    return *hitLists_;
}

HaloRadiusTable& GenerationCaches::haloRadii() {
    if (!haloRadii_)
        haloRadii_ = std::make_unique<HaloRadiusTable>();
    return *haloRadii_;
}
