/*
 * Refreshes two diagram boxes in turn and compares each, pixel by pixel, with the part of its
 * picture that starts at ProbeDiagram::OffsetInPicture. One loop serves both through a table of
 * member pointers and refresh functions.
 */
#include "probe/DiagramRefresh.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Diagram {
    const char* name;
    Canvas Surfaces::*box;
    Canvas Surfaces::*picture;
    void (*refresh)(Surfaces&);
};

TEST(DiagramRefresh, LaysDownThePictureBeneathTheBoxAndKeepsPenAndBrush) {
    const Diagram diagrams[] = {
        {"PaintBox3", &Surfaces::PaintBox3, &Surfaces::Image3, refreshPaintBox3},
        {"PaintBox4", &Surfaces::PaintBox4, &Surfaces::Image4, refreshPaintBox4},
    };
    for (const Diagram& d : diagrams) {
        // Fresh surfaces for each diagram keep the first refresh from influencing the second.
        auto surfaces = std::make_unique<Surfaces>();
        Canvas& picture = (*surfaces).*d.picture;
        Canvas& box = (*surfaces).*d.box;
        // A picture where every pixel tells its own position, and a box full of stale dots.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, Rgb{std::uint8_t(x), std::uint8_t(y), std::uint8_t(x >> 8)});
        box.fill(Colors::Red);
        box.setPenColor(Colors::Blue);
        box.setPenWidth(2);

        d.refresh(*surfaces);

        // Mismatches are counted so that a bad copy gives one failure instead of thousands. The
        // blue channel tells apart columns 256 apart: column 300 would be stored as red 44, blue
        // 1, and column 44 as red 44, blue 0.
        int wrong = 0;
        for (int y = 0; y < box.height(); ++y)
            for (int x = 0; x < box.width(); ++x)
                wrong += box.pixel(x, y) != picture.pixel(x + ProbeDiagram::OffsetInPicture.x,
                                                          y + ProbeDiagram::OffsetInPicture.y);
        EXPECT_EQ(wrong, 0) << d.name;
        EXPECT_EQ(box.penColor(), Colors::Blue) << d.name;
        EXPECT_EQ(box.penWidth(), 2) << d.name;
        EXPECT_EQ(box.brushColor(), Colors::White) << d.name;
    }
}

} // namespace
