#include "probe/RecordMeasurement.h"

#include "platform/DisplayStyles.h"
#include "probe/MeasurementStoreFull.h"
#include "view/DiagramGeometry.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {
// Rows the table shows under its header.
constexpr int VisibleDataRows = 4;

// A dot five pixels across: the ellipse's white inside is overdrawn by the rectangle's outline
// and the centre pixel, so the disc ends up solid in the pen colour.
void drawDiagramDot(Canvas& box, Rgb color, int x, int y) {
    box.setPenColor(color);
    box.setPenWidth(1);
    box.ellipse(x - 2, y - 2, x + 3, y + 3);
    box.rectangle(x - 1, y - 1, x + 2, y + 2);
    box.setPixel(x, y, color);
}
} // namespace

bool measurementStoreIsFull(const ModelState& state) {
    return state.MeasureCount >= MeasurementCapacity;
}

void RecordMeasurement(ModelState& state, Surfaces& surfaces, MeasurementTable& table, double v,
                       char decimalSeparator) {
    if (measurementStoreIsFull(state))
        throw MeasurementStoreFull();
    if (state.MeasureCount < 0)
        throw std::logic_error("negative count of measurements");

    const int x = ProbeDiagram::column(state.ProbeRadius);
    const int yF = ProbeDiagram::forceRow(state.ProbeForce);
    const int yV = ProbeDiagram::speedRow(v);
    drawDiagramDot(surfaces.PaintBox3, Colors::Blue, x, yF);
    drawDiagramDot(surfaces.PaintBox4, Colors::Red, x, yV);

    state.MeasureCount += 1;
    const int n = state.MeasureCount;
    state.Measurements[n - 1] = Measurement{state.ProbeRadius, v, state.ProbeForce, state.ProbeStarForce};

    table.setCell(1, n, formatScientific(state.ProbeRadius, 3, 2, decimalSeparator));
    table.setCell(2, n, formatScientific(state.ProbeForce, 3, 2, decimalSeparator));
    table.setCell(3, n, formatFixed(v, 4, 1, decimalSeparator));
    table.setCell(0, n, std::to_string(n));
    table.setRowCount(n + 1);
    if (table.rowCount() > VisibleDataRows)
        table.setTopRow(table.rowCount() - VisibleDataRows);
}
