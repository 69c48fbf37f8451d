#pragma once

#include "model/LazyZeroAllocator.h"

#include <cstdint>
#include <vector>

// The hits of one half of the disk's slabs as a generation decided them: for each star row in scan
// order its number of hits, and the offsets along the rows of the cells that hold a star, row after row.
struct DiskHitList {
    std::vector<std::int32_t, LazyZeroAllocator<std::int32_t>> rowHits;
    std::vector<std::int32_t, LazyZeroAllocator<std::int32_t>> offsets;
};

// The two halves the generation decides side by side, kept for the run so that their memory is not
// taken anew on every generation; only the entries of actual hits are ever written.
struct DiskHitLists {
    DiskHitList lower, upper;
};
