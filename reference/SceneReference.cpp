/*
 * Renders the scene in a fixed order: view angles, rotated stars and cube, cleared bitmap, halo,
 * cube, stars. The angles must be set first because both rotations take them from the state. Later
 * pixels replace earlier ones, so a star covers a halo particle at the same place. Stars are kept
 * in RotatedStars before they are projected, while halo particles are rotated and projected in one
 * step.
 */
#include "reference/SceneReference.h"

#include "view/HaloScene.h"
#include "view/Projection.h"
#include "view/Rotation.h"
#include "view/SceneDrawing.h"
#include "view/UsableStarCount.h"
#include "view/ViewAngles.h"

void rotateStarsPointByPoint(ModelState& state, double tilt, double turn) {
    const ViewRotation rotation = makeViewRotation(tilt, turn);
    const int count = usableStarCount(state);
    for (int i = 0; i < count; ++i)
        state.RotatedStars[i] = rotatePoint(state.ViewStars[i], rotation);
}

void composeScenePointByPoint(ModelState& state, Canvas& sceneBitmap, int scrollBar1Position,
                              int scrollBar2Position) {
    setViewAngles(state, scrollBar1Position, scrollBar2Position);
    rotateStarsPointByPoint(state, state.TiltAngle, state.TurnAngle);
    RotateCube(state, state.TiltAngle, state.TurnAngle);
    clearSceneBitmap(sceneBitmap);
    if (state.Halo.Shown) {
        // Built from the same two angles as the stars' rotation, so halo and stars turn together.
        const ViewRotation rotation = makeViewRotation(state.TiltAngle, state.TurnAngle);
        const HaloParticles& halo = state.Halo.Particles;
        for (std::size_t i = 0; i < halo.usableCount(); ++i) {
            const PixelPoint pixel = ProjectPoint(rotatePoint(halo.View[i], rotation));
            sceneBitmap.setPixel(pixel.x, pixel.y, HaloViolet);
        }
    }
    if (state.CubeVisible)
        drawReferenceCube(state, sceneBitmap);
    const int count = usableStarCount(state);
    for (int i = 0; i < count; ++i) {
        const PixelPoint pixel = ProjectPoint(state.RotatedStars[i]);
        sceneBitmap.setPixel(pixel.x, pixel.y, Colors::Yellow);
    }
}
