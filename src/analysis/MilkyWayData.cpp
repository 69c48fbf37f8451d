/*
 * Turns the text tables of four Milky Way data sets into typed points and keeps them for the life
 * of the program. One strict number reader serves both kinds of table, and the two readers on top
 * of it give the columns their meaning. The accessors parse on first use and afterwards return
 * references to the stored vectors. Asking an accessor for a set of the other kind gives an empty
 * vector, not an error.
 */
#include "analysis/MilkyWayData.h"

#include "analysis/SparcTable.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

// The rows of a file of numbers: each line's fields, which must number `fewest` to `most`.
std::vector<std::vector<double>> numberRows(std::string_view text, std::size_t fewest, std::size_t most) {
    std::vector<std::vector<double>> rows;
    for (const TableRow& line : tableRows(text)) {
        // One bad row rejects the whole text. The callers index the fields without further checks,
        // relying on the lower bound enforced here.
        if (line.Fields.size() < fewest || line.Fields.size() > most)
            throw std::runtime_error("Milky Way data, line " + std::to_string(line.Line) + ": " +
                                     std::to_string(line.Fields.size()) + " fields");
        std::vector<double> row;
        for (std::string_view field : line.Fields) {
            const std::optional<double> value = tableNumber(field);
            // The finite check also turns away values such as nan or inf, should the number parser
            // accept them.
            if (!value || !std::isfinite(*value))
                throw std::runtime_error("Milky Way data, line " + std::to_string(line.Line) + ": '" +
                                         std::string(field) + "' is not a number");
            row.push_back(*value);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

std::vector<TerminalVelocity> readTerminalVelocities(std::string_view text) {
    std::vector<TerminalVelocity> points;
    // The third column is optional; a row of two fields gets 0 in its place.
    for (const std::vector<double>& row : numberRows(text, 2, 3))
        points.push_back({row[0], row[1], row.size() > 2 ? row[2] : 0.0});
    return points;
}

std::vector<CircularSpeed> readCircularSpeeds(std::string_view text) {
    std::vector<CircularSpeed> points;
    // Four fields carry two error values, which are averaged: 3 and 5 become 4. With three fields
    // the single value is taken as it is.
    for (const std::vector<double>& row : numberRows(text, 3, 4))
        points.push_back({row[0], row[1], row.size() > 3 ? 0.5 * (row[2] + row[3]) : row[2]});
    return points;
}

const std::vector<TerminalVelocity>& terminalVelocities(MilkyWaySet set) {
    // The first call reads both files, whichever set it asks for. If one of them throws, the array
    // stays uninitialised and the next call tries again.
    static const std::array<std::vector<TerminalVelocity>, 2> sets{
        readTerminalVelocities(milkyWayFile(MilkyWaySet::Clemens1985)),
        readTerminalVelocities(milkyWayFile(MilkyWaySet::McClureGriffiths2007))};
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call.
    static const std::vector<TerminalVelocity> none;
    if (set == MilkyWaySet::Clemens1985)
        return sets[0];
    if (set == MilkyWaySet::McClureGriffiths2007)
        return sets[1];
    return none;
}

const std::vector<CircularSpeed>& circularSpeeds(MilkyWaySet set) {
    // The order here must match the indices returned below.
    static const std::array<std::vector<CircularSpeed>, 2> sets{
        readCircularSpeeds(milkyWayFile(MilkyWaySet::Eilers2019)),
        readCircularSpeeds(milkyWayFile(MilkyWaySet::Jiao2023))};
    static const std::vector<CircularSpeed> none;
    if (set == MilkyWaySet::Eilers2019)
        return sets[0];
    if (set == MilkyWaySet::Jiao2023)
        return sets[1];
    return none;
}

std::string_view milkyWayCredit(MilkyWaySet set) {
    switch (set) {
    case MilkyWaySet::Clemens1985:
        return "Clemens 1985, ApJ 295, 422";
    case MilkyWaySet::McClureGriffiths2007:
        return "McClure-Griffiths & Dickey 2007, ApJ 671, 427";
    case MilkyWaySet::Eilers2019:
        return "Eilers, Hogg, Rix & Ness 2019, ApJ 871, 120";
    case MilkyWaySet::Jiao2023:
        return "Jiao et al. 2023, A&A 678, A208";
    }
    // Reached for a value outside the cases above; the credit is then empty.
    return {};
}
