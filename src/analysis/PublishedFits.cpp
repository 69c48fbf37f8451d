/*
 * Parses the bundled tables of published fits into rows and serves them by table and galaxy name.
 * The first lookup reads all three tables into one static array; later calls hand out references
 * or pointers into it, so nothing is parsed again. A malformed row throws with its line number, so
 * a table is accepted whole or not at all.
 */
#include "analysis/PublishedFits.h"

#include "analysis/SparcTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace {

double number(std::string_view field, int line) {
    // The tables write "inf" where a fit had no degrees of freedom.
    const std::optional<double> value = tableNumber(field);
    if (!value)
        throw std::runtime_error("published fits, line " + std::to_string(line) + ": '" + std::string(field) +
                                 "' is not a number");
    return *value;
}

} // namespace

bool PublishedValue::contains(double value) const {
    return std::fabs(value - Value) <= Error;
}

std::vector<PublishedFit> readPublishedFits(std::string_view text, PublishedFitTable table) {
    // One name, four value-error pairs and the chi-squared make 1 + 8 + 1 = 10 fields; the five
    // halo pairs bring that to 20.
    const std::size_t expected = table == PublishedFitTable::Rar ? 10 : 20;
    std::vector<PublishedFit> rows;
    for (const TableRow& tableRow : tableRows(text)) {
        const std::vector<std::string_view>& f = tableRow.Fields;
        const int lineNumber = tableRow.Line;
        if (f.size() != expected)
            throw std::runtime_error("published fits, line " + std::to_string(lineNumber) + ": " +
                                     std::to_string(f.size()) + " fields instead of " +
                                     std::to_string(expected));
        // An error stands right after its value, hence the steps of two in the indices below.
        auto value = [&](std::size_t k) {
            return PublishedValue{number(f[k], lineNumber), number(f[k + 1], lineNumber)};
        };
        PublishedFit row;
        row.Galaxy = std::string(f[0]);
        row.DiskRatio = value(1);
        row.BulgeRatio = value(3);
        row.DistanceMpc = value(5);
        row.InclinationDeg = value(7);
        if (table == PublishedFitTable::Rar) {
            row.ReducedChiSquared = number(f[9], lineNumber);
        } else {
            row.V200 = value(9);
            row.C200 = value(11);
            row.RadiusKpc = value(13);
            row.LogDensity = value(15);
            row.LogM200 = value(17);
            row.ReducedChiSquared = number(f[19], lineNumber);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

const std::vector<PublishedFit>& publishedFits(PublishedFitTable table) {
    // The order must follow the enumerators' integer values, because the table itself is the index
    // below. If a read throws, the array stays uninitialised and the next call tries again.
    static const std::array<std::vector<PublishedFit>, 3> tables{
        readPublishedFits(publishedFitFile(PublishedFitTable::Isothermal), PublishedFitTable::Isothermal),
        readPublishedFits(publishedFitFile(PublishedFitTable::Nfw), PublishedFitTable::Nfw),
        readPublishedFits(publishedFitFile(PublishedFitTable::Rar), PublishedFitTable::Rar)};
    return tables[static_cast<int>(table)];
}

const PublishedFit* publishedFit(PublishedFitTable table, std::string_view galaxy) {
    const std::vector<PublishedFit>& rows = publishedFits(table);
    const auto found =
        std::find_if(rows.begin(), rows.end(), [&](const PublishedFit& row) { return row.Galaxy == galaxy; });
    // The pointer leads into the static table, so the caller must not delete it and may keep it
    // while the program runs.
    return found == rows.end() ? nullptr : &*found;
}
