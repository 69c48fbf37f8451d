/*
 * Checks the face-on map at the level of single pixels: where a star lands, what covers it, where
 * axes and ticks end, and which drawing state is left behind. Each test starts from an empty
 * galaxy in the shared model state and adds only the stars it needs, so every other white or
 * yellow pixel can be accounted for.
 */
#include "ViewTestSupport.h"

#include "view/FaceOnMap.h"

#include <gtest/gtest.h>

namespace {

class FaceOnMapTest : public testing::Test {
protected:
    void SetUp() override {
        resetToEmptyGalaxy(state);
        state.View3D = false;
    }
    // Appends at the current count, so it relies on StarCount having been reset before the first
    // star of a test.
    void addStar(GridPoint point) { state.Stars[state.StarCount++] = point; }

    ModelState& state = sharedModelState();
    Canvas box{600, 601, Colors::Black};
};

TEST_F(FaceOnMapTest, StarLandsOnItsFaceOnPixelWhateverItsHeight) {
    struct Case {
        GridPoint star;
        PixelPoint pixel;
        Rgb shown; // the axes are drawn last and cover a star on them
    };
    // The expected pixel is (300 + x, 300 - z): star (-269, 0, -269) lands on (31, 569), and (100,
    // 0, -50) on (400, 350). The y coordinate plays no part.
    const Case cases[] = {
        {{270, 0, 0}, {570, 300}, Colors::White}, // under the outermost right tick
        {{0, 0, 270}, {300, 30}, Colors::White},  // under the top tick
        {{270, 0, -40}, {570, 340}, Colors::Yellow},  {{10, 0, 270}, {310, 30}, Colors::Yellow},
        {{-269, 0, -269}, {31, 569}, Colors::Yellow}, {{100, 0, -50}, {400, 350}, Colors::Yellow},
    };
    // Axes without stars, drawn once as the base for each expected picture.
    Canvas bareMap(600, 601, Colors::Black);
    DrawMapAxes(bareMap);
    for (const Case& c : cases) {
        // The height runs through both signs and zero, and the pixel must stay the same for all
        // five values.
        for (int y = -2; y <= 2; ++y) {
            SCOPED_TRACE(testing::Message() << "star (" << c.star.x << ", " << y << ", " << c.star.z << ")");
            // Back to zero so that exactly one star is on each map.
            state.StarCount = 0;
            addStar({c.star.x, y, c.star.z});
            Canvas map(600, 601, Colors::Black);
            DrawFaceOnMap(state, map, FaceOnMap::UnitName);
            EXPECT_EQ(map.pixel(c.pixel.x, c.pixel.y), c.shown);
            Canvas expected = bareMap;
            // For the two stars hidden under a tick this writes white over white, so there the
            // whole map must equal the bare one.
            expected.setPixel(c.pixel.x, c.pixel.y, c.shown);
            EXPECT_TRUE(map == expected) << "nothing but the star differs from the bare map";
        }
    }
}

// The label's black cell is painted over the stars. The second star lies clear of the cells and
// shows that stars are drawn at all, so the black pixel is the label's doing.
TEST_F(FaceOnMapTest, LabelCellHidesAStarBeneathIt) {
    addStar({90, 0, -15}); // pixel (390, 315), inside the cell of the first "10" at (385, 310)
    addStar({95, 0, -40}); // pixel (395, 340), below every label
    DrawFaceOnMap(state, box, FaceOnMap::UnitName);
    EXPECT_EQ(box.pixel(390, 315), Colors::Black);
    EXPECT_EQ(box.pixel(395, 340), Colors::Yellow);
}

TEST_F(FaceOnMapTest, AxesAndTicksAreWhiteAndStopShortOfTheirEnds) {
    DrawFaceOnMap(state, box, FaceOnMap::UnitName); // no stars: only axes, ticks and labels
    struct Case {
        PixelPoint pixel;
        Rgb color;
        const char* what;
    };
    // Lines leave out their end point, as the neighbouring pairs show: the left tick is white at
    // rows 292 and 307 but black at 308, and the vertical axis is white at row 599 but black at
    // 600. The horizontal axis reaches column 599 because the box is only 600 wide.
    const Case cases[] = {
        {{1, 300}, Colors::White, "horizontal axis start"},
        {{599, 300}, Colors::White, "horizontal axis reaches the right edge"},
        {{0, 300}, Colors::Black, "left of the horizontal axis"},
        {{300, 1}, Colors::White, "vertical axis start"},
        {{300, 599}, Colors::White, "vertical axis last pixel"},
        {{300, 600}, Colors::Black, "the line leaves out its end"},
        {{300, 0}, Colors::Black, "above the vertical axis"},
        {{30, 292}, Colors::White, "left tick top"},
        {{30, 307}, Colors::White, "left tick bottom"},
        {{30, 308}, Colors::Black, "left tick leaves out its end"},
        {{120, 291}, Colors::Black, "above a tick"},
        {{292, 570}, Colors::White, "lowest tick on the vertical axis"},
        {{307, 480}, Colors::White, "right end of a vertical-axis tick"},
        {{308, 480}, Colors::Black, "beyond a vertical-axis tick"},
        {{210, 200}, Colors::Black, "off the axes"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(box.pixel(c.pixel.x, c.pixel.y), c.color) << c.what;
    // Labels: white text inside each cell, and only in the labelled quadrant.
    const auto whiteIn = [&](int left, int top, int right, int bottom) {
        // Right and bottom are exclusive, and each comparison adds 0 or 1.
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                count += box.pixel(x, y) == Colors::White;
        return count;
    };
    // Only the presence of white is asked for, because the exact glyph pixels depend on the
    // machine's fonts.
    EXPECT_GT(whiteIn(385, 310, 397, 321), 0) << "\"10\" below the tick at column 390";
    EXPECT_GT(whiteIn(520, 280, 580, 291), 0) << "\"Kiloparsec\"";
    EXPECT_GT(whiteIn(272, 25, 284, 36), 0) << "\"30\" left of the top tick";
    // The area begins at row 310 and ends before column 290, clear of the ticks, which reach down
    // to row 307 and start at column 292. Any white in it could therefore only be text.
    EXPECT_EQ(whiteIn(0, 310, 290, 600), 0) << "the lower left quadrant carries no label";
}

TEST_F(FaceOnMapTest, LeavesBlackBrushWhitePenAndWhiteFont) {
    // Every value differs from the one expected afterwards, so the checks cannot pass on settings
    // that were there before the call.
    box.setPenWidth(3);
    box.setPenColor(Colors::Blue);
    box.setBrushColor(Colors::Red);
    box.setFontColor(Colors::Red);
    DrawFaceOnMap(state, box, FaceOnMap::UnitName);
    EXPECT_EQ(box.brushColor(), Colors::Black);
    EXPECT_EQ(box.penColor(), Colors::White);
    EXPECT_EQ(box.penWidth(), 1);
    EXPECT_EQ(box.fontColor(), Colors::White);
    EXPECT_EQ(box.font(), FontSpec{}) << "the window's default font is kept";
}

} // namespace
