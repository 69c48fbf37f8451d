#pragma once

#include "analysis/MeasurementExport.h"
#include "analysis/RadialAcceleration.h"
#include "model/ModelState.h"

#include <string>
#include <vector>

// The probe used as an accelerometer: each stored measurement's pull on 1 kg, in total (g_obs) and of
// the model stars alone (g_bar), so the model's own points can be laid over the acceleration relation.

// The stored measurements in the order of storage, as points of the relation without errors (the probe
// sums every star exactly). Galaxy stays empty: the caller names the model in its own language.
std::vector<AccelerationPoint> measuredAccelerations(const ModelState& state);

// The heads of the acceleration table, German unless translate is given (context "MeasurementExport").
struct AccelerationCsvHeads {
    std::string Number, RadiusKpc, Observed, Baryonic, Halo;
};
AccelerationCsvHeads
accelerationCsvHeads(const std::function<std::string(const char* source)>& translate = {});

// The stored measurements as CSV, in the separators and line ends of measurementsCsv: number, radius in
// kpc, g_obs, g_bar and the halo's share g_obs - g_bar, all in m/s^2. A table of its own, so that the
// measurement table's file keeps its columns.
std::string measuredAccelerationsCsv(const ModelState& state, char decimalSeparator,
                                     const AccelerationCsvHeads& heads = accelerationCsvHeads());
