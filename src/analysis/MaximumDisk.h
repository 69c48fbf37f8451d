#pragma once

#include "analysis/GalaxyFit.h"

#include <optional>

// The maximum disk: the largest disk mass-to-light ratio for which the visible matter alone (gas, the
// bulge at its ratio, the disk) nowhere rises more than one error bar above the measured speed. It is
// the classic answer to the disk-halo degeneracy: as much of the mass in stars as the data allow.
// nullopt for a curve without a disk (or without errors); 0 when the gas and bulge alone already exceed
// the data somewhere.
std::optional<double> maximumDiskRatio(const ObservedCurve& curve, double bulgeRatio);

// Holds the disk ratio at the maximum disk (within the fit's range) and fits the rest as requested.
// Throws std::invalid_argument like fitGalaxy, and when the curve has no disk.
GalaxyFitResult fitMaximumDisk(GalaxyFitRequest request);
