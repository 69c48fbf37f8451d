#pragma once

#include "analysis/RadialAcceleration.h"

#include <vector>

// Colour classes for a cloud of thousands of points: a plot draws one graph per class, so the cost of a
// redraw does not grow with the number of colours a reader can tell apart.

// 0 (sparse) .. classCount - 1 (densest), by how many points share a cell of cellDex x cellDex in
// (log g_bar, log g_obs); the count's logarithm is cut into equal steps, so the dense ridge and the sparse
// wings both show.
std::vector<int> densityClasses(const std::vector<AccelerationPoint>& points, int classCount,
                                double cellDex = 0.1);

// The galaxies in their order of appearance, taking the classes in turn: neighbouring galaxies differ.
std::vector<int> galaxyClasses(const std::vector<AccelerationPoint>& points, int classCount);
