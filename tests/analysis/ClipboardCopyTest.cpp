/*
 * Paints a diagram whose neighbouring pixels all differ, composes the clip bitmap from it and
 * compares every pixel of the result with the diagram moved 4 columns right and 8 rows down.
 */
#include "analysis/ClipboardCopy.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ClipBitmap, HoldsTheShownDiagramBelowAWhiteStripOnTopAndLeft) {
    auto surfaces = std::make_unique<Surfaces>();
    Canvas& diagram = surfaces->PaintBox5;
    // every pixel different from its neighbours, so that any shift shows
    for (int row = 0; row < diagram.height(); ++row)
        for (int col = 0; col < diagram.width(); ++col)
            diagram.setPixel(
                col, row,
                Rgb{std::uint8_t(col), std::uint8_t(row), std::uint8_t(col / 256 + 3 * (row / 256))});

    composeClipBitmap(*surfaces);
    const Canvas& clip = surfaces->ClipBitmap;

    ASSERT_EQ(clip.width(), 604);
    ASSERT_EQ(clip.height(), 458);
    for (int row = 0; row < clip.height(); ++row)
        for (int col = 0; col < clip.width(); ++col) {
            // Clip pixel (4, 8) must be diagram pixel (0, 0); testing for the strip first keeps
            // col - 4 and row - 8 from going negative.
            const Rgb expected = col < 4 || row < 8 ? Colors::White : diagram.pixel(col - 4, row - 8);
            ASSERT_EQ(clip.pixel(col, row), expected) << col << ", " << row;
        }
}

} // namespace
