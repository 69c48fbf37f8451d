#pragma once

#include "model/ModelState.h"
#include "platform/Canvas.h"
#include "view/Rotation.h"

// Rotates count points, giving exactly what rotatePoint gives for each, in a pass that the compiler
// vectorises. Writes out[0 .. count-1] only.
void rotateStarsFast(const GridPoint* in, GridPoint* out, int count, const ViewRotation& rotation);

// The same rotation, and in the same pass a yellow pixel on the scene at ProjectPoint of each rotated star
// (left out where it falls off the scene): each star is read once per render.
void rotateAndDrawStarsFast(const GridPoint* in, GridPoint* out, int count, const ViewRotation& rotation,
                            Canvas& scene);

// The same for any points, each drawn as one pixel of the given colour.
void rotateAndDrawPointsFast(const GridPoint* in, GridPoint* out, int count, const ViewRotation& rotation,
                             Canvas& scene, Rgb color);
