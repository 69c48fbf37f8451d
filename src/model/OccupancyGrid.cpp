/*
 * Clears and counts cells 64 at a time, so spare bits in the last word must stay 0.
 */
#include "model/OccupancyGrid.h"

#include <algorithm>
#include <bit>

void OccupancyGrid::clear() {
    std::fill(words_.begin(), words_.end(), std::uint64_t{0});
}

std::size_t OccupancyGrid::count() const {
    std::size_t stars = 0;
    for (std::uint64_t word : words_)
        stars += static_cast<std::size_t>(std::popcount(word));
    return stars;
}
