/*
 * Checks what recording one measurement does to the state, the two diagrams and the table. The
 * tests call record(), which puts radius and force into the state and passes the speed as an
 * argument. An accepted call draws a blue force dot in PaintBox3 and a red speed dot in PaintBox4
 * where they fall inside the boxes, stores an entry and fills a table row. Measurement n is stored
 * at index n - 1 but shown in row n, because row 0 is the header.
 */
#include "probe/RecordMeasurement.h"
#include "probe/MeasurementStoreFull.h"
#include "probe/MeasurementTable.h"
#include "view/Surfaces.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr Rgb Background{90, 90, 90};

// GoogleTest builds a new fixture for each test, so the count starts at zero and the table holds
// just its header. Within one test, measurements add up over all calls.
class RecordMeasurementTest : public testing::Test {
protected:
    RecordMeasurementTest() {
        setUpTableHeader(table);
        // A background that neither dot colour nor the white brush shares, so any stray pixel shows.
        surfaces->PaintBox3.fill(Background);
        surfaces->PaintBox4.fill(Background);
    }

    void record(double radius, double force, double speed, char decimalSeparator = '.') {
        state->ProbeRadius = radius;
        state->ProbeForce = force;
        RecordMeasurement(*state, *surfaces, table, speed, decimalSeparator);
    }

    std::unique_ptr<ModelState> state = std::make_unique<ModelState>();
    std::unique_ptr<Surfaces> surfaces = std::make_unique<Surfaces>();
    MeasurementTable table;
};

// The dot is a disc five pixels across: the 5 x 5 square around (x, y) without its corners.
bool inDot(int px, int py, int x, int y) {
    // An offset of (2, 1) is inside and (2, 2) is a cut corner, which leaves 25 - 4 = 21 pixels.
    const int dx = std::abs(px - x), dy = std::abs(py - y);
    return dx <= 2 && dy <= 2 && !(dx == 2 && dy == 2);
}

// Every pixel of the box is the colour inside the dot around (x, y) and the background elsewhere.
void expectOnlyDot(const Canvas& box, Rgb color, int x, int y, const std::string& what) {
    // Only pixels of the box are visited, so a dot cut by an edge is judged by its visible part.
    // Mismatches are all counted, but just the first five are reported one by one.
    int wrong = 0;
    for (int py = 0; py < box.height(); ++py)
        for (int px = 0; px < box.width(); ++px) {
            const Rgb expected = inDot(px, py, x, y) ? color : Background;
            if (box.pixel(px, py) != expected && ++wrong <= 5)
                ADD_FAILURE() << what << ": pixel " << px << ", " << py << " is not as expected";
        }
    EXPECT_EQ(wrong, 0) << what;
}

// Both diagrams share the column x. The rows yF and yV count down from the top, so a larger value
// has a smaller row.
struct DotCase {
    double radius, force, speed;
    int x, yF, yV;
};

// The column is radius * 2.6e-19. The dots stand force * 1.2e12 and speed * 1.2 pixels above row
// 216. Ties go to the even pixel: 30.5 becomes 30, while 101.5 becomes 102.
TEST_F(RecordMeasurementTest, DrawsASolidDiscAtThePixelOfEachValueRoundingHalfToEven) {
    // Values whose scaled pixel position lies exactly halfway between two pixels.
    const DotCase cases[] = {
        {1.1730769230769231e20, 8.3749999999999995e-11, 26.25, 30, 216 - 100, 216 - 32}, // 30.5, 100.5, 31.5
        {3.9038461538461535e20, 2.625e-11, 43.75, 102, 216 - 32, 216 - 52},              // 101.5, 31.5, 52.5
        {2.0e20, 1.0e-10, 150.0, 52, 216 - 120, 216 - 180},
    };
    for (const DotCase& c : cases) {
        surfaces->PaintBox3.fill(Background);
        surfaces->PaintBox4.fill(Background);
        record(c.radius, c.force, c.speed);
        const std::string what = "speed " + std::to_string(c.speed);
        expectOnlyDot(surfaces->PaintBox3, Colors::Blue, c.x, c.yF, "force diagram, " + what);
        expectOnlyDot(surfaces->PaintBox4, Colors::Red, c.x, c.yV, "speed diagram, " + what);
    }
    // The products must be exact halves in double arithmetic. If one were slightly off, its case
    // would no longer test a tie and could pass under another rounding rule.
    ASSERT_EQ(1.1730769230769231e20 * 2.6e-19, 30.5);
    ASSERT_EQ(8.3749999999999995e-11 * 1.2e12, 100.5);
    ASSERT_EQ(43.75 * 1.2, 52.5);
    EXPECT_EQ(surfaces->PaintBox3.brushColor(), Colors::White);
    EXPECT_EQ(surfaces->PaintBox4.brushColor(), Colors::White);
    EXPECT_EQ(surfaces->PaintBox3.penWidth(), 1);
}

