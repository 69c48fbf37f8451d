/*
 * Checks the galaxy catalogue against known rows of its table, and the table reader against rows
 * it must refuse. The first test looks galaxies up in the loaded catalogue, through entry() where
 * it needs their fields; the second feeds readSparcTable short tables built in place and does not
 * touch the catalogue.
 */
#include "analysis/SparcCatalogue.h"
#include "analysis/SparcTable.h"
#include "reference/SparcLookup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Throws on an unknown name, which GoogleTest reports as a failure of the running test, where
// following a null pointer could end the whole run.
const SparcEntry& entry(const std::string& name) {
    const SparcEntry* found = findSparcGalaxy(name);
    if (!found)
        throw std::runtime_error("no galaxy " + name);
    return *found;
}

TEST(SparcCatalogue, HoldsAll175GalaxiesWithTheirTableRows) {
    const auto& all = sparcCatalogue();
    ASSERT_EQ(all.size(), 175u);
    EXPECT_EQ(all.front().Galaxy.Name, "CamB");
    EXPECT_EQ(findSparcGalaxy("UGCA444"), &all.back());
    EXPECT_EQ(findSparcGalaxy("NGC 3198"), nullptr);
    // The underscore decides when one name begins another: it sorts after digits and capitals, so
    // a name like A12 comes before A1, the reverse of a plain string comparison.
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), [](const SparcEntry& a, const SparcEntry& b) {
        return a.Galaxy.Name + "_" < b.Galaxy.Name + "_";
    }));
    // NGC 3198 in the table: Sc (5), 13.80 +- 1.40 Mpc by Cepheids (3), i = 73 +- 3 deg, quality 1.
    const SparcEntry& n3198 = entry("NGC3198");
    EXPECT_EQ(n3198.Galaxy.HubbleType, 5);
    EXPECT_DOUBLE_EQ(n3198.Galaxy.DistanceMpc, 13.8);
    EXPECT_DOUBLE_EQ(n3198.Galaxy.DistanceErrorMpc, 1.4);
    EXPECT_EQ(n3198.Galaxy.DistanceMethod, 3);
    EXPECT_DOUBLE_EQ(n3198.Galaxy.InclinationDeg, 73.0);
    EXPECT_EQ(n3198.Galaxy.Quality, 1);
    // The mass model's distance agrees with the table's, and its points carry the component speeds.
    EXPECT_DOUBLE_EQ(n3198.Curve.DistanceMpc, 13.8);
    // Has to stop the test on a mismatch, since the loop below indexes Components by the positions
    // of Points.
    ASSERT_EQ(n3198.Curve.Components.size(), n3198.Curve.Points.size());
    for (std::size_t i = 0; i < n3198.Curve.Points.size(); ++i) {
        const VisibleComponents& c = n3198.Curve.Components[i];
        // No tolerance here: the stored square must equal the recomputed one exactly.
        EXPECT_EQ(visibleSpeedSquared(c.Gas, c.Disk, c.Bulge), n3198.Curve.Points[i].VisibleSpeedSquared);
    }
    // DDO 154's last row: the table's flat speed and a bulge-free galaxy.
    EXPECT_DOUBLE_EQ(entry("DDO154").Galaxy.FlatSpeed, 47.0);
    for (const VisibleComponents& c : entry("DDO154").Curve.Components)
        EXPECT_EQ(c.Bulge, 0.0);
}

TEST(SparcTable, RefusesRowsItCannotRead) {
    const std::string header = "Title\n-----\n";
    const std::string good = "NGC3198 5 13.80 1.40 3 73.0 3.0 38.279 0.423 5.72 186.38 3.14 911.43 10.869 "
                             "28.02 150.1 3.9 1 Da06,Be91,Be87\n";
    // The good row is accepted on its own first, so a throw in the loop comes from the row added
    // after it; one bad row refuses the whole table.
    EXPECT_EQ(readSparcTable(header + good).size(), 1u);
    for (const std::string& bad : {
             std::string("NGC3198 5 13.80 1.40 3 73.0\n"), // short
             std::string("NGC3198 5 13.80 1.40 9 73.0 3.0 38.279 0.212 5.84 178.99 3.14 1602.62 10.869 35.66 "
                         "150.1 3.9 1 Da06,Be91,Be87\n"), // method 9
             std::string("NGC3198 5 13.80 1.40 3 97.0 3.0 38.279 0.212 5.84 178.99 3.14 1602.62 10.869 35.66 "
                         "150.1 3.9 1 Da06,Be91,Be87\n"), // i > 90
             std::string("NGC3198 5 13.8x 1.40 3 73.0 3.0 38.279 0.212 5.84 178.99 3.14 1602.62 10.869 35.66 "
                         "150.1 3.9 1 Da06,Be91,Be87\n"), // not a number
         }) {
        EXPECT_THROW(readSparcTable(header + good + bad), SparcTableError) << bad;
    }
    EXPECT_THROW(readSparcTable(good), SparcTableError);   // no header
    EXPECT_THROW(readSparcTable(header), SparcTableError); // no rows
}

} // namespace
