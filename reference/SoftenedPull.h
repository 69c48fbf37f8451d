#pragma once

#include <span>

// The pull at (px, py) of unit-mass stars at (x[n], y[n]), each softened as -G / sqrt(r^2 + eps^2) as the
// disk's mesh softens them, summed one after the other (simulation units, G = 1): what the mesh
// approximates.
void softenedPull(std::span<const double> x, std::span<const double> y, double softening, double px,
                  double py, double& ax, double& ay);
