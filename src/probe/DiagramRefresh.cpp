#include "probe/DiagramRefresh.h"

namespace {
void layDownPictureBeneath(Canvas& box, const Canvas& picture) {
    box.copyRect(0, 0, picture, DiagramBoxOffset.x, DiagramBoxOffset.y, box.width(), box.height());
}
} // namespace

void RefreshPaintBox3(Surfaces& surfaces) {
    layDownPictureBeneath(surfaces.PaintBox3, surfaces.Image3);
}

void RefreshPaintBox4(Surfaces& surfaces) {
    layDownPictureBeneath(surfaces.PaintBox4, surfaces.Image4);
}
