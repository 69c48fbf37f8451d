#include "view/SceneDrawing.h"

#include "view/Projection.h"
#include "view/StarRotation.h"
#include "view/UsableStarCount.h"

void clearSceneBitmap(Canvas& scene) {
    scene.setBrushColor(Colors::Black);
    scene.setPenWidth(1);
    scene.rectangle(0, 0, 640, 640);
}

void drawReferenceCube(const ModelState& state, Canvas& scene) {
    const auto corner = [&](int k) { return ProjectPoint(state.RotatedCube[k - 1]); };
    const auto lineTo = [&](int k) {
        const PixelPoint p = corner(k);
        scene.lineTo(p.x, p.y);
    };
    const auto moveTo = [&](int k) {
        const PixelPoint p = corner(k);
        scene.moveTo(p.x, p.y);
    };
    scene.setPenWidth(1);
    scene.setPenColor(Colors::CubeGrey);
    // Round the near face, across to the far face and round it, then back over edges 1-2 and 6-7 to
    // pick up 2-7 and 6-3; the last two lines close 1-4 and 5-8.
    moveTo(1);
    for (int k : {2, 3, 4, 5, 6, 7, 8, 1, 2, 7, 6, 3})
        lineTo(k);
    moveTo(1);
    lineTo(4);
    moveTo(5);
    lineTo(8);
}

void rotateAndDrawStars(ModelState& state, Canvas& scene) {
    rotateAndDrawStarsFast(state.ViewStars.data(), state.RotatedStars.data(), usableStarCount(state),
                           makeViewRotation(state.TiltAngle, state.TurnAngle), scene);
}
