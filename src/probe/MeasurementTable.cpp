/*
 * Keeps the table's texts in rows allocated once, while a separate row count and top row say which
 * part is in use and in view.
 */
#include "probe/MeasurementTable.h"

#include <QtGlobal>

#include <algorithm>
#include <stdexcept>

MeasurementTable::MeasurementTable() : rows_(MeasurementTableRowCapacity) {}

void MeasurementTable::setRowCount(int rows) {
    rowCount_ = std::clamp(rows, MeasurementTableMinRowCount, MeasurementTableRowCapacity);
    // Clamps the top row again under the new count: at top row 5, shrinking to 2 rows gives 1.
    setTopRow(topRow_);
}

void MeasurementTable::setTopRow(int row) {
    // rowCount_ is at least 2, so the upper bound is at least 1, as std::clamp requires.
    topRow_ = std::clamp(row, 1, rowCount_ - 1);
}

const std::string& MeasurementTable::cell(int column, int row) const {
    if (column < 0 || column >= MeasurementTableColumns || row < 0 || row >= MeasurementTableRowCapacity)
        throw std::out_of_range("no such cell in the measurement table");
    return rows_[row][column];
}

void MeasurementTable::setCell(int column, int row, std::string_view text) {
    // Tested against the capacity, not rowCount_, so RecordMeasurement can fill a row before
    // setRowCount takes it in.
    if (column < 0 || column >= MeasurementTableColumns || row < 0 || row >= MeasurementTableRowCapacity)
        throw std::out_of_range("no such cell in the measurement table");
    rows_[row][column].assign(text);
}

void setUpTableHeader(MeasurementTable& table) {
    table.setCell(0, 0, "");
    // Source texts: the window shows their translations.
    table.setCell(1, 0, QT_TRANSLATE_NOOP("MeasurementTable", "Abstand r"));
    table.setCell(2, 0, QT_TRANSLATE_NOOP("MeasurementTable", "Grav-Kraft"));
    table.setCell(3, 0, QT_TRANSLATE_NOOP("MeasurementTable", "v-Rotation"));
}

void ClearTable(MeasurementTable& table) {
    // Runs before the count shrinks; afterwards the loop would reach row 1 alone.
    for (int row = 1; row < table.rowCount(); ++row)
        for (int column = 0; column < MeasurementTableColumns; ++column)
            table.setCell(column, row, "");
    table.setRowCount(MeasurementTableMinRowCount);
}
