/*
 * Copies the whole diagram canvas, at its own size, to a fixed offset in the clipboard bitmap.
 */
#include "analysis/ClipboardCopy.h"

void composeClipBitmap(Surfaces& surfaces) {
    const Canvas& diagram = surfaces.PaintBox5;
    surfaces.ClipBitmap.copyRect(FitDiagram::OffsetInPanel.x, FitDiagram::OffsetInPanel.y, diagram, 0, 0,
                                 diagram.width(), diagram.height());
}
