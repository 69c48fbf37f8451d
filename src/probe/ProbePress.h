#pragma once

#include "model/ModelState.h"
#include "platform/Canvas.h"

// The computing steps of a press on the face-on map; the window sequences them. X and Y are the
// pressed pixel of the disk view, whose pixel (300, 300) is the disk centre.

// The probe marker: a small blue ring at the pressed point, filled with the canvas's current brush.
void drawProbeMarker(Canvas& paintBox1, int X, int Y);

// ProbeRadius from the pixel distance to the map centre.
void setProbeRadius(ModelState& state, int X, int Y);

// ProbeX (rightward on the map) and ProbeY (upward on the map, the model's z) in metres.
void setProbePosition(ModelState& state, int X, int Y);
