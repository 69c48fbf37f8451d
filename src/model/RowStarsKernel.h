#pragma once

#include <cstdint>

// What a row's stars are made of: the row's place, the hits' offsets along it and three jitter draws a hit.
struct RowStars {
    int dx, dy, firstDz;
    const std::int32_t* scaled; // Round(0.6666 * coordinate), indexed by the coordinate
    const std::int32_t* hitOffsets;
    const std::int32_t* jitter; // 3 * listed values: x, y, z of the first hit, then of the next ...
};

// Writes the model stars and their view copies of a row's first `listed` hits as flat integers, three
// a star: star h is (dx, dy, firstDz + hitOffsets[h]), its view copy (scaled[dx] - 1 + jitter x,
// dy - 1 + jitter y, scaled[dz] - 1 + jitter z).
void writeRowStars(const RowStars& row, int listed, std::int32_t* stars, std::int32_t* viewStars);