TEST_F(RecordMeasurementTest, ClipsDotsBeyondTheBoxesButRecordsTheMeasurement) {
    struct ClipCase {
        const char* name;
        double radius, force, speed;
        bool forceDotShows, speedDotShows;
        int x, yF, yV; // where the dots' centres lie when they show
    };
    // Rows run from 0 to 216. A speed of 180 lies 216 pixels up, on row 0, so the lower part of
    // its dot shows; 200 would give row -24. A force of 2.5e-10 gives row -84, and the radius
    // 1.4534e21 gives column 378, right of the 327 columns.
    const ClipCase cases[] = {
        {"180 km/s on the top row", 2e20, 1e-11, 180.0, true, true, 52, 204, 0},
        {"zero on the bottom row", 2e20, 0.0, 0.0, true, true, 52, 216, 216},
        {"faster than 180 km/s", 2e20, 1e-11, 200.0, true, false, 52, 204, 0},
        {"more than 1.8e-10 N", 2e20, 2.5e-10, 100.0, false, true, 52, 0, 96},
        {"a corner of the map", 1.4534e21, 1e-11, 100.0, false, false, 0, 0, 0},
    };
    // State and table persist through the loop, so n follows the running count, not the case
    // alone.
    int n = 0;
    for (const ClipCase& c : cases) {
        surfaces->PaintBox3.fill(Background);
        surfaces->PaintBox4.fill(Background);
        record(c.radius, c.force, c.speed);
        ++n;
        const Canvas empty(327, 217, Background);
        // A dot that misses its box must leave every pixel untouched. Its coordinates in the case
        // are then not used.
        if (c.forceDotShows)
            expectOnlyDot(surfaces->PaintBox3, Colors::Blue, c.x, c.yF, c.name);
        else
            EXPECT_TRUE(surfaces->PaintBox3 == empty) << c.name;
        if (c.speedDotShows)
            expectOnlyDot(surfaces->PaintBox4, Colors::Red, c.x, c.yV, c.name);
        else
            EXPECT_TRUE(surfaces->PaintBox4 == empty) << c.name;
        EXPECT_EQ(state->MeasureCount, n) << c.name;
        EXPECT_EQ(state->Measurements[n - 1].Speed, c.speed) << c.name;
        EXPECT_EQ(table.cell(0, n), std::to_string(n)) << c.name;
    }
}

TEST_F(RecordMeasurementTest, NumbersRowsAndScrollsSoTheNewestRowIsLowestInView) {
    struct After {
        int rowCount, topRow;
    };
    // The row count is n + 1 with the header. The top row stays 1 for the first four measurements
    // and is n - 3 after that: the sixth gives 7 rows and top row 3, with rows 3 to 6 in view.
    const After expected[] = {{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 2}, {7, 3}};
    for (int n = 1; n <= 6; ++n) {
        record(1e20 * n, 1e-11, 10.0 * n);
        EXPECT_EQ(table.rowCount(), expected[n - 1].rowCount) << "after measurement " << n;
        EXPECT_EQ(table.topRow(), expected[n - 1].topRow) << "after measurement " << n;
        EXPECT_EQ(table.cell(0, n), std::to_string(n));
        EXPECT_EQ(state->Measurements[n - 1].Radius, 1e20 * n);
        EXPECT_EQ(state->Measurements[n - 1].Speed, 10.0 * n);
    }
    EXPECT_EQ(table.cell(1, 0), "Abstand r");
}

