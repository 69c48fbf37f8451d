#include "reference/SceneReference.h"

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
    if (state.CubeVisible)
        drawReferenceCube(state, sceneBitmap);
    const int count = usableStarCount(state);
    for (int i = 0; i < count; ++i) {
        const PixelPoint pixel = ProjectPoint(state.RotatedStars[i]);
        sceneBitmap.setPixel(pixel.x, pixel.y, Colors::Yellow);
    }
}
