#pragma once

#include "model/ModelState.h"

#include <functional>
#include <string>

// The stored probe measurements as CSV for a spreadsheet: a header line, then one row per measurement
// in the order of storage: number, radius in m, radius in kpc, [force in N,] speed in km/s. With the
// decimal comma the fields are separated by ';' (as German spreadsheets expect), else by ','. Lines end
// in CR LF (RFC 4180).
//
// The force is not stored with a measurement. With withForce it is derived as F = v^2 / r on the 1 kg
// probe, the relation the speed was computed from, so it equals the table's force to the last digits.
//
// The header names the columns with heads; by default German.
struct MeasurementCsvHeads {
    std::string Number, RadiusMeters, RadiusKpc, Force, Speed;
};

// The heads, each a German source text marked for the translators in context "MeasurementExport" and
// handed through translate (the interface's language) when one is given.
MeasurementCsvHeads measurementCsvHeads(const std::function<std::string(const char* source)>& translate = {});

std::string measurementsCsv(const ModelState& state, char decimalSeparator, bool withForce = false,
                            const MeasurementCsvHeads& heads = measurementCsvHeads());