TEST_F(RecordMeasurementTest, WritesTheCellsInTheLocalesStyles) {
    struct FormatCase {
        char separator;
        double radius, force, speed;
        const char *radiusText, *forceText, *speedText;
    };
    // Radius and force keep two decimals and a signed exponent of two digits. The speed is rounded
    // to four significant digits before one decimal is written, so 1234.56 becomes 1235,0 and not
    // 1234,6.
    const FormatCase cases[] = {
        {'.', 3.425925925925926e20, 2.2e-11, 142.36, "3.43E+20", "2.20E-11", "142.4"},
        {',', 3.425925925925926e20, 2.2e-11, 142.36, "3,43E+20", "2,20E-11", "142,4"},
        {',', 3.425925925925926e18, 1.2345e-9, 1234.56, "3,43E+18", "1,23E-09", "1235,0"},
    };
    int n = 0;
    for (const FormatCase& c : cases) {
        record(c.radius, c.force, c.speed, c.separator);
        ++n;
        EXPECT_EQ(table.cell(1, n), c.radiusText);
        EXPECT_EQ(table.cell(2, n), c.forceText);
        EXPECT_EQ(table.cell(3, n), c.speedText);
    }
}

TEST_F(RecordMeasurementTest, NumberingGoesOnAfterTheTableIsClearedForANewGalaxy) {
    for (int n = 1; n <= 3; ++n)
        record(1e20, 1e-11, 50.0);
    // Clearing gets only the table, while the count lives in the state and stays 3. The next
    // measurement is therefore number 4 in row 4, and rows 1 to 3 remain blank above it.
    ClearTable(table);
    record(2e20, 2e-11, 60.0);
    EXPECT_EQ(state->MeasureCount, 4);
    EXPECT_EQ(table.rowCount(), 5);
    EXPECT_EQ(table.topRow(), 1);
    EXPECT_EQ(table.cell(0, 4), "4");
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(table.cell(0, row) + table.cell(1, row) + table.cell(3, row), "") << "row " << row;
}

TEST_F(RecordMeasurementTest, TheFiveHundredthFitsAndTheNextIsRefusedWhole) {
    // Setting the count directly leaves one free slot, index 499, without 499 earlier calls.
    state->MeasureCount = MeasurementCapacity - 1;
    EXPECT_FALSE(measurementStoreIsFull(*state));
    record(2e20, 3e-11, 70.0);
    EXPECT_EQ(state->MeasureCount, MeasurementCapacity);
    EXPECT_EQ(table.rowCount(), MeasurementCapacity + 1);
    EXPECT_EQ(table.topRow(), MeasurementCapacity - 3);
    EXPECT_EQ(table.cell(0, MeasurementCapacity), "500");
    EXPECT_TRUE(measurementStoreIsFull(*state));

    surfaces->PaintBox3.fill(Background);
    surfaces->PaintBox4.fill(Background);
    // This copy is taken before the refused call, so an overwritten slot would show in the
    // comparison below.
    const Measurement last = state->Measurements[MeasurementCapacity - 1];
    // The refused values differ from those of the 500th measurement, so a write to the slot or the
    // row would be noticed. Catching the exception by hand lets the test read its message as well.
    try {
        record(1e20, 1e-11, 40.0);
        ADD_FAILURE() << "the 501st measurement was accepted";
    } catch (const MeasurementStoreFull& refused) {
        EXPECT_NE(std::string(refused.what()).find("500"), std::string::npos) << refused.what();
    }
    const Canvas empty(327, 217, Background);
    EXPECT_TRUE(surfaces->PaintBox3 == empty);
    EXPECT_TRUE(surfaces->PaintBox4 == empty);
    EXPECT_EQ(state->MeasureCount, MeasurementCapacity);
    EXPECT_EQ(state->Measurements[MeasurementCapacity - 1].Radius, last.Radius);
    EXPECT_EQ(state->Measurements[MeasurementCapacity - 1].Speed, last.Speed);
    EXPECT_EQ(table.rowCount(), MeasurementCapacity + 1);
    EXPECT_EQ(table.cell(1, MeasurementCapacity), "2.00E+20");
}

} // namespace
