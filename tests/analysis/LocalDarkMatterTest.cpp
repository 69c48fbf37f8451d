#include "analysis/LocalDarkMatter.h"

#include <gtest/gtest.h>

namespace {

// The conversions against the figures the literature quotes: 1 M☉/pc³ = 37.97 GeV/cm³ (e.g. Read 2014,
// J. Phys. G 41, 063101: 0.01 M☉/pc³ = 0.38 GeV/cm³), so Eilers et al.'s 0.30 GeV/cm³ is 0.0079 M☉/pc³;
// at 0.3 GeV/cm³ a litre holds 3 particles of 100 GeV, and at 230 km/s about 6.9 × 10⁴ of them cross a
// square centimetre each second.
TEST(LocalDarkMatter, ConvertsAsTheLiteratureQuotes) {
    EXPECT_NEAR(localdm::gevPerCubicCentimetre(1.0), 37.97, 0.01);
    EXPECT_NEAR(localdm::gevPerCubicCentimetre(0.01), 0.38, 0.005);
    EXPECT_NEAR(localdm::solarMassesPerCubicParsec(0.30), 0.0079, 0.00005);
    EXPECT_NEAR(localdm::solarMassesPerCubicParsec(localdm::gevPerCubicCentimetre(0.0123)), 0.0123, 1e-15);
    EXPECT_DOUBLE_EQ(localdm::particlesPerLitre(0.3, 100.0), 3.0);
    EXPECT_NEAR(localdm::fluxPerSquareCentimetreSecond(0.3, 100.0, 230.0), 6.9e4, 1.0);
}

} // namespace
