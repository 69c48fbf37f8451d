#pragma once

#include "model/ModelState.h"
#include "platform/Canvas.h"

// The steps RenderScene draws with, each usable on its own.

// Black fill with a solid brush and a width-1 pen, by a rectangle reaching past the picture on the right
// and at the bottom. Its outline keeps the pen colour the picture last drew with, so the top row and
// the left column stay grey once a cube has been drawn.
void clearSceneBitmap(Canvas& scene);

// The fourteen lines of the reference cube in grey through the projected corners of RotatedCube.
void drawReferenceCube(const ModelState& state, Canvas& scene);

// RotateStars with TiltAngle and TurnAngle, and in the same pass one yellow pixel per star at ProjectPoint
// of RotatedStars[i]; what falls outside the scene is left out. Rotating each star as it is drawn gives
// the same RotatedStars and the same picture as rotating them all first, and reads every star once.
void rotateAndDrawStars(ModelState& state, Canvas& scene);
