#include "analysis/TangentPoint.h"
#include "analysis/MilkyWayData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace {

TEST(MilkyWayData, ReadsTheFourBundledSets) {
    EXPECT_EQ(terminalVelocities(MilkyWaySet::Clemens1985).size(), 143u);
    EXPECT_EQ(terminalVelocities(MilkyWaySet::McClureGriffiths2007).size(), 761u);
    EXPECT_EQ(circularSpeeds(MilkyWaySet::Eilers2019).size(), 38u);
    EXPECT_EQ(circularSpeeds(MilkyWaySet::Jiao2023).size(), 18u);
    const TerminalVelocity& first = terminalVelocities(MilkyWaySet::Clemens1985).front();
    EXPECT_DOUBLE_EQ(first.LongitudeDeg, 13.44);
    EXPECT_DOUBLE_EQ(first.ErrorKms, 4.88);
    EXPECT_EQ(terminalVelocities(MilkyWaySet::McClureGriffiths2007).front().ErrorKms, 0.0);
    // Eilers et al. give two error columns: their mean.
    EXPECT_DOUBLE_EQ(circularSpeeds(MilkyWaySet::Eilers2019).front().ErrorKms, 0.5 * (1.91 + 1.90));
    EXPECT_TRUE(terminalVelocities(MilkyWaySet::Eilers2019).empty());
    EXPECT_THROW(readCircularSpeeds("# R v e\n5.0 220\n"), std::runtime_error);
    EXPECT_THROW(readTerminalVelocities("# l v\n20 x\n"), std::runtime_error);
    EXPECT_EQ(milkyWayCredit(MilkyWaySet::Jiao2023), "Jiao et al. 2023, A&A 678, A208");
}

// A curve turned into terminal velocities and back comes back exactly, in both quadrants: a flat one and
// a rising one; the second and third quadrants, and a velocity of the wrong sign, have no tangent point.
TEST(TangentPoint, GivesASyntheticCurveBackInBothQuadrants) {
    const double r0 = 8.5, theta0 = 220.0;
    const std::vector<std::function<double(double)>> curves{
        [](double) { return 220.0; }, [](double r) { return 240.0 * r / std::sqrt(r * r + 1.5 * 1.5); }};
    for (const auto& curve : curves)
        for (double l : {5.0, 20.0, 45.0, 70.0, 89.0, 271.0, 300.0, 330.0, 355.0}) {
            const std::optional<double> vt = terminalVelocityOf(l, r0, theta0, curve);
            ASSERT_TRUE(vt) << l;
            EXPECT_EQ(*vt > 0.0, l < 90.0) << l;
            const std::optional<TangentPoint> back = tangentPoint({l, *vt, 1.0}, r0, theta0);
            ASSERT_TRUE(back) << l;
            const double r = r0 * std::fabs(std::sin(l * std::numbers::pi / 180.0));
            EXPECT_NEAR(back->RadiusKpc, r, 1e-12);
            EXPECT_NEAR(back->SpeedKms, curve(r), 1e-12) << l;
            EXPECT_EQ(back->ErrorKms, 1.0);
        }
    for (double l : {90.0, 120.0, 180.0, 250.0, 270.0, 0.0})
        EXPECT_FALSE(tangentPoint({l, 10.0, 0.0}, r0, theta0)) << l;
    EXPECT_FALSE(tangentPoint({30.0, -10.0, 0.0}, r0, theta0));
    EXPECT_FALSE(tangentPoint({300.0, 10.0, 0.0}, r0, theta0));
}

// The surveys' own curves, converted with their R0 = 8.5 kpc and Θ0 = 220 km/s, give the flat inner
// curve of their figures: in bins of 1 kpc from 4 to 8 kpc the CO points (first quadrant) average 218,
// 220, 226 and 221 km/s, the HI points (fourth quadrant) 221, 218, 229 and 235 km/s. The test holds them
// to 210-240 km/s and the two quadrants to within 15 km/s of each other.
TEST(TangentPoint, TheSurveysGiveTheFlatInnerCurveOfTheirFigures) {
    auto meanIn = [](MilkyWaySet set, double from, double to) {
        double sum = 0.0;
        int count = 0;
        for (const TerminalVelocity& v : terminalVelocities(set))
            if (const auto p = tangentPoint(v, 8.5, 220.0); p && p->RadiusKpc >= from && p->RadiusKpc < to) {
                sum += p->SpeedKms;
                ++count;
            }
        EXPECT_GT(count, 5) << from << "-" << to;
        return sum / count;
    };
    for (double from : {4.0, 5.0, 6.0, 7.0}) {
        const double north = meanIn(MilkyWaySet::Clemens1985, from, from + 1.0);
        const double south = meanIn(MilkyWaySet::McClureGriffiths2007, from, from + 1.0);
        for (double mean : {north, south}) {
            EXPECT_GT(mean, 210.0) << from;
            EXPECT_LT(mean, 240.0) << from;
        }
        EXPECT_NEAR(north, south, 15.0) << from;
    }
    // Inside 4 kpc the bar's streaming motions pull the CO curve down to about 200 km/s.
    EXPECT_LT(meanIn(MilkyWaySet::Clemens1985, 2.0, 4.0), 205.0);
    // Every point of both surveys lies inside the solar circle.
    for (MilkyWaySet set : {MilkyWaySet::Clemens1985, MilkyWaySet::McClureGriffiths2007})
        for (const TerminalVelocity& v : terminalVelocities(set))
            EXPECT_TRUE(tangentPoint(v, 8.5, 220.0)) << v.LongitudeDeg;
}

} // namespace
