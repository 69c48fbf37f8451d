#pragma once

#include "model/ModelState.h"

// Sets TiltAngle and TurnAngle (radians) from the tilt and turn slider positions (degrees, -180 .. 180).
// Moving the turn slider to the right turns the view by a negative angle.
void setViewAngles(ModelState& state, int scrollBar1Position, int scrollBar2Position);

// Degrees to radians with the product formed first, then the quotient, both in extended precision,
// rounded once to double: the angle every render starts from.
double degreesToViewAngle(int degrees);
