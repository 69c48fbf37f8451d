#include "analysis/FitMarks.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

std::unique_ptr<ModelState> stateWith(std::initializer_list<Measurement> measurements) {
    auto state = std::make_unique<ModelState>();
    for (const Measurement& m : measurements)
        state->Measurements[state->MeasureCount++] = m;
    return state;
}

// An axis line in the picture, so that a mark's white fill would show where it covers the picture.
void drawAxes(Canvas& picture) {
    picture.setPenColor(Colors::Black);
    picture.moveTo(29, 0);
    picture.lineTo(29, 421);
    picture.moveTo(29, 420);
    picture.lineTo(600, 420);
}

struct MarkCase {
    Measurement measurement;
    PixelPoint centre;
};

void PrintTo(const MarkCase& c, std::ostream* os) {
    *os << "Radius " << c.measurement.Radius << " m, Speed " << c.measurement.Speed << " km/s";
}

class MeasurementMark : public testing::TestWithParam<MarkCase> {};

TEST_P(MeasurementMark, IsARedDiscCentredOnThePoint) {
    const auto [measurement, centre] = GetParam();
    const auto state = stateWith({measurement});
    auto surfaces = std::make_unique<Surfaces>();
    const Canvas before = surfaces->Image5;
    markMeasurements(*state, *surfaces);
    const Canvas& picture = surfaces->Image5;
    const auto [c, d] = centre;

    for (const PixelPoint& p :
         {centre, PixelPoint{c - 2, d}, PixelPoint{c + 2, d}, PixelPoint{c, d - 2}, PixelPoint{c, d + 2}})
        EXPECT_EQ(picture.pixel(p.x, p.y), Colors::Red) << p.x << ", " << p.y;
    // The ring's box is the 5 x 5 pixels around the point; the 3-pixel pen, centred on the outline,
    // may reach one pixel beyond it. Whatever it covers lies symmetric about the point.
    const auto changed = [&](int col, int row) { return picture.pixel(col, row) != before.pixel(col, row); };
    for (int row = 0; row < picture.height(); ++row)
        for (int col = 0; col < picture.width(); ++col) {
            if (!changed(col, row))
                continue;
            ASSERT_LE(std::abs(col - c), 3) << col << ", " << row;
            ASSERT_LE(std::abs(row - d), 3) << col << ", " << row;
            EXPECT_TRUE(changed(2 * c - col, row) && changed(col, 2 * d - row)) << col << ", " << row;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Measurements, MeasurementMark,
    testing::Values(MarkCase{{3.08577e20, 100.0}, {155, 200}}, // 10 kpc, 100 km/s: on the 10 kpc tick
                                                               // 40 pc and 120 pc put the column on 30.5
                                                               // and 31.5: halves go to the even column
                    MarkCase{{1.234308e18, 50.0}, {30, 310}}, MarkCase{{3.702924e18, 50.0}, {32, 310}}));

TEST(MeasurementMarks, MarkingTwiceLooksLikeMarkingOnce) {
    // two overlapping marks: the second one's fill must not differ between the passes
    const auto state = stateWith({{3.08577e20, 100.0}, {3.15e20, 101.0}, {6.0e20, 40.0}});
    auto surfaces = std::make_unique<Surfaces>();
    drawAxes(surfaces->Image5);
    markMeasurements(*state, *surfaces);
    const Canvas once = surfaces->Image5;
    markMeasurements(*state, *surfaces);
    EXPECT_TRUE(surfaces->Image5 == once);
    EXPECT_EQ(once.pixel(155, 200), Colors::Red);
}

TEST(MeasurementMarks, NoMeasurementsLeaveThePictureAlone) {
    auto state = std::make_unique<ModelState>();
    state->Measurements[0] = {3.08577e20, 100.0}; // stored but not counted
    auto surfaces = std::make_unique<Surfaces>();
    drawAxes(surfaces->Image5);
    const Canvas before = surfaces->Image5;
    markMeasurements(*state, *surfaces);
    EXPECT_TRUE(surfaces->Image5 == before);
}

} // namespace
