#pragma once

#include "model/ModelState.h"

#include <cstdint>

// The rules both ways of generating a galaxy share, so the fast generation and the cell-by-cell one
// cannot drift apart.

// The centre cell (270, 5, 270): model coordinates are cell indices minus these.
inline constexpr int CentreI = 270;
inline constexpr int CentreJ = 5;
inline constexpr int CentreK = 270;
// Stars live only in layers j = 3 .. 7 (y = -2 .. 2) ...
inline constexpr int FirstStarLayer = 3;
inline constexpr int LastStarLayer = 7;
// ... and only within 270 grid units of the centre; r <= 270 is exactly s <= 270^2 for integer s.
inline constexpr int DiskRadius = 270;
inline constexpr int DiskRadiusSquared = DiskRadius * DiskRadius;
// The 3D view's copy of a star has x and z scaled by this; y is not scaled.
inline constexpr double ViewScale = 0.6666;

// The chance that a cell at distance r (grid units) holds a star; 1 or more means certain.
// Throws InvalidFloatOperation for r = 0 with a zero scale length (0 / 0).
double occupationProbability(double r, double densityFactor, double scaleLength);

// The largest m with m * 2^-53 <= p: a real draw is a hit (u <= p) exactly when its 53-bit numerator
// is at most this. -1 when no draw can hit (p negative or not a number).
std::int64_t occupationThreshold(double p);

// The largest integer whose square is at most value (value >= 0).
int integerSquareRoot(int value);

// The eight corners of the reference cube, the same on every run.
void setCubeCorners(ModelState& state);

// Edit1 (the number of stars) and Edit6 (their mass in billions of solar masses, with decimalSeparator)
// from StarCount.
void showGalaxyTotals(ModelState& state, char decimalSeparator);
