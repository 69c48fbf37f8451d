/*
 * Derives the conversion factors from the grid unit in metres and a star's mass; the megayear and
 * speed factors both build on timeUnitSeconds.
 */
#include "evolution/SimulationUnits.h"

#include "model/PseudoIsothermalHalo.h"
#include "model/Units.h"

#include <cmath>

namespace evolution {

double timeUnitSeconds() {
    const double length = units::GridUnitMeters;
    // StarGM is G times the star's mass, so cubic metres over it leave seconds squared.
    return std::sqrt(length * length * length / units::StarGM);
}

double megayearsPerTimeUnit() {
    return timeUnitSeconds() / units::SecondsPerMegayear;
}

double kilometresPerSecondPerSpeedUnit() {
    return units::GridUnitMeters / timeUnitSeconds() / units::MetersPerKilometer;
}

double gridUnitsPerKiloparsec() {
    return units::Kiloparsec / units::GridUnitMeters;
}

double starsPerCubicGridUnit(double solarMassesPerCubicParsec) {
    const double length = units::GridUnitMeters;
    return kilogramsPerCubicMetre(solarMassesPerCubicParsec) * length * length * length / units::StarMass;
}

} // namespace evolution
