/*
 * Paints the stored measurements into the picture of Image5, converting each radius and speed to a
 * pixel through FitDiagram.
 */
#include "analysis/FitMarks.h"

#include "view/DiagramGeometry.h"

#include <algorithm>
#include <cmath>

void markMeasurements(const ModelState& state, Surfaces& surfaces) {
    Canvas& canvas = surfaces.Image5;
    // A count outside 0 to the capacity is clamped, keeping the loop inside Measurements.
    const int count = std::clamp(state.MeasureCount, 0, MeasurementCapacity);
    for (int k = 0; k < count; ++k) {
        const Measurement& measurement = state.Measurements[k];
        canvas.setPenColor(Colors::Red);
        canvas.setPenWidth(3);
        const int c = FitDiagram::pointColumn(measurement.Radius);
        const int d = FitDiagram::pointRow(measurement.Speed);
        // The ring is filled with the picture's own brush, white and solid.
        canvas.ellipse(c - 2, d - 2, c + 3, d + 3);
        // Set after the ellipse, whose filling would cover it.
        canvas.setPixel(c, d, Colors::Red);
    }
}
