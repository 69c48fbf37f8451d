/*
 * Splits text tables on white space and converts their fields. readSparcTable is the strict path
 * for the galaxy table: it finds the end of the header, splits each line, and lets parseRow check
 * the values, where the first fault throws with its line number. tableRows and tableNumber are the
 * lenient pair for other tables: comments are skipped, and a field that is no number gives
 * nullopt, leaving the decision to the caller. The fields are views into the text passed in, which
 * must outlive them.
 */
#include "analysis/SparcTable.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

constexpr int FieldCount = 19;

[[noreturn]] void refuseTableRow(int line, const std::string& what) {
    throw SparcTableError("SPARC table, line " + std::to_string(line) + ": " + what);
}

// Built by appending: GCC 12 warns falsely (-Wrestrict) on chains of string additions.
std::string quoted(std::string_view field) {
    std::string text(1, '\'');
    text.append(field).push_back('\'');
    return text;
}

// The whole field must be consumed, so "12.3x" is refused just as "abc" is. Negative and infinite
// values are refused too, since from_chars accepts "-1" and "inf" by itself.
double number(std::string_view field, int line) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size() || !std::isfinite(value) || value < 0.0)
        refuseTableRow(line, quoted(field).append(" is not a number of the table"));
    return value;
}

// Both limits are allowed values. A fraction such as "2.0" fails, because parsing stops at the
// point.
int integer(std::string_view field, int line, int lowest, int highest) {
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size() || value < lowest || value > highest) {
        std::string what = quoted(field);
        what += " is not a code between ";
        what += std::to_string(lowest);
        what += " and ";
        what += std::to_string(highest);
        refuseTableRow(line, what);
    }
    return value;
}

// Fields are taken by position, so the order here is the table's column order; the caller has
// already made sure that there are 19.
SparcGalaxy parseRow(const std::vector<std::string_view>& f, int line) {
    SparcGalaxy g;
    g.Name = std::string(f[0]);
    g.HubbleType = integer(f[1], line, 0, 11);
    g.DistanceMpc = number(f[2], line);
    g.DistanceErrorMpc = number(f[3], line);
    g.DistanceMethod = integer(f[4], line, 1, 5);
    g.InclinationDeg = number(f[5], line);
    g.InclinationErrorDeg = number(f[6], line);
    g.Luminosity = number(f[7], line);
    g.LuminosityError = number(f[8], line);
    g.EffectiveRadiusKpc = number(f[9], line);
    g.EffectiveSurfaceBrightness = number(f[10], line);
    g.DiskScaleLengthKpc = number(f[11], line);
    g.DiskSurfaceBrightness = number(f[12], line);
    g.HiMass = number(f[13], line);
    g.HiRadiusKpc = number(f[14], line);
    g.FlatSpeed = number(f[15], line);
    g.FlatSpeedError = number(f[16], line);
    g.Quality = integer(f[17], line, 1, 3);
    g.References = std::string(f[18]);
    // number() lets zero through, which other columns need, so the distance has a check of its
    // own.
    if (g.DistanceMpc <= 0.0)
        refuseTableRow(line, "the distance must be positive");
    if (g.InclinationDeg > 90.0)
        refuseTableRow(line, "the inclination must lie between 0 and 90 degrees");
    return g;
}

} // namespace

std::vector<SparcGalaxy> readSparcTable(std::string_view text) {
    std::vector<std::string_view> lines;
    // The condition includes start == size, so text ending in a newline yields one last empty
    // line, which is skipped further down. For "a\nb" the lines start at 0 and 2, and start = 4
    // ends the loop.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    std::size_t firstRow = 0;
    // There is no early exit: the last line of dashes wins, as the header may contain several.
    // Zero can then only mean that none was found.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].starts_with("-----"))
            firstRow = i + 1;
    if (firstRow == 0)
        refuseTableRow(1, "no header ending in a line of dashes");

    std::vector<SparcGalaxy> galaxies;
    for (std::size_t i = firstRow; i < lines.size(); ++i) {
        const std::vector<std::string_view> fields = splitTableFields(lines[i]);
        if (fields.empty())
            continue;
        const int line = static_cast<int>(i) + 1;
        if (fields.size() != FieldCount)
            refuseTableRow(line, std::to_string(fields.size()) + " fields where 19 belong");
        galaxies.push_back(parseRow(fields, line));
    }
    if (galaxies.empty())
        refuseTableRow(static_cast<int>(lines.size()), "no galaxies");
    return galaxies;
}

std::vector<std::string_view> splitTableFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        // Counting the carriage return as white space keeps it out of the last field when lines
        // end in CR LF.
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            ++i;
        // Trailing white space leaves start at the end of the line, and no empty field is added.
        if (i > start)
            fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

std::vector<TableRow> tableRows(std::string_view text) {
    std::vector<TableRow> rows;
    for (int line = 1; !text.empty(); ++line) {
        const std::size_t end = text.find('\n');
        std::vector<std::string_view> fields = splitTableFields(text.substr(0, end));
        // Without a further newline the rest of the text was the last line, so all of it is
        // removed and the loop ends.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // The test looks at the first field, so an indented '#' also marks a comment. Skipped
        // lines still count towards the line numbers.
        if (!fields.empty() && fields.front().front() != '#')
            rows.push_back({line, std::move(fields)});
    }
    return rows;
}

std::optional<double> tableNumber(std::string_view field) {
    // strtod needs a terminating null character, which a view into a larger text does not have.
    const std::string text(field);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Empty text needs its own test: strtod then stops at the start, which is also the end.
    if (text.empty() || end != text.c_str() + text.size() || std::isnan(value))
        return std::nullopt;
    return value;
}
