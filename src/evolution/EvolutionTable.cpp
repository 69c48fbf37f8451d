#include "evolution/EvolutionTable.h"

#include <charconv>
#include <cmath>

namespace evolution {

namespace {

// The shortest text that reads back as the same double.
std::string number(double value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("nan");
}

} // namespace

std::string evolutionTableRow(const EvolutionDiagnostics& d) {
    return number(d.TimeMyr) + ',' + number(d.Rotations) + ',' + number(d.BarAmplitude) + ',' +
           number(d.EnergyError) + ',' + number(d.AngularMomentumError) + '\n';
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
