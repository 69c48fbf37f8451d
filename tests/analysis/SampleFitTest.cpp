/*
 * Runs the sample fit over the galaxy catalogue and checks both the result rows and the CSV text
 * made from them. The table tests write rows into a string stream, read past the source line and
 * the header, then look fields up by column name, so header and rows must agree in length and
 * order. Rows are matched to galaxies by index, which needs the fit to keep the catalogue's order.
 * The other tests check which parameters are left free, that a key foreign to the model is
 * refused, and how a sampled posterior fills the row.
 */
#include "analysis/SampleFit.h"
#include "analysis/SparcCatalogue.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Splits on every separator without regard to quotes, so a field that itself held a comma would
// shift all columns after it. An empty line gives no fields.
std::vector<std::string> split(const std::string& line, char separator = ',') {
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, separator))
        fields.push_back(field);
    // getline yields nothing after a final separator: "a,b," would give two fields instead of
    // three, and a row whose last column is empty would seem shorter than its header.
    if (!line.empty() && line.back() == separator)
        fields.emplace_back();
    return fields;
}

TEST(SampleFit, WritesOneRowPerGalaxyUnderOneFixedHeader) {
    const std::vector<SampleFitRow> rows = fitSample(
        {&isothermalProfile(), false, std::vector<std::string>{"rc_kpc"}, std::nullopt, std::nullopt});
    std::ostringstream csv;
    writeSampleFitCsv(csv, "iso", rows);
    std::istringstream lines(csv.str());
    std::string line;
    std::getline(lines, line);
    EXPECT_NE(line.find("SPARC, Lelli, McGaugh & Schombert 2016"), std::string::npos) << line;
    std::getline(lines, line);
    const std::vector<std::string> header = split(line);
    const std::vector<std::string> expectedStart{"galaxy",   "model",   "free_parameters", "chi2",     "dof",
                                                 "chi2_red", "rms_kms", "ydisk",           "ydisk_err"};
    // Stops the test here if the header is too short, since the next line takes an iterator nine
    // fields in.
    ASSERT_GT(header.size(), expectedStart.size());
    EXPECT_EQ(std::vector<std::string>(header.begin(), header.begin() + expectedStart.size()), expectedStart);
    for (const std::string key : {"rho0_msun_pc3", "rc_kpc", "v200_kms", "c200", "rs_kpc", "rhos_msun_pc3",
                                  "alpha", "a0_ms2", "distance_mpc", "inclination_deg", "ybul"}) {
        // Compares whole fields, so "alpha_err" does not count as a second "alpha".
        EXPECT_EQ(std::count(header.begin(), header.end(), key), 1) << key;
        EXPECT_EQ(std::count(header.begin(), header.end(), key + "_err"), 1) << key;
    }
    EXPECT_EQ(header.back(), "status");
    // Every model's table has the same columns in the same order.
    const std::vector<std::string> order{"ydisk",         "ybul",          "distance_mpc", "inclination_deg",
                                         "rho0_msun_pc3", "rc_kpc",        "v200_kms",     "c200",
                                         "rs_kpc",        "rhos_msun_pc3", "alpha",        "a0_ms2"};
    // Value and error columns alternate after the seven leading ones: k = 0 reads columns 7 and 8
    // (ydisk, ydisk_err), k = 11 reads 29 and 30 (a0_ms2, a0_ms2_err).
    for (std::size_t k = 0; k < order.size(); ++k) {
        EXPECT_EQ(header[7 + 2 * k], order[k]);
        EXPECT_EQ(header[8 + 2 * k], order[k] + "_err");
    }
    // Ask only for keys the header holds; an unknown key gives header.size(), one past the last
    // field.
    auto column = [&](const std::string& key) {
        return std::find(header.begin(), header.end(), key) - header.begin();
    };

    const auto& sample = sparcCatalogue();
    for (std::size_t i = 0; i < sample.size(); ++i) {
        ASSERT_TRUE(std::getline(lines, line));
        const std::vector<std::string> f = split(line);
        ASSERT_EQ(f.size(), header.size()) << line;
        EXPECT_EQ(f[0], sample[i].Galaxy.Name);
        EXPECT_EQ(f[1], "iso");
        EXPECT_EQ(f[2], "rc_kpc");
        EXPECT_FALSE(f[column("rc_kpc_err")].empty()) << f[0];
        // Compared as text, so the writer must use the short form: 0.05 printed with 17
        // significant digits would not match.
        EXPECT_EQ(f[column("rho0_msun_pc3")], "0.05"); // held at its start, without an error
        EXPECT_TRUE(f[column("rho0_msun_pc3_err")].empty());
        EXPECT_TRUE(f[column("v200_kms")].empty()); // not a parameter of this model
        EXPECT_TRUE(f.back() == "ok" || f.back().starts_with("at_bound:rc_kpc")) << f.back();
    }
    EXPECT_FALSE(std::getline(lines, line));
}

