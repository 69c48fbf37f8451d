#pragma once

#include <memory>

class DiskThresholds;
struct DiskHitLists;
class HaloRadiusTable;

// What generating a galaxy and its halo keeps from one generation to the next: the disk cells'
// occupation thresholds (about 580 KB, tabulated again only when the density factor or the scale length
// changes), the hits of the disk's rows between deciding and listing them, and the halo's radius table.
// Kept so that a new galaxy takes no fresh memory, which costs about 14 us per 4 KiB page here. Every
// model state owns its own, so two states generating on two threads share nothing. Each part is made on
// its first use.
class GenerationCaches {
public:
    GenerationCaches();
    ~GenerationCaches();
    GenerationCaches(GenerationCaches&&) noexcept;
    GenerationCaches& operator=(GenerationCaches&&) noexcept;

    DiskThresholds& thresholds();
    // The thresholds of the last generation; nullptr before the first one.
    const DiskThresholds* tabulatedThresholds() const { return thresholds_.get(); }

    // Empty until the generation sizes them on first use.
    DiskHitLists& hitLists();

    HaloRadiusTable& haloRadii();

private:
    std::unique_ptr<DiskThresholds> thresholds_;
    std::unique_ptr<DiskHitLists> hitLists_;
    std::unique_ptr<HaloRadiusTable> haloRadii_;
};
