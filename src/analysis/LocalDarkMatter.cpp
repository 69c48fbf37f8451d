/*
 * Converts densities between solar masses per cubic parsec and GeV per cubic centimetre, and turns
 * a density into particle numbers and fluxes for a given particle mass.
 */
#include "analysis/LocalDarkMatter.h"

namespace localdm {

namespace {
constexpr double SolarMassKg = 1.98841e30;         // IAU 2015 B3 nominal, G M☉ / G
constexpr double ParsecCm = 3.0856775814913673e18; // IAU 2012
constexpr double GevKg = 1.78266192e-27;           // 1 GeV/c²
constexpr double SolarMassInGev = SolarMassKg / GevKg;
constexpr double CubicParsecInCubicCm = ParsecCm * ParsecCm * ParsecCm;
} // namespace

double gevPerCubicCentimetre(double solarMassesPerCubicParsec) {
    return solarMassesPerCubicParsec * SolarMassInGev / CubicParsecInCubicCm;
}

double solarMassesPerCubicParsec(double gevPerCubicCentimetre) {
    return gevPerCubicCentimetre * CubicParsecInCubicCm / SolarMassInGev;
}

double particlesPerLitre(double densityGevCm3, double massGeV) {
    // A litre is 1000 cubic centimetres: 0.3 GeV/cm³ with 100 GeV particles gives 3.
    return densityGevCm3 / massGeV * 1000.0;
}

double fluxPerSquareCentimetreSecond(double densityGevCm3, double massGeV, double speedKms) {
    // 1e5 turns km/s into cm/s: 0.3 GeV/cm³, 100 GeV and 230 km/s give 69000.
    return densityGevCm3 / massGeV * speedKms * 1e5;
}

} // namespace localdm
