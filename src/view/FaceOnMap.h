#pragma once

#include "model/ModelState.h"
#include "platform/Canvas.h"
#include "view/DiagramGeometry.h"

#include <string_view>

// The stars seen face-on, one pixel per grid unit: star (x, y, z) on pixel (x + 300, 300 - z), then the
// axes, naming the unit unitName (the window hands in its language's name). Clears nothing: it draws over
// whatever the paint box shows.
void DrawFaceOnMap(const ModelState& state, Canvas& paintBox1, std::string_view unitName);

// White axes through the centre, ticks every 90 pixels (10 kpc) and the kiloparsec labels on black cells,
// the unit named by unitName.
// Leaves a solid black brush, a white pen and a white font on the canvas.
void DrawMapAxes(Canvas& paintBox1, std::string_view unitName = FaceOnMap::UnitName);
