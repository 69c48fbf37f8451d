#pragma once

#include "model/ModelState.h"

// The sines and cosines of one view direction, taken of the double angles in extended precision.
// They are the same for every point of a render, so they are computed once per call.
struct ViewRotation {
    long double cosTilt = 1.0L, sinTilt = 0.0L;
    long double cosTurn = 1.0L, sinTurn = 0.0L;
};

ViewRotation makeViewRotation(double tilt, double turn);

// One point turned by the tilt about the x axis, then by the turn about the screen's vertical axis.
// Every step forms its products and sum in extended precision and keeps the result as a double;
// the rotated coordinates are rounded to integers, ties to even.
GridPoint rotatePoint(const GridPoint& point, const ViewRotation& rotation);

// RotatedStars[i] := ViewStars[i] rotated, for the first StarCount stars; with no stars nothing is written.
void RotateStars(ModelState& state, double tilt, double turn);

// RotatedCube[k] := CubeCorners[k] rotated, always all eight corners.
void RotateCube(ModelState& state, double tilt, double turn);
