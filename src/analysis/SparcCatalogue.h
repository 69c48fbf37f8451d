#pragma once

#include "analysis/ObservedCurve.h"
#include "analysis/SparcTable.h"

#include <vector>

// A galaxy of the SPARC database: its row of the galaxy table and its mass model.
struct SparcEntry {
    SparcGalaxy Galaxy;
    ObservedCurve Curve; // with errors and the gas, disk and bulge speeds of every point
};

// All 175 galaxies, in the order of their mass-model file names (the order of the tables the program
// writes), read from the embedded files on first use. Throws SparcTableError when the embedded files
// do not fit together (a fault of the build).
const std::vector<SparcEntry>& sparcCatalogue();
