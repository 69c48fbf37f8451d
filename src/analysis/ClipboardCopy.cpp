#include "analysis/ClipboardCopy.h"

namespace {
// The diagram's place in the panel, which the window places at the same corner as the disk view.
constexpr PixelPoint DiagramCorner{4, 8};
} // namespace

void ComposeClipBitmap(Surfaces& surfaces) {
    const Canvas& diagram = surfaces.PaintBox5;
    surfaces.ClipBitmap.copyRect(DiagramCorner.x, DiagramCorner.y, diagram, 0, 0, diagram.width(),
                                 diagram.height());
}
