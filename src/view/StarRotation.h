#pragma once

#include "model/ModelState.h"
#include "platform/Canvas.h"
#include "view/Rotation.h"

#include <cstdint>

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

// The same points marked instead of drawn, and the rotated points not kept: marks[row * width + column] := 1
// for each point that falls on a width x height picture, marks[width * height] for each that does not
// (marks holds one byte more).
void rotateAndMarkPointsFast(const GridPoint* in, int count, const ViewRotation& rotation,
                             std::uint8_t* marks, int width, int height);
