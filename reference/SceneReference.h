#pragma once

#include "model/ModelState.h"
#include "platform/Canvas.h"

// The straightforward render, one point at a time through rotatePoint and ProjectPoint. It gives the
// same pictures as the fast passes and is kept beside them as their yardstick in tests and benchmarks.

void rotateStarsPointByPoint(ModelState& state, double tilt, double turn);

// What composeScene does, point by point.
void composeScenePointByPoint(ModelState& state, Canvas& sceneBitmap, int scrollBar1Position,
                              int scrollBar2Position);
