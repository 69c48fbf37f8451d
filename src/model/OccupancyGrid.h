#pragma once

#include "model/LazyZeroAllocator.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The cells of the model grid, one bit each: 1 holds a star, 0 is empty. The 2,916,000 cells take
// 365 KB, so the part a generation writes stays in the processor's caches and a small galaxy touches
// few pages of memory. Cells are numbered as gridIndex numbers them.
class OccupancyGrid {
public:
    explicit OccupancyGrid(std::size_t cells) : words_((cells + 63) / 64) {}

    // 1 or 0; cell must be below the number of cells the grid was made with.
    int operator[](std::size_t cell) const { return static_cast<int>(words_[cell / 64] >> (cell % 64) & 1u); }
    void set(std::size_t cell) { words_[cell / 64] |= bit(cell); }
    void reset(std::size_t cell) { words_[cell / 64] &= ~bit(cell); }
    void assign(std::size_t cell, bool star) { star ? set(cell) : reset(cell); }
    // Empties every cell.
    void clear();
    // How many cells hold a star.
    std::size_t count() const;

    bool operator==(const OccupancyGrid& other) const { return words_ == other.words_; }

private:
    static std::uint64_t bit(std::size_t cell) { return std::uint64_t{1} << (cell % 64); }

    std::vector<std::uint64_t, LazyZeroAllocator<std::uint64_t>> words_;
};
