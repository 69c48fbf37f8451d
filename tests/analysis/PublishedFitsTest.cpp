/*
 * Checks the tables of published fits and the code that compares our own fits with them. The first
 * tests read the tables and refuse broken rows. The next ones use the table rows as data for the
 * conversion from V200 and C200 to a core, and test the halo gradients numerically. Last, a
 * parameterised test fits single galaxies and passes each result, with its table row, to the
 * comparison.
 */
#include "analysis/PublishedFits.h"
#include "analysis/HaloProfile.h"
#include "analysis/PublishedComparison.h"
#include "analysis/SampleFit.h"
#include "analysis/SparcCatalogue.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {

TEST(PublishedFits, ReadsEveryGalaxyOfTheThreeTables) {
    for (PublishedFitTable table :
         {PublishedFitTable::Isothermal, PublishedFitTable::Nfw, PublishedFitTable::Rar})
        EXPECT_EQ(publishedFits(table).size(), 175u);
    // Sample values from different columns show that each number lands in its own field. Halo
    // fields are optional and are read without a check here, since an isothermal row must have
    // them.
    const PublishedFit* iso = publishedFit(PublishedFitTable::Isothermal, "NGC3198");
    ASSERT_NE(iso, nullptr);
    EXPECT_DOUBLE_EQ(iso->DiskRatio.Value, 0.52);
    EXPECT_DOUBLE_EQ(iso->V200->Value, 141.06);
    EXPECT_DOUBLE_EQ(iso->C200->Error, 11.15);
    EXPECT_DOUBLE_EQ(iso->LogDensity->Value, -1.30);
    const PublishedFit* rar = publishedFit(PublishedFitTable::Rar, "DDO154");
    ASSERT_NE(rar, nullptr);
    EXPECT_DOUBLE_EQ(rar->InclinationDeg.Value, 61.2);
    // The acceleration relation has no halo, so its rows leave V200 empty.
    EXPECT_FALSE(rar->V200.has_value());
    // A fit without degrees of freedom left is written "inf".
    EXPECT_TRUE(std::isinf(publishedFit(PublishedFitTable::Nfw, "D512-2")->ReducedChiSquared));
    EXPECT_EQ(publishedFit(PublishedFitTable::Nfw, "NoSuchGalaxy"), nullptr);
}

// The first row breaks off after three numbers; the second has its full width but ends in a word.
// Both must throw, not yield a partly filled row.
TEST(PublishedFits, RefusesARowThatCannotBeRead) {
    const std::string shortRow = "# header\n        DDO154  0.19  0.03  0.00\n";
    EXPECT_THROW(readPublishedFits(shortRow, PublishedFitTable::Rar), std::runtime_error);
    const std::string word = "DDO154  0.19  0.03  0.00  0.00   3.87  0.16  61.2   2.1   x\n";
    EXPECT_THROW(readPublishedFits(word, PublishedFitTable::Rar), std::runtime_error);
}

// The catalogue gives every cored halo by V200 and C200; its density and core radius follow from them
// through the critical density for H0 = 73. The published rows (rounded to their last digit) hold that.
TEST(PublishedFits, CoredHalosFollowFromV200AndC200AsInTheCatalogue) {
    int compared = 0;
    for (const PublishedFit& row : publishedFits(PublishedFitTable::Isothermal)) {
        // Rows of few digits (small C200, densities near the floor) say little; the others are exact
        // to their rounding.
        if (row.C200->Value < 5.0 || row.V200->Value < 20.0)
            continue;
        // The conversion takes its parameters by position: V200 first, then C200. It returns the
        // density first, as a plain value and not a logarithm, and then the core radius.
        const std::array<double, 2> p{row.V200->Value, row.C200->Value};
        const auto core = coreOfVirialHalo("iso", p);
        ASSERT_EQ(core.size(), 2u);
        // Two printed decimals hide up to 0.005, so -1.30 stands for anything from -1.305 to
        // -1.295; 0.006 leaves a little room beyond that. The radius gets a further 0.1 percent,
        // which makes 0.016 at 10 kpc.
        EXPECT_NEAR(std::log10(core[0].second), row.LogDensity->Value, 0.006) << row.Galaxy;
        EXPECT_NEAR(core[1].second, row.RadiusKpc->Value, 0.006 + 1e-3 * row.RadiusKpc->Value) << row.Galaxy;
        ++compared;
    }
    // Without this count the test would also pass if the filter above skipped every row.
    EXPECT_GT(compared, 100);
}

