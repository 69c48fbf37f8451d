/*
 * Walks the overlap of the layer and the shifted pictures row by row, comparing packed pixels and
 * replacing matches in place.
 */
#include "platform/BackgroundSwap.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

void swapBackground(Canvas& layer, const Canvas& oldPicture, const Canvas& newPicture, PixelPoint offset) {
    if (oldPicture.width() != newPicture.width() || oldPicture.height() != newPicture.height())
        throw std::invalid_argument("swapBackground needs two pictures of one size");
    // Bounds are in layer coordinates, so an offset of -5 starts at 5; a 327-wide layer at 10 on a
    // 345-wide picture ends at min(327, 335) = 327. Without overlap the loops do not run.
    const int left = std::max(0, -offset.x), top = std::max(0, -offset.y);
    const int right = std::min(layer.width(), oldPicture.width() - offset.x);
    const int bottom = std::min(layer.height(), oldPicture.height() - offset.y);
    for (int y = top; y < bottom; ++y) {
        // Taking writable bits first gives the layer its own buffer if it shared the old
        // picture's, so writes here leave that picture intact for the comparisons.
        std::uint32_t* row = layer.bits() + std::size_t(y) * std::size_t(layer.width());
        const std::size_t rowBeneath = std::size_t(y + offset.y) * std::size_t(oldPicture.width());
        for (int x = left; x < right; ++x) {
            const std::size_t beneath = rowBeneath + std::size_t(x + offset.x);
            if (row[x] == oldPicture.bits()[beneath])
                row[x] = newPicture.bits()[beneath];
        }
    }
}
