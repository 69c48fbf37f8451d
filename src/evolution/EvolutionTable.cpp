#include "evolution/EvolutionTable.h"

#include <charconv>
#include <cmath>

namespace evolution {

namespace {

// A number with a fixed count of decimals and a point. A value that rounds to zero is written "0.0…",
// never "-0.0…": a sign on nothing would read as a measured drift.
std::string fixed(double value, int decimals) {
    char buffer[400]; // the largest double has 309 digits before the point
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error != std::errc() || !std::isfinite(value))
        return "nan";
    std::string text(buffer, end);
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text;
}

} // namespace

std::string evolutionTableRow(const EvolutionDiagnostics& d) {
    // The rows fall on tenths of a rotation, so time and rotations are written to a tenth (a rotation of
    // the start disk is about 250 Myr). A2 to 1e-4, well below the finite disk's noise of about 0.01; the
    // relative errors of energy and angular momentum to 1e-6, three digits below the 0.1 % the energy
    // keeps.
    return fixed(d.TimeMyr, 1) + ',' + fixed(d.Rotations, 1) + ',' + fixed(d.BarAmplitude, 4) + ',' +
           fixed(d.EnergyError, 6) + ',' + fixed(d.AngularMomentumError, 6) + '\n';
}

std::string evolutionTable(DiskEvolution& evolution, double rotations,
                           const std::function<void(int, int)>& progress) {
    // A small allowance so that 0.3 rotations are three tenths although 0.3 * 10 is 2.9999999999999996.
    const int tenths = int(std::floor(rotations * 10.0 + 1e-9));
    std::string table = EvolutionTableHead;
    table += evolutionTableRow(evolution.diagnostics());
    for (int tenth = 1; tenth <= tenths; ++tenth) {
        evolution.advanceTenthOfRotation();
        table += evolutionTableRow(evolution.diagnostics());
        if (progress)
            progress(tenth, tenths);
    }
    return table;
}

} // namespace evolution
