#pragma once

#include "model/ModelState.h"
#include "view/Surfaces.h"

// The 3D view: sets the view angles from the two slider positions, rotates the stars and the cube,
// composes the scene in SceneBitmap and copies it onto PaintBox1.
void RenderScene(ModelState& state, Surfaces& surfaces, int scrollBar1Position, int scrollBar2Position);

// Everything RenderScene does except the copy onto the paint box; the halo marks its particles in
// haloMarks (see drawHaloParticles).
void composeScene(ModelState& state, Canvas& sceneBitmap, std::vector<std::uint8_t>& haloMarks,
                  int scrollBar1Position, int scrollBar2Position);
