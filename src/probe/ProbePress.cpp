#include "probe/ProbePress.h"

#include "view/DiagramGeometry.h"

#include <cmath>
#include <cstdint>

namespace {
// One map pixel is one grid unit; the two factors are applied one after the other.
using FaceOnMap::Centre;
using units::PixelToMetresFirst;
using units::PixelToMetresSecond;
} // namespace

void drawProbeMarker(Canvas& paintBox1, int X, int Y) {
    paintBox1.setPenColor(Colors::Blue);
    paintBox1.setPenWidth(3);
    // The box leaves out its right column and bottom row, so the ring is 4 pixels across and the
    // pressed pixel lies just below and right of its centre.
    paintBox1.ellipse(X - 2, Y - 2, X + 2, Y + 2);
}

void setProbeRadius(ModelState& state, int X, int Y) {
    const std::int64_t across = X - Centre;
    const std::int64_t up = Centre - Y;
    const std::int64_t squaredPixels = across * across + up * up;
    state.ProbeRadius = std::sqrt(double(squaredPixels)) * PixelToMetresFirst * PixelToMetresSecond;
}

void setProbePosition(ModelState& state, int X, int Y) {
    state.ProbeX = double(X - Centre) * PixelToMetresFirst * PixelToMetresSecond;
    state.ProbeY = double(Centre - Y) * PixelToMetresFirst * PixelToMetresSecond;
}
