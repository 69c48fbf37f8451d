#include "view/RenderScene.h"

#include "view/HaloScene.h"
#include "view/Rotation.h"
#include "view/SceneDrawing.h"
#include "view/ViewAngles.h"

void composeScene(ModelState& state, Canvas& sceneBitmap, std::vector<std::uint8_t>& haloMarks,
                  int scrollBar1Position, int scrollBar2Position) {
    setViewAngles(state, scrollBar1Position, scrollBar2Position);
    RotateCube(state, state.TiltAngle, state.TurnAngle);
    clearSceneBitmap(sceneBitmap);
    // The dark halo lies beneath everything: the cube's edges stay visible through it, the stars cover it.
    drawHaloParticles(state, sceneBitmap, haloMarks);
    if (state.CubeVisible)
        drawReferenceCube(state, sceneBitmap);
    // The stars are rotated as they are drawn, after the cube, so they cover its lines where they meet.
    rotateAndDrawStars(state, sceneBitmap);
}

void RenderScene(ModelState& state, Surfaces& surfaces, int scrollBar1Position, int scrollBar2Position) {
    composeScene(state, surfaces.SceneBitmap, surfaces.HaloMarks, scrollBar1Position, scrollBar2Position);
    surfaces.PaintBox1.draw(0, 0, surfaces.SceneBitmap);
}
