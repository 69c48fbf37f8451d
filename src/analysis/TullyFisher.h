#pragma once

#include "analysis/SparcCatalogue.h"

#include <string>
#include <vector>

// The baryonic Tully-Fisher relation (Lelli, McGaugh & Schombert 2016, ApJL 816, L14): a galaxy's
// baryonic mass against the speed of the flat part of its rotation curve.

struct TullyFisherPoint {
    std::string Galaxy;
    double FlatSpeed = 0.0, FlatSpeedError = 0.0; // km/s
    double BaryonicMass = 0.0;                    // solar masses
};

// M_bar = 0.5 L[3.6] + 1.33 M_HI for every galaxy with a flat speed (V_flat > 0). The table's L[3.6] is
// the whole galaxy's light, so a bulge counts with the disk's ratio 0.5 rather than its own 0.7; the
// factor 1.33 adds the helium to the hydrogen.
std::vector<TullyFisherPoint> tullyFisherPoints(const std::vector<SparcEntry>& sample);

struct TullyFisherFit {
    double Slope = 0.0, Intercept = 0.0; // log10 M = Slope log10 V + Intercept
    double SlopeError = 0.0;
    double ScatterDex = 0.0; // rms of log10 M about the line
    int Points = 0;
};

// Ordinary least squares of log10 M_bar on log10 V_flat, every galaxy weighing the same.
TullyFisherFit fitTullyFisher(const std::vector<TullyFisherPoint>& points);
