/*
 * Checks that swapBackground repaints a layer from one picture to another and keeps what was drawn
 * on top. A layer pixel counts as background when it equals the old picture at its own position
 * plus the offset; it then takes the new picture's colour from there. The tests build layers from
 * the old picture, add marks in colours neither picture holds, swap, and compare the result.
 */
#include "platform/BackgroundSwap.h"

#include <gtest/gtest.h>

namespace {

constexpr Rgb Grey{128, 128, 128};

// An old picture with a black "word" in its middle and a new one with the word moved and recoloured.
struct Pictures {
    Canvas before{8, 6, Colors::White};
    Canvas after{8, 6, Colors::White};
    Pictures() {
        for (int x = 2; x <= 4; ++x)
            before.setPixel(x, 2, Colors::Black);
        for (int x = 3; x <= 6; ++x)
            after.setPixel(x, 3, Grey);
    }
};

TEST(BackgroundSwap, PixelsShowingTheOldPictureTakeTheNewOneMarksStay) {
    const Pictures p;
    struct Case {
        const char* what;
        PixelPoint offset;
        PixelPoint mark; // in layer coordinates
    };
    // Each mark lands on picture pixel (3, 2), inside the old word: with offset (-2, -1), layer
    // pixel (5, 3) gives 5 - 2 = 3 and 3 - 1 = 2.
    const Case cases[] = {
        {"layer covering the pictures", {0, 0}, {3, 2}},
        {"layer lying inside the pictures", {1, 1}, {2, 1}},
        {"layer hanging over their top left", {-2, -1}, {5, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Canvas layer(6, 5);
        for (int y = 0; y < layer.height(); ++y)
            for (int x = 0; x < layer.width(); ++x) {
                const int px = x + c.offset.x, py = y + c.offset.y;
                // Yellow fills the part of the layer with no picture under it, which the swap must
                // leave as it is.
                layer.setPixel(x, y, p.before.contains(px, py) ? p.before.pixel(px, py) : Colors::Yellow);
            }
        layer.setPixel(c.mark.x, c.mark.y, Colors::Blue);
        swapBackground(layer, p.before, p.after, c.offset);
        for (int y = 0; y < layer.height(); ++y)
            for (int x = 0; x < layer.width(); ++x) {
                const int px = x + c.offset.x, py = y + c.offset.y;
                Rgb expected = p.after.contains(px, py) ? p.after.pixel(px, py) : Colors::Yellow;
                if (PixelPoint{x, y} == c.mark)
                    expected = Colors::Blue;
                EXPECT_EQ(layer.pixel(x, y), expected) << "at (" << x << ", " << y << ")";
            }
    }
}

TEST(BackgroundSwap, SwappingBackRestoresTheLayerExactly) {
    const Pictures p;
    Canvas layer = p.before;
    layer.setPixel(0, 0, Colors::Red);
    layer.setPixel(3, 2, Colors::Red); // a mark over the old word
    const Canvas original = layer;
    swapBackground(layer, p.before, p.after);
    EXPECT_FALSE(layer == original);
    // The way back is exact because red occurs in neither picture; a mark equal to the new picture
    // at its spot would be taken for background.
    swapBackground(layer, p.after, p.before);
    EXPECT_TRUE(layer == original);
}

TEST(BackgroundSwap, PicturesOfDifferentSizesAreRefused) {
    Canvas layer(4, 4);
    EXPECT_THROW(swapBackground(layer, Canvas(4, 4), Canvas(4, 5)), std::invalid_argument);
}

} // namespace
