#pragma once

#include "view/Surfaces.h"

// Copies the fitting diagram as it is shown (PaintBox5: the picture with its marks and the curve
// while it is on screen) into ClipBitmap at (4, 8). The 4-column strip on the left and the 8-row
// strip on top keep the white ClipBitmap was made with. The window hands ClipBitmap to the clipboard.
void composeClipBitmap(Surfaces& surfaces);
