#pragma once

#include <cstdint>

// A position in grid units (model stars) or view units (the 3D view's copies and the cube).
struct GridPoint {
    std::int32_t x = 0, y = 0, z = 0;
    constexpr bool operator==(const GridPoint&) const = default;
};
