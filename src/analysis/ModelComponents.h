#pragma once

#include "analysis/GalaxyFit.h"

#include <vector>

// The parts of a fitted (or hand-set) rotation curve at each data point, in the frame the fit compares
// in: radii at the chosen distance, observed speeds and errors deprojected with the chosen inclination.
// A part whose squared speed is negative (gas pulling outward) keeps the sign: -sqrt(-v^2).
struct ModelComponents {
    std::vector<double> RadiusKpc, Speed, Error;
    std::vector<double> Gas, Disk, Bulge, Visible, Halo, Total;
    // (data - model) / error; for MOND the "halo" is what the law adds to the visible matter.
    std::vector<double> ResidualSigma;
};

// The parts at the parameter values given by key (the keys of FittedParameter; a missing key takes the
// value a fit would hold it at). With the model disk, Disk is the model disk's curve at the radii in kpc.
// The distance and inclination the data were reduced with are the table's
// when the request has a galaxy row, else the curve's distance and 90 degrees.
ModelComponents modelComponents(const GalaxyFitRequest& request,
                                const std::vector<FittedParameter>& parameters);