// The published halos' derivatives (through the chain rule) against central differences.
TEST(PublishedFits, VirialHalosDerivativesMatchDifferences) {
    for (const char* key : {"iso", "burkert", "nfw", "einasto"}) {
        const HaloProfile* halo = publishedHaloProfile(key);
        ASSERT_NE(halo, nullptr) << key;
        // The order of parameters matters here: index 0 has the range 10 to 500 and index 1 ends
        // at 1000, matching the values 120 and 12 set below.
        EXPECT_EQ(halo->parameters()[0].Lower, 10.0);
        EXPECT_EQ(halo->parameters()[0].Upper, 500.0);
        EXPECT_EQ(halo->parameters()[1].Upper, 1000.0);
        std::vector<double> p{120.0, 12.0};
        // A halo with a third parameter gets 0.2 for it; the vector's length must match the
        // profile's parameter count.
        if (halo->parameters().size() == 3)
            p.push_back(0.2);
        for (double r : {0.3, 4.0, 30.0}) {
            std::vector<double> gradient(p.size());
            const double v2 = halo->speedSquaredWithGradient(r, p, gradient);
            EXPECT_NEAR(v2, halo->speedSquared(r, p), 1e-9 * v2);
            for (std::size_t k = 0; k < p.size(); ++k) {
                std::vector<double> up = p, down = p;
                // The step scales with the parameter, so 120 moves by 0.0012 and 12 by 0.00012.
                // Central differences have an error of order h squared, which keeps truncation
                // small while the steps stay well above rounding.
                const double h = 1e-5 * p[k];
                up[k] += h;
                down[k] -= h;
                const double difference = (halo->speedSquared(r, up) - halo->speedSquared(r, down)) / (2 * h);
                // The absolute 1e-9 keeps the tolerance from shrinking to nothing where a
                // derivative is close to zero.
                EXPECT_NEAR(gradient[k], difference, 1e-5 * std::fabs(difference) + 1e-9)
                    << key << " r=" << r << " k=" << k;
            }
        }
    }
    EXPECT_EQ(publishedHaloProfile("none"), nullptr);
}

struct PublishedCase {
    const char* Galaxy;
    const char* Model;
};

void PrintTo(const PublishedCase& c, std::ostream* out) {
    *out << c.Galaxy << ' ' << c.Model;
}

class WithinPublishedSigma : public testing::TestWithParam<PublishedCase> {};

// Five well-measured galaxies of different kinds, fitted with the published priors: every compared
// parameter lands within the published 1 sigma.
TEST_P(WithinPublishedSigma, WithThePublishedPriors) {
    const PublishedCase c = GetParam();
    const std::string model = c.Model;
    SampleFitOptions options;
    options.WithPriors = true;
    if (model == "mond") {
        options.Halo = &noHaloProfile();
        options.Mond = Interpolation::Rar;
    } else {
        options.Halo = haloProfileByKey(model);
    }
    // The pointer refers into the catalogue; it stays null for an unknown name, which the
    // assertion catches before it is dereferenced.
    const SparcEntry* entry = nullptr;
    for (const SparcEntry& e : sparcCatalogue())
        if (e.Galaxy.Name == c.Galaxy)
            entry = &e;
    ASSERT_NE(entry, nullptr);
    const SampleFitRow row = fitSampleGalaxy(options, *entry);
    // A fit that failed has no result, and its status then says why in the test output.
    ASSERT_TRUE(row.Result) << row.Status;
    const PublishedFit* published = publishedFit(*publishedTableFor(model), c.Galaxy);
    ASSERT_NE(published, nullptr);
    const std::vector<PublishedCheck> checks = compareWithPublished(*row.Result, model, *published);
    // The loop below would pass on an empty list, so the number of compared parameters is fixed
    // first: three for mond, two for a halo.
    ASSERT_EQ(checks.size(), model == "mond" ? 3u : 2u);
    for (const PublishedCheck& check : checks)
        EXPECT_TRUE(check.Within) << c.Galaxy << ' ' << model << ' ' << check.Key << ": " << check.Ours
                                  << " against " << check.Published.Value << " ± " << check.Published.Error;
}

INSTANTIATE_TEST_SUITE_P(FiveGalaxies, WithinPublishedSigma,
                         testing::Values(PublishedCase{"NGC3198", "iso"}, PublishedCase{"NGC3198", "nfw"},
                                         PublishedCase{"NGC3198", "mond"}, PublishedCase{"DDO154", "iso"},
                                         PublishedCase{"DDO154", "nfw"}, PublishedCase{"DDO154", "mond"},
                                         PublishedCase{"NGC2403", "iso"}, PublishedCase{"NGC2403", "nfw"},
                                         PublishedCase{"NGC2403", "mond"}, PublishedCase{"NGC6503", "iso"},
                                         PublishedCase{"NGC6503", "nfw"}, PublishedCase{"NGC6503", "mond"},
                                         PublishedCase{"NGC2841", "iso"}, PublishedCase{"NGC2841", "nfw"},
                                         PublishedCase{"NGC2841", "mond"}),
                         [](const testing::TestParamInfo<PublishedCase>& info) {
                             // The galaxy and model together make each case's name unique, which
                             // GoogleTest requires.
                             return std::string(info.param.Galaxy) + "_" + info.param.Model;
                         });

} // namespace
