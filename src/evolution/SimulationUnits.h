#pragma once

// The units the disk's evolution computes in: lengths in grid units (the model's lattice step), masses in
// model stars, and G = 1. The time unit follows from those two (about 14 million years), so the equations
// of motion carry no constants and every figure stays near 1.
namespace evolution {

// sqrt(grid unit^3 / (G * star mass)) in seconds.
double timeUnitSeconds();
// One time unit in millions of years.
double megayearsPerTimeUnit();
// One speed unit (a grid unit per time unit) in km/s.
double kilometresPerSecondPerSpeedUnit();
// Grid units per kiloparsec, as lengths in metres compare (about 9.007; the lattice's own scale length
// rule rounds it to 9).
double gridUnitsPerKiloparsec();
// A density in solar masses per cubic parsec as model stars per cubic grid unit.
double starsPerCubicGridUnit(double solarMassesPerCubicParsec);

} // namespace evolution
