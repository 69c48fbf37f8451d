// Rectangles and ellipses. A box (left, top, right, bottom) covers the columns left .. right - 1 and the
// rows top .. bottom - 1; a reversed box is put in order first, an empty one draws nothing.
//
// A width-1 outline is the outermost ring of pixels of the filled shape. A wider pen is centred on that
// ring, as the classic geometric pen is centred on the figure's edge; inside the band is the brush.
#include "platform/Canvas.h"
#include "platform/RasterEllipse.h"

#include <algorithm>
#include <utility>

namespace {
struct Box {
    long long left, top, right, bottom; // right and bottom excluded
};

// Orders the corners; false when the box holds no pixel.
bool normalizedBox(int left, int top, int right, int bottom, Box& box) {
    box = {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    return box.left < box.right && box.top < box.bottom;
}
} // namespace

void Canvas::rectangle(int left, int top, int right, int bottom) {
    Box box;
    if (!normalizedBox(left, top, right, bottom, box))
        return;
    // The band is w pixels thick and sits like the line pen's footprint: odd widths reach equally far
    // out and in, even widths one pixel further up and left (the geometric pen's fill rule keeps top
    // and left edges). Corners stay square.
    const long long upLeft = penWidth_ / 2, downRight = penWidth_ - 1 - upLeft; // the footprint's reach
    const long long outerLeft = box.left - upLeft, outerRight = box.right - 1 + downRight;
    const long long outerTop = box.top - upLeft, outerBottom = box.bottom - 1 + downRight;
    // The brush's part, empty when the band covers the whole box.
    const long long innerLeft = box.left + downRight + 1, innerRight = box.right - 2 - upLeft;
    const long long innerTop = box.top + downRight + 1, innerBottom = box.bottom - 2 - upLeft;
    const bool hasInside = innerLeft <= innerRight && innerTop <= innerBottom;
    const std::uint32_t pen = packPixel(penColor_), brush = packPixel(brushColor_);

    const long long firstRow = std::max(outerTop, 0LL), lastRow = std::min(outerBottom, height_ - 1LL);
    for (long long y = firstRow; y <= lastRow; ++y) {
        if (hasInside && y >= innerTop && y <= innerBottom) {
            fillSpan(y, outerLeft, innerLeft - 1, pen);
            fillSpan(y, innerLeft, innerRight, brush);
            fillSpan(y, innerRight + 1, outerRight, pen);
        } else {
            fillSpan(y, outerLeft, outerRight, pen);
        }
    }
}

// The width-1 ellipse is the set of pixels whose centres lie inside the ellipse touching the box's
// outer edges; its outline is every such pixel with a left, right, upper or lower neighbour outside,
// a thin 8-connected ring as the classic midpoint ellipse draws it (a 5 x 5 box gives the 5 x 5 square
// without its corners, with the 3 x 3 square inside it taking the brush). A wider pen covers the pixel
// centres between the two ellipses lying w / 2 outside and w / 2 inside the curve through the centres
// of the box's outermost pixels. With width 3 in a 4 x 4 box the inner ellipse vanishes: the mark is a
// solid 6 x 6 disc without its corners, centred where the box is.
void Canvas::ellipse(int left, int top, int right, int bottom) {
    Box box;
    if (!normalizedBox(left, top, right, bottom, box))
        return;
    const long long w = penWidth_;
    const long long outward = w / 2;
    const RasterEllipse outer(box.left, box.top, box.right, box.bottom, w, false);
    const RasterEllipse inner(box.left, box.top, box.right, box.bottom, -w, true);
    const std::uint32_t pen = packPixel(penColor_), brush = packPixel(brushColor_);

    const auto insideOf = [&](long long y) -> PixelSpan {
        if (w > 1)
            return inner.row(y);
        const PixelSpan here = outer.row(y), above = outer.row(y - 1), below = outer.row(y + 1);
        if (above.empty() || below.empty())
            return {};
        return {std::max({here.first + 1, above.first, below.first}),
                std::min({here.last - 1, above.last, below.last})};
    };

    const long long firstRow = std::max(box.top - outward, 0LL);
    const long long lastRow = std::min(box.bottom - 1 + outward, height_ - 1LL);
    for (long long y = firstRow; y <= lastRow; ++y) {
        const PixelSpan span = outer.row(y);
        if (span.empty())
            continue;
        const PixelSpan inside = insideOf(y);
        if (inside.empty()) {
            fillSpan(y, span.first, span.last, pen);
        } else {
            fillSpan(y, span.first, inside.first - 1, pen);
            fillSpan(y, inside.first, inside.last, brush);
            fillSpan(y, inside.last + 1, span.last, pen);
        }
    }
}
