/*
 * Checks how the measurement table clears itself and how it limits its row count, top row and cell
 * indices. Each test builds its own table, so nothing carries over between them. The two clearing
 * tests write the header first and share one helper that confirms it survives. Row 0 is the
 * header, so data starts at row 1.
 */
#include "probe/MeasurementTable.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

void expectHeader(const MeasurementTable& table) {
    EXPECT_EQ(table.cell(0, 0), "");
    EXPECT_EQ(table.cell(1, 0), "Abstand r");
    EXPECT_EQ(table.cell(2, 0), "Grav-Kraft");
    EXPECT_EQ(table.cell(3, 0), "v-Rotation");
}

TEST(MeasurementTable, ClearingTheEmptyTableLeavesHeaderAndOneEmptyRow) {
    MeasurementTable table;
    setUpTableHeader(table);
    ClearTable(table);
    expectHeader(table);
    EXPECT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.topRow(), 1);
    for (int column = 0; column < MeasurementTableColumns; ++column)
        EXPECT_EQ(table.cell(column, 1), "");
}

TEST(MeasurementTable, ClearingEmptiesEveryDataRowAndKeepsTheHeader) {
    MeasurementTable table;
    setUpTableHeader(table);
    for (int row = 1; row <= 6; ++row)
        for (int column = 0; column < MeasurementTableColumns; ++column)
            table.setCell(column, row, std::to_string(100 * row + column));
    // Seven rows are the header plus six data rows. With the top row at 3, both values differ from
    // those that clearing must restore.
    table.setRowCount(7);
    table.setTopRow(3);

    ClearTable(table);
    expectHeader(table);
    EXPECT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.topRow(), 1);
    // Rows 2 to 6 now lie beyond the row count of 2 but can still be read. They must be empty too,
    // or old text would reappear when the table grows again.
    for (int row = 1; row <= 6; ++row)
        for (int column = 0; column < MeasurementTableColumns; ++column)
            EXPECT_EQ(table.cell(column, row), "") << column << ", " << row;
}

TEST(MeasurementTable, RowCountAndTopRowStayWithinTheStorage) {
    MeasurementTable table;
    table.setRowCount(100000);
    EXPECT_EQ(table.rowCount(), MeasurementTableRowCapacity);
    table.setTopRow(100000);
    EXPECT_EQ(table.topRow(), MeasurementTableRowCapacity - 1);
    // Shrinking also pulls the top row back, here from the last row of the storage to 1.
    table.setRowCount(0);
    EXPECT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.topRow(), 1);

    // Cell access depends on the storage, not on the current row count of 2. An index outside it
    // throws, whereas the row count and top row are clamped.
    table.setCell(3, MeasurementTableRowCapacity - 1, "last");
    EXPECT_EQ(table.cell(3, MeasurementTableRowCapacity - 1), "last");
    EXPECT_THROW(table.setCell(0, MeasurementTableRowCapacity, "x"), std::out_of_range);
    EXPECT_THROW(table.setCell(MeasurementTableColumns, 1, "x"), std::out_of_range);
    EXPECT_THROW(table.setCell(0, -1, "x"), std::out_of_range);
    EXPECT_THROW(table.cell(-1, 0), std::out_of_range);
}

} // namespace
