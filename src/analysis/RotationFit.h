#pragma once

#include "analysis/FitObjective.h"
#include "analysis/ObservedCurve.h"
#include "model/ModelState.h"

#include <optional>

// The automatic fit: moves the free sliders to the least-squares fit of the data, on slider steps.
struct FitRequest {
    FitData Data;
    bool FitDisk = true;  // the disk sliders; only when the model disk is the visible part (no V_bar)
    bool FitHalo = false; // the halo is on and its sliders are fitted; off: no halo in the model
    FitSliders Start;     // positions of the sliders that are not fitted
};

struct FitResult {
    FitSliders Sliders;
    double RmsKmPerS = 0.0; // root-mean-square deviation of the model from the speeds
    // chi^2 / (points - free parameters), for data with errors and at least one degree of freedom.
    std::optional<double> ChiSquaredPerDegreeOfFreedom;
    int PointCount = 0;
    int FreeParameters = 0;
};

// Minimises sum(((v_model - v) / sigma)^2) (sigma = 1 without errors, at least MinimumSpeedError with
// them) by Levenberg-Marquardt within the slider ranges (the disk density from 0), from a fixed set of
// starting positions, then takes the best of the neighbouring slider steps. The result depends on the
// data alone, never on where the fitted sliders stood. Throws FitError, a German message, when no
// slider is free or there are fewer points than free parameters.
FitResult fitRotationCurve(const FitRequest& request);

// The points of an observed curve, with its errors and visible matter where it has them.
FitData fitDataFromCurve(const ObservedCurve& curve);
// The stored probe measurements (radius in m to kpc), without errors.
FitData fitDataFromMeasurements(const ModelState& state);
