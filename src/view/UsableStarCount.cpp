/*
 * Takes the shortest of the three star arrays as the limit, so one index fits all; a negative
 * count gives 0.
 */
#include "view/UsableStarCount.h"

#include <algorithm>

int usableStarCount(const ModelState& state) {
    const std::size_t capacity =
        std::min({state.Stars.size(), state.ViewStars.size(), state.RotatedStars.size()});
    return static_cast<int>(std::min<std::size_t>(std::max(state.StarCount, 0), capacity));
}
