/*
 * Repaints PaintBox1 from what the state and surfaces already hold: the refresh restores the
 * background, then hands over to the paint routine, which picks scene or map by View3D.
 */
#include "view/DiskViewPaint.h"

#include "view/FaceOnMap.h"

#include <algorithm>

namespace {
constexpr int Shape1Height = 600;
} // namespace

void PaintBox1Paint(const ModelState& state, Surfaces& surfaces) {
    if (state.View3D)
        surfaces.PaintBox1.draw(0, 0, surfaces.SceneBitmap);
    else
        DrawFaceOnMap(state, surfaces.PaintBox1, surfaces.MapUnitName);
}

void refreshPaintBox1(const ModelState& state, Surfaces& surfaces) {
    Canvas& box = surfaces.PaintBox1;
    box.fill(Colors::Black);
    // A box of 601 rows leaves one, row 600, below the shape.
    if (box.height() > Shape1Height) {
        std::uint32_t* below = box.bits() + std::size_t(Shape1Height) * box.width();
        std::fill(below, box.bits() + std::size_t(box.height()) * box.width(),
                  packPixel(Colors::WindowBackground));
    }
    PaintBox1Paint(state, surfaces);
}
