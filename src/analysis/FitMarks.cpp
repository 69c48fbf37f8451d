#include "analysis/FitMarks.h"

#include "platform/PixelRounding.h"

#include <algorithm>
#include <cmath>

void MarkMeasurements(const ModelState& state, Surfaces& surfaces) {
    Canvas& canvas = surfaces.Image5;
    const int count = std::clamp(state.MeasureCount, 0, MeasurementCapacity);
    for (int k = 0; k < count; ++k) {
        const Measurement& measurement = state.Measurements[k];
        canvas.setPenColor(Colors::Red);
        canvas.setPenWidth(3);
        // Pixels round half to even (the default rounding mode); the sums run with a 64-bit significand.
        const int c = roundToPixel(12.5L * measurement.Radius / 3.08577e19L + 30);
        const int d = 420 - roundToPixel(2.2L * measurement.Speed);
        // The ring is filled with the picture's own brush, white and solid.
        canvas.ellipse(c - 2, d - 2, c + 3, d + 3);
        canvas.setPixel(c, d, Colors::Red);
    }
}
