#pragma once

#include "analysis/ObservedCurve.h"

#include <string>

// Eleven observed rotation curves compiled into the program (unchanged SPARC mass-model files), from
// gas-rich dwarfs to a giant flat curve; each lies inside the fit diagram with its error bars.
int bundledGalaxyCount();

// The galaxy's name as astronomers write it ("NGC 3198"), index 0 .. bundledGalaxyCount() - 1.
// Throws std::out_of_range for any other index.
std::string bundledGalaxyName(int index);

// The curve parsed from its embedded file, with errors and visible matter (V_bar^2 from the SPARC
// mass-to-light ratios), distance and source. Throws std::out_of_range for a bad index.
ObservedCurve bundledGalaxy(int index);

// The citation every bundled curve carries.
inline constexpr const char* SparcSource = "SPARC: Lelli, McGaugh & Schombert 2016, AJ 152, 157";
