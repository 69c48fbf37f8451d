#pragma once

#include "platform/Canvas.h"

// Changes the picture beneath a retained layer while keeping what was drawn over it: every pixel of
// the layer that still shows the old picture beneath it takes the new picture's pixel there, every
// other pixel (a mark drawn over the picture) stays. `offset` is where the layer's corner lies on the
// pictures; layer pixels beyond them stay as well. A mark pixel of exactly the old picture's colour
// there cannot be told from the picture and takes the new one.
void swapBackground(Canvas& layer, const Canvas& oldPicture, const Canvas& newPicture,
                    PixelPoint offset = {0, 0});
