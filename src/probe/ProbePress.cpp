#include "probe/ProbePress.h"

#include <cmath>
#include <cstdint>

namespace {
constexpr int MapCentre = 300;
// One map pixel is one grid unit; the two factors are applied one after the other.
constexpr double PixelToMetresFirst = 1e20;
constexpr double PixelToMetresSecond = 0.03425925925925926; // 37/1080
} // namespace

void DrawProbeMarker(Canvas& paintBox1, int X, int Y) {
    paintBox1.setPenColor(Colors::Blue);
    paintBox1.setPenWidth(3);
    // The box leaves out its right column and bottom row, so the ring is 4 pixels across and the
    // pressed pixel lies just below and right of its centre.
    paintBox1.ellipse(X - 2, Y - 2, X + 2, Y + 2);
}

void SetProbeRadius(ModelState& state, int X, int Y) {
    const std::int64_t across = X - MapCentre;
    const std::int64_t up = MapCentre - Y;
    const std::int64_t squaredPixels = across * across + up * up;
    state.ProbeRadius = std::sqrt(double(squaredPixels)) * PixelToMetresFirst * PixelToMetresSecond;
}

void SetProbePosition(ModelState& state, int X, int Y) {
    state.ProbeX = double(X - MapCentre) * PixelToMetresFirst * PixelToMetresSecond;
    state.ProbeY = double(MapCentre - Y) * PixelToMetresFirst * PixelToMetresSecond;
}
