#pragma once

#include "analysis/SparcCatalogue.h"

#include <string>
#include <vector>

// The radial acceleration relation (McGaugh, Lelli & Schombert 2016, PRL 117, 201101): at every
// measured radius of every disk galaxy, the observed centripetal acceleration g_obs = V^2 / r against
// the one the visible matter alone would give, g_bar = V_bar^2 / r.

struct AccelerationPoint {
    std::string Galaxy;
    double RadiusKpc = 0.0;
    double Baryonic = 0.0, BaryonicError = 0.0; // g_bar and its 1 sigma, m/s^2
    double Observed = 0.0, ObservedError = 0.0; // g_obs and its 1 sigma, m/s^2
};

// The published sample: quality flag 1 or 2, inclination at least 30 degrees, speeds known to better
// than 10 %, and radii where the visible matter pulls inwards (V_bar^2 > 0), with mass-to-light ratios
// 0.5 (disk) and 0.7 (bulge). Errors by propagation: delta g_obs / g_obs = sqrt((2 dV/V)^2 +
// (2 di / tan i)^2 + (dD/D)^2); delta g_bar from a 0.1 dex uncertainty of each mass-to-light ratio.
std::vector<AccelerationPoint> sparcAccelerationPoints(const std::vector<SparcEntry>& sample);

// The relation's function g_obs = g_bar / (1 - exp(-sqrt(g_bar / g_dagger))).
double relationObserved(double baryonic, double gDagger);

struct RelationFit {
    double GDagger = 0.0, GDaggerError = 0.0; // m/s^2
    double ScatterDex = 0.0;                  // rms of log10 g_obs - log10 relation(g_bar)
    int Points = 0;
};

// Fits g_dagger by unweighted least squares in log10 g_obs (every point counts the same, as the relation
// is seen in the diagram); its error is the fit's formal 1 sigma, scaled by the scatter.
RelationFit fitRelation(const std::vector<AccelerationPoint>& points);