TEST(SampleFit, PublishedFreeSetWithPriorsLeavesTheBulgeOutWhereThereIsNone) {
    const std::vector<SampleFitRow> rows =
        fitSample({&noHaloProfile(), true, std::nullopt, std::nullopt, std::nullopt});
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SparcEntry& entry = sparcCatalogue()[i];
        // A galaxy has a bulge as soon as one point of its curve has a nonzero bulge component;
        // only then is ybul expected among the free parameters.
        const bool bulge = std::any_of(entry.Curve.Components.begin(), entry.Curve.Components.end(),
                                       [](const VisibleComponents& c) { return c.Bulge != 0.0; });
        const std::vector<std::string> expected =
            bulge ? std::vector<std::string>{"ydisk", "ybul", "distance_mpc", "inclination_deg"}
                  : std::vector<std::string>{"ydisk", "distance_mpc", "inclination_deg"};
        EXPECT_EQ(rows[i].Free, expected) << rows[i].Galaxy;
        ASSERT_TRUE(rows[i].Result) << rows[i].Status;
        EXPECT_GT(rows[i].Result->ChiSquaredPrior, 0.0) << rows[i].Galaxy;
    }
}

TEST(SampleFit, RefusesAParameterTheModelLacks) {
    EXPECT_THROW(checkFreeKeys({&isothermalProfile(), false, std::vector<std::string>{"v200_kms"},
                                std::nullopt, std::nullopt}),
                 std::invalid_argument);
    EXPECT_THROW(
        fitSample({&nfwProfile(), false, std::vector<std::string>{"alpha"}, std::nullopt, std::nullopt}),
        std::invalid_argument);
    // Keys of the visible matter such as ydisk are accepted beside the halo profile's own.
    EXPECT_NO_THROW(checkFreeKeys(
        {&einastoProfile(), true, std::vector<std::string>{"alpha", "ydisk"}, std::nullopt, std::nullopt}));
}

} // namespace

namespace {

// With posteriors, a row gives each free parameter's median and half its 16-84 range, the percentiles
// after the status, and the chain's acceptance, autocorrelation time and verdict.
TEST(SampleFit, PosteriorRowsGiveMediansPercentilesAndTheChainsVerdict) {
    SampleFitOptions options{&nfwProfile(), true, std::nullopt, std::nullopt, PosteriorSettings{}};
    // The chain_ok check below rests on this short chain: 300 steps would cover 50 autocorrelation
    // times only if that time were 6 steps or less.
    options.Posterior->Steps = 300;
    // The fixed seed is what lets the second run at the end be compared for exact equality.
    options.Posterior->Seed = 5;
    const SampleFitRow row = fitSampleGalaxy(options, *findSparcGalaxy("DDO154"));
    ASSERT_TRUE(row.Posterior);
    std::ostringstream csv;
    writeSampleFitCsv(csv, "nfw", {row}, true);
    std::istringstream lines(csv.str());
    std::string line;
    std::getline(lines, line);
    std::getline(lines, line);
    const std::vector<std::string> header = split(line);
    std::getline(lines, line);
    const std::vector<std::string> fields = split(line);
    ASSERT_EQ(fields.size(), header.size());
    auto field = [&](const std::string& key) {
        const auto at = std::find(header.begin(), header.end(), key);
        EXPECT_NE(at, header.end()) << key;
        return fields[std::size_t(at - header.begin())];
    };
    EXPECT_EQ(std::vector<std::string>(header.end() - 3, header.end()),
              (std::vector<std::string>{"acceptance", "autocorr_steps", "chain_ok"}));
    for (const SampledParameter& p : row.Posterior->Parameters) {
        // EXPECT_DOUBLE_EQ allows 4 units in the last place, so the CSV must carry nearly full
        // double precision; the stream's default six digits would fail.
        EXPECT_DOUBLE_EQ(std::stod(field(p.Key)), p.Median) << p.Key;
        EXPECT_DOUBLE_EQ(std::stod(field(p.Key + "_err")), 0.5 * (p.P84 - p.P16)) << p.Key;
        EXPECT_DOUBLE_EQ(std::stod(field(p.Key + "_p16")), p.P16) << p.Key;
        EXPECT_DOUBLE_EQ(std::stod(field(p.Key + "_p84")), p.P84) << p.Key;
    }
    // The column is there although this model has no alpha; its field stays empty.
    EXPECT_EQ(field("alpha_p16"), "");
    EXPECT_EQ(field("chain_ok"), "0"); // 300 steps are far from 50 autocorrelation times
    EXPECT_DOUBLE_EQ(std::stod(field("acceptance")), row.Posterior->Acceptance);
    // The same options give the same row.
    const SampleFitRow again = fitSampleGalaxy(options, *findSparcGalaxy("DDO154"));
    EXPECT_EQ(again.Posterior->Parameters.front().Median, row.Posterior->Parameters.front().Median);
}

} // namespace
