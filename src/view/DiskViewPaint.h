#pragma once

#include "model/ModelState.h"
#include "view/Surfaces.h"

// The paint routine of PaintBox1: in 3D mode the last rendered scene, copied again without recomputing;
// in probe mode the face-on map.
void PaintBox1Paint(const ModelState& state, Surfaces& surfaces);

// A refresh of PaintBox1: lays down what lies beneath it (the black Shape1 over rows 0 .. 599, the window
// background in the bottom row, which the shape does not reach), then paints. Laying down leaves the
// canvas's pen, brush and font as they were.
void refreshPaintBox1(const ModelState& state, Surfaces& surfaces);
