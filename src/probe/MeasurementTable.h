#pragma once

#include "model/ModelState.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int MeasurementTableColumns = 4;
// The header and one row per measurement number. Numbers continue after a new galaxy without
// restarting, but never pass the store's size, so this many rows is all the table can ever need.
inline constexpr int MeasurementTableRowCapacity = MeasurementCapacity + 1;
// The fixed header row and at least one data row, as the grid demands.
inline constexpr int MeasurementTableMinRowCount = 2;

// The content of the measurement table as plain data; the window shows it in its grid. Row 0 is the
// header, column 0 the measurement number. Storage for every row is allocated at construction.
class MeasurementTable {
public:
    MeasurementTable();

    int rowCount() const { return rowCount_; }
    // Clamped to [MeasurementTableMinRowCount, MeasurementTableRowCapacity]; the top row follows
    // when it would lie below the last row.
    void setRowCount(int rows);

    // The first data row in view, 1 .. rowCount() - 1 (clamped).
    int topRow() const { return topRow_; }
    void setTopRow(int row);

    // Column 0 .. 3, row 0 .. MeasurementTableRowCapacity - 1; other cells throw std::out_of_range.
    const std::string& cell(int column, int row) const;
    void setCell(int column, int row, std::string_view text);

private:
    std::vector<std::array<std::string, MeasurementTableColumns>> rows_;
    int rowCount_ = MeasurementTableMinRowCount;
    int topRow_ = 1;
};

// Writes the header texts: column 0 stays empty.
void setUpTableHeader(MeasurementTable& table);

// Empties every data row and leaves the header and one empty data row. The header is never touched.
void ClearTable(MeasurementTable& table);
