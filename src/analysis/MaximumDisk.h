#pragma once

#include "analysis/GalaxyFit.h"

#include <optional>

// The maximum disk: the largest disk mass-to-light ratio for which the visible matter alone (gas, the
// bulge at its ratio, the disk) nowhere rises more than one error bar above the measured speed. It is
// the classic answer to the disk-halo degeneracy: as much of the mass in stars as the data allow.
// nullopt for a curve without a disk (or without errors); 0 when the gas and bulge alone already exceed
// the data somewhere.
std::optional<double> maximumDiskRatio(const ObservedCurve& curve, double bulgeRatio);

// The same for the main window's model disk as the visible matter: the largest central surface density
// Sigma0 (kg/m^2) at this scale length for which the disk alone nowhere rises more than one error bar
// above the measured speed; Sigma0 plays the role of the disk's ratio. nullopt for a curve without errors.
std::optional<double> maximumModelDiskDensity(const ObservedCurve& curve, double scaleLengthKpc);

// Holds the disk ratio at the maximum disk (within the fit's range) and fits the rest as requested. With
// the model disk, holds its scale length where the request has it and Sigma0 at the maximum.
// Throws std::invalid_argument like fitGalaxy, and when the curve has no disk.
GalaxyFitResult fitMaximumDisk(GalaxyFitRequest request);
