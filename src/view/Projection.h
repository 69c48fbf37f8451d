#pragma once

#include "model/ModelState.h"
#include "platform/Canvas.h"

// Central perspective onto the 3D view: the eye at depth -1500, the picture plane at depth 0, the view
// axis on pixel (300, 300). A rotated point maps to column 300 + Round(1500 x / (z + 1500)) and row
// 300 + Round(1500 y / (z + 1500)), the exact quotient rounded, ties to even. Not clipped.
// Throws InvalidFloatOperation for a point at the eye's depth (z = -1500), which the data never reaches.
PixelPoint ProjectPoint(GridPoint point);

inline constexpr int ViewingDistance = 1500;
inline constexpr PixelPoint ScreenCentre{300, 300};
