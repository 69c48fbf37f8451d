/*
 * Checks how the paint box is repainted in both modes, using the hand-made galaxy with its cube.
 * In 3D mode the box must show the scene bitmap left by the last render; in map mode a refresh
 * must lay down the background before the map. The model state is shared, so SetUp rebuilds it
 * before each test.
 */
#include "ViewTestSupport.h"

#include "view/DiskViewPaint.h"
#include "view/FaceOnMap.h"
#include "view/RenderScene.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class DiskViewPaintTest : public testing::Test {
protected:
    void SetUp() override {
        buildHandMadeGalaxy(state);
        setReferenceCube(state);
        state.CubeVisible = true;
        state.View3D = true;
    }
    ModelState& state = sharedModelState();
    std::unique_ptr<Surfaces> surfaces = std::make_unique<Surfaces>();
};

TEST_F(DiskViewPaintTest, RepaintIn3DModeShowsTheLastSceneWithoutRecomputingIt) {
    RenderScene(state, *surfaces, 20, 18);
    const Canvas rendered = surfaces->SceneBitmap;
    state.StarCount = 0; // a changed model must not show before the next render
    // A colour that makes the comparison below fail if the repaint leaves the box untouched.
    surfaces->PaintBox1.fill(Colors::Red);
    PaintBox1Paint(state, *surfaces);
    EXPECT_TRUE(surfaces->PaintBox1 == rendered);
}

TEST_F(DiskViewPaintTest, RefreshLaysDownShapeAndWindowBackgroundBeneathTheMap) {
    state.View3D = false;
    Canvas& box = surfaces->PaintBox1;
    box.fill(Colors::Red); // stale marks that the refresh must wipe

    refreshPaintBox1(state, *surfaces);

    // Built by hand from the same layers: black for rows 0 to 599, window background for row 600,
    // then the map on top.
    Canvas expected(600, 601, Colors::Black);
    for (int x = 0; x < 600; ++x)
        expected.setPixel(x, 600, Colors::WindowBackground);
    DrawFaceOnMap(state, expected, FaceOnMap::UnitName);
    EXPECT_TRUE(box == expected);
    EXPECT_EQ(box.pixel(0, 600), Colors::WindowBackground) << "the bottom row lies below Shape1";
    EXPECT_EQ(box.pixel(0, 599), Colors::Black);
}

TEST_F(DiskViewPaintTest, LayingDownTheBackgroundLeavesTheCanvasStateAlone) {
    RenderScene(state, *surfaces, 20, 18);
    Canvas& box = surfaces->PaintBox1;
    // Set after the render and to distinctive values, so a refresh that borrowed the pen, brush or
    // font without restoring it would show up below.
    box.setPenColor(Colors::Blue);
    box.setPenWidth(3);
    box.setBrushColor(Colors::Red);
    box.setFontColor(Colors::Yellow);
    box.moveTo(12, 34);
    refreshPaintBox1(state, *surfaces);
    EXPECT_EQ(box.penColor(), Colors::Blue);
    EXPECT_EQ(box.penWidth(), 3);
    EXPECT_EQ(box.brushColor(), Colors::Red);
    EXPECT_EQ(box.fontColor(), Colors::Yellow);
    EXPECT_EQ(box.penPosition(), (PixelPoint{12, 34}));
    EXPECT_TRUE(box == surfaces->SceneBitmap) << "in 3D mode the scene covers the whole box";
}

} // namespace
