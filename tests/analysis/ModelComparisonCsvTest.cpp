/*
 * Checks the comparison table by writing it and reading it back. Hand-built fit results go through
 * the CSV writer, and the text is split again into rows keyed by column head. No fit is run, so
 * each expected statistic follows from the few numbers set here. The header is handed back
 * separately because the row maps sort their keys and lose the column order.
 */
#include "analysis/ModelComparisonCsv.h"
#include "analysis/SampleFit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Cuts at every comma and knows no quoting, so a comma inside a value would shift the later
// columns. Empty fields are kept: "a,,b" gives three and "a," gives two.
std::vector<std::string> csvFields(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    for (const char c : line) {
        if (c == ',') {
            fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    fields.push_back(field);
    return fields;
}

// Each data row as a map from header to field.
std::vector<std::map<std::string, std::string>> parseComparison(const std::string& csv,
                                                                std::vector<std::string>& header) {
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line);
    header = csvFields(line);
    std::vector<std::map<std::string, std::string>> rows;
    while (std::getline(lines, line)) {
        const std::vector<std::string> fields = csvFields(line);
        // A row of the wrong width is reported but still read; the smaller of the two sizes keeps
        // the indexing below inside both vectors.
        EXPECT_EQ(fields.size(), header.size()) << line;
        std::map<std::string, std::string>& row = rows.emplace_back();
        for (std::size_t c = 0; c < std::min(fields.size(), header.size()); ++c)
            row[header[c]] = fields[c];
    }
    return rows;
}

// The free count is passed in, not counted from the parameters' flags, so callers must keep the
// two in step. The fixed 20 points and prior of 0.25 enter every expected value below.
GalaxyFitResult comparisonFit(double chiSquared, int freeCount, std::vector<FittedParameter> parameters) {
    GalaxyFitResult result;
    result.Parameters = std::move(parameters);
    result.ChiSquaredData = chiSquared;
    result.ChiSquaredPrior = 0.25;
    result.PointCount = 20;
    result.FreeCount = freeCount;
    return result;
}

} // namespace

// Two fits and a model that could not be fitted: every value and every error a column of its own, in '.'
// decimals that read back as the numbers written; held parameters without error, missing ones empty.
TEST(ModelComparisonCsv, GivesEachValueAndErrorAColumnOfItsOwn) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<ModelComparisonRow> rows{
        {"iso",
         comparisonFit(12.5, 3,
                       {{"ydisk", 0.5224, 0.0585, true, false},
                        {"distance_mpc", 13.8, 0.0, false, false},
                        {"rho0_msun_pc3", 0.0412, nan, true, false},
                        {"rc_kpc", 2.75, 0.31, true, true}}),
         ""},
        {"nfw",
         comparisonFit(30.0, 2,
                       {{"v200_kms", 141.25, 4.5, true, false}, {"disk_scale_kpc", 3.1, 0.2, true, false}}),
         ""},
        {"mond", std::nullopt, "too few points, for 3 free parameters"}};
    std::ostringstream out;
    writeModelComparisonCsv(out, rows);
    std::vector<std::string> header;
    const auto parsed = parseComparison(out.str(), header);
    // Must stop the test on failure, since the rows are indexed directly below.
    ASSERT_EQ(parsed.size(), 3u);

    // The sample table's columns in its order, each with its error beside it, then the model disk's key.
    std::vector<std::string> expected{"model", "k", "chi2", "chi2_red", "bic", "delta_bic"};
    for (const std::string& key : sampleParameterColumns()) {
        expected.push_back(key);
        expected.push_back(key + "_err");
    }
    expected.insert(expected.end(), {"disk_scale_kpc", "disk_scale_kpc_err", "status"});
    EXPECT_EQ(header, expected);

    const auto& iso = parsed[0];
    EXPECT_EQ(iso.at("model"), "iso");
    EXPECT_EQ(iso.at("k"), "3");
    EXPECT_EQ(iso.at("chi2"), "12.75"); // data and priors
    // 20 points less 3 free parameters leave 17, so 12.75 / 17 = 0.75. Exact equality demands that
    // the text carry enough digits to restore the double.
    EXPECT_EQ(std::stod(iso.at("chi2_red")), 12.75 / 17);
    EXPECT_EQ(std::stod(iso.at("bic")), 12.75 + 3 * std::log(20.0));
    EXPECT_EQ(iso.at("delta_bic"), "0");
    EXPECT_EQ(iso.at("ydisk"), "0.5224");
    EXPECT_EQ(iso.at("ydisk_err"), "0.0585");
    EXPECT_EQ(iso.at("distance_mpc"), "13.8");
    EXPECT_EQ(iso.at("distance_mpc_err"), "");  // held
    EXPECT_EQ(iso.at("rho0_msun_pc3_err"), ""); // no estimate
    EXPECT_EQ(iso.at("v200_kms"), "");          // not a parameter of this model
    EXPECT_EQ(iso.at("status"), "at_bound:rc_kpc");

    const auto& nfw = parsed[1];
    // About 36.241 - 21.737 = 14.504, measured from iso, whose BIC is the lower.
    EXPECT_EQ(std::stod(nfw.at("delta_bic")), (30.25 + 2 * std::log(20.0)) - (12.75 + 3 * std::log(20.0)));
    EXPECT_EQ(nfw.at("v200_kms"), "141.25");
    EXPECT_EQ(nfw.at("disk_scale_kpc_err"), "0.2");
    EXPECT_EQ(nfw.at("status"), "ok");

    const auto& mond = parsed[2];
    for (const std::string& column : header) {
        if (column != "model" && column != "status") {
            EXPECT_EQ(mond.at(column), "") << column;
        }
    }
    // The reason's comma comes out as a semicolon, which keeps the unquoted row at the header's
    // width.
    EXPECT_EQ(mond.at("status"), "failed:too few points; for 3 free parameters");
}
