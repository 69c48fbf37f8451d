#pragma once

#include "analysis/FitObjective.h"
#include "analysis/ObservedCurve.h"
#include "model/ModelState.h"

#include <optional>
#include <vector>

// The automatic fit: moves the free sliders to the least-squares fit of the data, on slider steps.
struct FitRequest {
    FitData Data;
    bool FitDisk = true;  // the disk sliders; only when the model disk is the visible part (no V_bar)
    bool FitHalo = false; // the halo is on and its sliders are fitted
    FitSliders Start;     // positions of the sliders that are not fitted
    bool HaloOn = false;  // without FitHalo: the halo is in the model at Start's positions
};

struct FitResult {
    FitSliders Sliders;
    double RmsKmPerS = 0.0; // root-mean-square deviation of the model from the speeds
    // chi^2 / (points - free parameters), for data with errors and at least one degree of freedom.
    std::optional<double> ChiSquaredPerDegreeOfFreedom;
    int PointCount = 0;
    int FreeParameters = 0;
    // Fitted sliders that ended on an end of their range, where the best fit may lie beyond; the disk
    // density at 0 (no disk) is not among them, since no density below it means anything.
    std::vector<FitParameter> AtBound;
    int PointsWithZeroError = 0; // weighted as the smallest error of the data (see FitObjective)
};

// Minimises chi^2 = sum(((v_model - v) / sigma)^2) (sigma = 1 without errors) by Levenberg-Marquardt
// within the slider ranges (the disk density from 0), from a fixed set of starting positions, then
// moves to slider steps: from the best rounding of the optimum, step by step, until no step of one
// free slider and no step of two free sliders together lowers chi^2. With the disk and the halo both
// free, the fits with one of them held (the disk empty or at its start positions, the halo at its start
// positions) are candidates too, so the result is never worse than those. It depends on the data alone,
// never on where the fitted sliders stood. Throws FitError, a German message, when no slider is free or
// there are fewer points than free parameters.
FitResult fitRotationCurve(const FitRequest& request);

// A failure inside the solver as the user sees it: the sentence of a failed fit, in German, while the
// solver's own English words go to standard error, where a bug report can pick them up.
FitError solverFailure(const char* solverDetail);

// The points of an observed curve, with its errors and visible matter where it has them.
FitData fitDataFromCurve(const ObservedCurve& curve);
// The stored probe measurements (radius in m to kpc), without errors.
FitData fitDataFromMeasurements(const ModelState& state);
