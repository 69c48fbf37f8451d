/*
 * Runs the separator change from comma to point and then from point to comma on the same state and
 * table, so the second half builds on the first and must arrive back at the starting texts.
 */
#include "probe/DecimalSeparatorChange.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(DecimalSeparatorChange, RewritesFieldsAndDataCellsOnlyAndBack) {
    const auto owned = std::make_unique<ModelState>();
    ModelState& state = *owned;
    // The values fill the fields in declaration order, and the fourth one lands in Edit6, as the
    // checks below show.
    state.Texts = {"21340", "1,04E-19", "2,68", "32,0"};
    state.Halo.MassText = "183,2";
    MeasurementTable table;
    setUpTableHeader(table);
    // Row 0 holds the header, so two measurements need three rows and the data loops write to row
    // r + 1.
    table.setRowCount(3);
    const char* rows[2][4] = {{"1", "3,08E+19", "1,25E-10", "187,3"}, {"2", "6,17E+19", "9,80E-11", "201,0"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            table.setCell(c, r + 1, rows[r][c]);

    changeDecimalSeparator(state, table, ',', '.');
    EXPECT_EQ(state.Texts.Edit1, "21340");
    EXPECT_EQ(state.Texts.Edit2, "1.04E-19");
    EXPECT_EQ(state.Texts.Edit3, "2.68");
    EXPECT_EQ(state.Texts.Edit6, "32.0");
    EXPECT_EQ(state.Halo.MassText, "183.2");
    EXPECT_EQ(table.cell(1, 1), "3.08E+19");
    EXPECT_EQ(table.cell(3, 2), "201.0");
    EXPECT_EQ(table.cell(0, 2), "2");
    EXPECT_EQ(table.cell(2, 0), "Grav-Kraft");

    changeDecimalSeparator(state, table, '.', ',');
    EXPECT_EQ(state.Texts.Edit2, "1,04E-19");
    EXPECT_EQ(state.Halo.MassText, "183,2");
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(table.cell(c, r + 1), rows[r][c]);
}

} // namespace
