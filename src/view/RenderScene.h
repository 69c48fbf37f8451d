#pragma once

#include "model/ModelState.h"
#include "model/Surfaces.h"

// The 3D view: sets the view angles from the two slider positions, rotates the stars and the cube,
// composes the scene in SceneBitmap and copies it onto PaintBox1.
void RenderScene(ModelState& state, Surfaces& surfaces, int scrollBar1Position, int scrollBar2Position);

// Everything RenderScene does except the copy onto the paint box.
void composeScene(ModelState& state, Canvas& sceneBitmap, int scrollBar1Position, int scrollBar2Position);
