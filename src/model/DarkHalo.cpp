/*
 * Bounds the particle count by every array; negative counts become zero.
 */
#include "model/DarkHalo.h"

#include <algorithm>

std::size_t HaloParticles::usableCount() const {
    return std::min(
        {static_cast<std::size_t>(std::max(Count, 0)), X.size(), Y.size(), Z.size(), View.size()});
}
