#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// One row of the SPARC galaxy table (Lelli, McGaugh & Schombert 2016, AJ 152, 157, Table 1).
struct SparcGalaxy {
    std::string Name;   // as in the mass-model file names, e.g. "NGC3198"
    int HubbleType = 0; // 0 = S0, 1 = Sa ... 9 = Sm, 10 = Im, 11 = BCD
    double DistanceMpc = 0, DistanceErrorMpc = 0;
    int DistanceMethod = 0; // 1 Hubble flow, 2 TRGB, 3 Cepheids, 4 Ursa Major, 5 supernovae
    double InclinationDeg = 0, InclinationErrorDeg = 0;
    double Luminosity = 0, LuminosityError = 0;                    // at 3.6 micron, 1e9 solar luminosities
    double EffectiveRadiusKpc = 0, EffectiveSurfaceBrightness = 0; // kpc, solar luminosities per pc^2
    double DiskScaleLengthKpc = 0, DiskSurfaceBrightness = 0;
    double HiMass = 0; // 1e9 solar masses
    double HiRadiusKpc = 0;
    double FlatSpeed = 0, FlatSpeedError = 0; // km/s; 0 where the curve has no flat part
    int Quality = 0;                          // 1 high, 2 medium, 3 low
    std::string References;
};

// A table that cannot be read; what() names the line (1-based) and the fault, in English: the table is
// bundled with the program, so this is a fault of the build, never of the user.
class SparcTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the rows after the header's last line of dashes. The byte columns of the distributed file are
// not reliable, so each row is split on white space into its 19 fields.
std::vector<SparcGalaxy> readSparcTable(std::string_view text);

// A line of a journal's machine-readable table split on white space (spaces, tabs, carriage returns).
std::vector<std::string_view> splitTableFields(std::string_view line);

// The rows of a text table: every line that is neither blank nor a comment ('#'), split into its fields,
// with its line number (from 1) for the messages about it.
struct TableRow {
    int Line = 0;
    std::vector<std::string_view> Fields;
};
std::vector<TableRow> tableRows(std::string_view text);

// A field as a number (strtod's forms, "inf" among them); nullopt for anything else or NaN.
std::optional<double> tableNumber(std::string_view field);
