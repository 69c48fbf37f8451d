/*
 * Restores each diagram box from its own axis picture.
 */
#include "probe/DiagramRefresh.h"

namespace {
// Box pixel (0, 0) takes the picture's pixel at OffsetInPicture, so the axes stay in line with the
// box.
void layDownPictureBeneath(Canvas& box, const Canvas& picture) {
    box.copyRect(0, 0, picture, ProbeDiagram::OffsetInPicture.x, ProbeDiagram::OffsetInPicture.y, box.width(),
                 box.height());
}
} // namespace

void refreshPaintBox3(Surfaces& surfaces) {
    layDownPictureBeneath(surfaces.PaintBox3, surfaces.Image3);
}

void refreshPaintBox4(Surfaces& surfaces) {
    layDownPictureBeneath(surfaces.PaintBox4, surfaces.Image4);
}
