/*
 * Swaps the decimal separator in the numbers on show by replacing characters in their text, so no
 * number is parsed or rounded again.
 */
#include "probe/DecimalSeparatorChange.h"

#include <algorithm>

namespace {
// Replaces every occurrence: from '.' to ',' turns "1.5" into "1,5".
void replaceSeparator(std::string& number, char from, char to) {
    std::replace(number.begin(), number.end(), from, to);
}
} // namespace

void changeDecimalSeparator(ModelState& state, MeasurementTable& table, char from, char to) {
    if (from == to)
        return;
    for (std::string* field : {&state.Texts.Edit1, &state.Texts.Edit2, &state.Texts.Edit3, &state.Texts.Edit6,
                               &state.Halo.MassText})
        replaceSeparator(*field, from, to);
    // Column 0 holds the measurement's number, row 0 the header.
    for (int row = 1; row < table.rowCount(); ++row)
        for (int column = 1; column < MeasurementTableColumns; ++column) {
            // Changed as a copy, which reaches the table only through setCell.
            std::string cell = table.cell(column, row);
            replaceSeparator(cell, from, to);
            table.setCell(column, row, cell);
        }
}
