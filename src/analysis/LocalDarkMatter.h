#pragma once

// The dark matter around the Sun in the numbers experiments start from: a density in solar masses per
// cubic parsec in GeV/c² per cubic centimetre, and what it means for particles of a chosen mass: how many
// are in a litre, and how many cross a square centimetre each second at a speed (the Sun's through the
// halo, about 230 km/s).
namespace localdm {

// GeV/cm³ for M☉/pc³ (IAU 2015 nominal solar mass 1.98841e30 kg, 1 pc = 3.0856776e16 m, 1 GeV/c² =
// 1.78266192e-27 kg): 1 M☉/pc³ = 37.97 GeV/cm³, so 0.3 GeV/cm³ = 0.0079 M☉/pc³.
double gevPerCubicCentimetre(double solarMassesPerCubicParsec);
double solarMassesPerCubicParsec(double gevPerCubicCentimetre);

// Particles of massGeV in one litre at the density (GeV/cm³).
double particlesPerLitre(double densityGevCm3, double massGeV);
// Particles crossing one square centimetre per second at speedKms.
double fluxPerSquareCentimetreSecond(double densityGevCm3, double massGeV, double speedKms);

} // namespace localdm
