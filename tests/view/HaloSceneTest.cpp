/*
 * Renders a galaxy with a dark halo and judges the result by counting pixels: the fast scene
 * against a point-by-point render, the scene with the halo against one without, and the same for
 * the face-on map. The tests work on the model state shared by the suites, so SetUp fills it and
 * TearDown takes the halo out again. Each comparison of two pictures is backed by a count of
 * violet pixels, because two pictures without a halo would also agree.
 */
#include "ViewTestSupport.h"

#include "model/GenerateDarkHalo.h"
#include "platform/Random.h"
#include "platform/VectorUnit.h"
#include "reference/SceneReference.h"
#include "reference/VectorUnits.h"
#include "view/FaceOnMap.h"
#include "view/HaloScene.h"
#include "view/RenderScene.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

int pixelsOf(const Canvas& canvas, Rgb color) {
    int count = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            count += canvas.pixel(x, y) == color ? 1 : 0;
    return count;
}

// Walks the size of a, so b must be at least as large; 0 means the pictures are identical over
// that area.
int differingPixels(const Canvas& a, const Canvas& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) == b.pixel(x, y) ? 0 : 1;
    return count;
}

// The hand-made galaxy with a halo at the start values of the halo sliders, shown.
class HaloScene : public testing::Test {
protected:
    void SetUp() override {
        ModelState& state = sharedModelState();
        resetToEmptyGalaxy(state);
        buildHandMadeGalaxy(state);
        state.Halo.Enabled = true;
        state.Halo.Shown = true;
        Random random(2024);
        generateDarkHalo(state, random, '.');
    }
    // resetToEmptyGalaxy does not touch the halo settings, so a halo left on here would carry over
    // into whatever test uses the shared state next.
    void TearDown() override {
        ModelState& state = sharedModelState();
        state.Halo.Enabled = false;
        state.Halo.Shown = false;
        Random random(1);
        generateDarkHalo(state, random, '.');
    }
};

TEST_F(HaloScene, DrawsEveryParticleAsThePointByPointRenderDoesInEveryVectorVariant) {
    ModelState& state = sharedModelState();
    // Guards the comparison below: with few particles the two renders could agree without much
    // having been tested.
    ASSERT_GT(state.Halo.Particles.Count, 100000);
    const std::pair<int, int> views[] = {{20, 18}, {0, 0}, {90, 0}, {45, -30}, {-60, 120}, {180, -180}};
    // One buffer serves all views and vector units and is not cleared here, so marks left by one
    // composeScene call must not show up in the next picture.
    std::vector<std::uint8_t> haloMarks;
    for (const VectorUnit unit : availableVectorUnits()) {
        const ForcedVectorUnit forced(unit);
        for (const auto& [tilt, turn] : views) {
            Canvas fast(600, 601, Colors::Black), plain(600, 601, Colors::Black);
            composeScene(state, fast, haloMarks, tilt, turn);
            composeScenePointByPoint(state, plain, tilt, turn);
            EXPECT_EQ(differingPixels(fast, plain), 0) << "view " << tilt << ", " << turn;
            EXPECT_GT(pixelsOf(fast, HaloViolet), 20000) << "view " << tilt << ", " << turn;
        }
    }
}

TEST_F(HaloScene, LiesUnderTheStarsAndVanishesWhenHidden) {
    ModelState& state = sharedModelState();
    Canvas withHalo(600, 601, Colors::Black), without(600, 601, Colors::Black);
    std::vector<std::uint8_t> haloMarks;
    composeScene(state, withHalo, haloMarks, 20, 18);
    state.Halo.Shown = false;
    composeScene(state, without, haloMarks, 20, 18);
    EXPECT_EQ(pixelsOf(without, HaloViolet), 0);
    // Every star pixel stays yellow on top of the halo; the halo only fills black background.
    int changed = 0;
    for (int y = 0; y < 601; ++y)
        for (int x = 0; x < 600; ++x) {
            // Two outcomes are allowed for a pixel the halo changes or meets: yellow stays yellow,
            // and black may become violet. Any other change fails at the first such pixel.
            const Rgb before = without.pixel(x, y), after = withHalo.pixel(x, y);
            if (before == Colors::Yellow)
                ASSERT_EQ(after, Colors::Yellow) << x << ", " << y;
            else if (before != after) {
                ++changed;
                ASSERT_EQ(after, HaloViolet) << x << ", " << y;
                ASSERT_EQ(before, Colors::Black) << x << ", " << y;
            }
        }
    EXPECT_GT(changed, 20000);
}

TEST_F(HaloScene, NeverShowsOnTheFaceOnMap) {
    ModelState& state = sharedModelState();
    Canvas withHalo(600, 601, Colors::Black), without(600, 601, Colors::Black);
    DrawFaceOnMap(state, withHalo, FaceOnMap::UnitName);
    state.Halo.Shown = false;
    DrawFaceOnMap(state, without, FaceOnMap::UnitName);
    EXPECT_EQ(differingPixels(withHalo, without), 0);
    // Equal pictures alone would also result if the map drew the halo regardless of Shown; the
    // count rules that out.
    EXPECT_EQ(pixelsOf(withHalo, HaloViolet), 0);
}

} // namespace
