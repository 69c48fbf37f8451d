/*
 * Renders small, hand-placed scenes with RenderScene and checks single pixels and colour totals:
 * the border, the cube lines, the stars over them and the clipping at the picture's edges. The
 * fixture empties the shared model state before each test and brings its own drawing surfaces, so
 * a test starts without a cube drawn earlier. What was drawn before matters, since the border
 * takes its colour from the previous render.
 */
#include "ViewTestSupport.h"

#include "view/RenderScene.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class RenderSceneTest : public testing::Test {
protected:
    void SetUp() override { resetToEmptyGalaxy(state); }

    int countPixels(const Canvas& canvas, Rgb color) const {
        int count = 0;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                count += canvas.pixel(x, y) == color;
        return count;
    }

    // Fills the view copy alone and leaves Stars untouched; there is no bounds check, as the tests
    // add a handful of stars after a reset.
    void addViewStar(GridPoint point) { state.ViewStars[state.StarCount++] = point; }

    ModelState& state = sharedModelState();
    // New for each test, because googletest builds a new fixture object every time; the border
    // test relies on surfaces that have not yet seen a cube.
    std::unique_ptr<Surfaces> surfaces = std::make_unique<Surfaces>();
};

TEST_F(RenderSceneTest, BorderTakesThePenColourTheSceneLastDrewWith) {
    Canvas& scene = surfaces->SceneBitmap;
    // Samples the top row and the left column. The picture is 600 wide and 601 high, so the last
    // column is 599 and the last row 600.
    const auto borderIs = [&](Rgb color) {
        return scene.pixel(0, 0) == color && scene.pixel(599, 0) == color && scene.pixel(0, 600) == color &&
               scene.pixel(300, 0) == color && scene.pixel(0, 300) == color;
    };
    // A cube edge at the unrotated view: the near face's left side runs down column 97.
    const auto cubeEdgeShown = [&] { return scene.pixel(97, 300) == Colors::CubeGrey; };

    state.CubeVisible = false;
    RenderScene(state, *surfaces, 0, 0);
    EXPECT_TRUE(borderIs(Colors::Black)) << "before any cube was drawn";
    EXPECT_FALSE(cubeEdgeShown());

    state.CubeVisible = true;
    RenderScene(state, *surfaces, 0, 0);
    EXPECT_TRUE(borderIs(Colors::Black)) << "the first cube is drawn only after the clearing";
    EXPECT_TRUE(cubeEdgeShown());
    // The same call as before gives another border: the clearing now runs with the grey pen left
    // by the previous render.
    RenderScene(state, *surfaces, 0, 0);
    EXPECT_TRUE(borderIs(Colors::CubeGrey)) << "once a cube was drawn";

    state.CubeVisible = false;
    RenderScene(state, *surfaces, 0, 0);
    EXPECT_TRUE(borderIs(Colors::CubeGrey)) << "after the cube was switched off";
    EXPECT_FALSE(cubeEdgeShown());
    EXPECT_EQ(scene.pixel(1, 1), Colors::Black);
    // The top row has 600 pixels and the left column 601, and they share the corner (0, 0): 1200
    // in all.
    EXPECT_EQ(countPixels(scene, Colors::CubeGrey), 600 + 601 - 1) << "only the border is grey";
}

TEST_F(RenderSceneTest, WithoutStarsOnlyTheCubeIsDrawnAndShown) {
    RenderScene(state, *surfaces, 20, 18);
    const Canvas& scene = surfaces->SceneBitmap;
    EXPECT_EQ(countPixels(scene, Colors::Yellow), 0);
    const int grey = countPixels(scene, Colors::CubeGrey);
    EXPECT_GT(grey, 600 + 601 - 1) << "cube lines besides the border";
    EXPECT_EQ(grey + countPixels(scene, Colors::Black), 600 * 601) << "nothing but black and grey";
    // Corner 1 of the start view, where the cube path starts.
    EXPECT_EQ(scene.pixel(179, 169), Colors::CubeGrey);
    EXPECT_TRUE(surfaces->PaintBox1 == scene) << "the scene is copied onto the paint box";
}

TEST_F(RenderSceneTest, StarsAreDrawnOverTheCubeLines) {
    // A pixel is 300 + c * 1500 / (1500 + z), rounded: -179 * 1500 / 1321 is -203.3, giving column
    // 97, and 3 * 1500 / 1650 is 2.7, giving row 303.
    addViewStar({-179, 0, -179}); // on the cube's near left edge: pixel (97, 300)
    addViewStar({0, 0, 0});       // the centre: pixel (300, 300)
    addViewStar({0, 3, 150});     // behind the picture plane: pixel (300, 303)
    RenderScene(state, *surfaces, 0, 0);
    const Canvas& scene = surfaces->SceneBitmap;
    EXPECT_EQ(scene.pixel(97, 300), Colors::Yellow);
    EXPECT_EQ(scene.pixel(97, 299), Colors::CubeGrey);
    EXPECT_EQ(scene.pixel(300, 300), Colors::Yellow);
    EXPECT_EQ(scene.pixel(300, 303), Colors::Yellow);
    EXPECT_EQ(countPixels(scene, Colors::Yellow), 3);
}

TEST_F(RenderSceneTest, StarsOffThePictureAreLeftOut) {
    addViewStar({400, 0, 0});    // column 700
    addViewStar({0, -301, 0});   // row -1
    addViewStar({0, 301, 0});    // row 601, one below the last
    addViewStar({-300, 300, 0}); // (0, 600), the last row's first pixel
    RenderScene(state, *surfaces, 0, 0);
    // Without a column check, column 700 of row 300 would wrap to column 100 of row 301 in a
    // row-by-row buffer; the count catches such a stray pixel.
    EXPECT_EQ(countPixels(surfaces->SceneBitmap, Colors::Yellow), 1);
    EXPECT_EQ(surfaces->SceneBitmap.pixel(0, 600), Colors::Yellow);
}

} // namespace
