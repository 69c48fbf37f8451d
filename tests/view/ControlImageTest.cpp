#include "ControlImage.h"
#include "ViewTestSupport.h"

#include "view/DiskViewPaint.h"
#include "view/RenderScene.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Whole pictures of the hand-made galaxy, checked by eye once and kept as control images. The pixel facts
// of the other tests pin down the rules; these catch what no single fact covers.
class ControlImageTest : public testing::Test {
protected:
    void SetUp() override {
        buildHandMadeGalaxy(state);
        setReferenceCube(state);
        state.CubeVisible = true;
    }
    ModelState& state = sharedModelState();
    std::unique_ptr<Surfaces> surfaces = std::make_unique<Surfaces>();
};

TEST_F(ControlImageTest, SceneAtTheStartView) {
    state.View3D = true;
    // Rendered twice as at start-up, so the border is already grey.
    RenderScene(state, *surfaces, 20, 18);
    RenderScene(state, *surfaces, 20, 18);
    // A few pixels of slack for refinements of the line rules; the stars themselves are pinned exactly
    // by the comparison with the point-by-point render.
    EXPECT_TRUE(matchesControlImage(surfaces->PaintBox1, "scene_start_view", 20, 0));
}

TEST_F(ControlImageTest, FaceOnMap) {
    state.View3D = false;
    refreshPaintBox1(state, *surfaces);
    // Glyphs differ from one machine's fonts to the next: the label cells are left out.
    const std::vector<PixelRect> labelCells = {
        {383, 308, 24, 20}, {473, 308, 24, 20}, {563, 308, 37, 20}, {518, 278, 82, 20},
        {270, 203, 24, 20}, {270, 113, 24, 20}, {270, 23, 24, 20},
    };
    EXPECT_TRUE(matchesControlImage(surfaces->PaintBox1, "face_on_map", 0, 0, labelCells));
}

} // namespace
