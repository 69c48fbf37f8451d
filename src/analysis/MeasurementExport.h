#pragma once

#include "model/ModelState.h"

#include <string>

// The stored probe measurements as CSV for a spreadsheet: a header line, then one row per measurement
// in the order of storage: number, radius in m, radius in kpc, [force in N,] speed in km/s. With the
// decimal comma the fields are separated by ';' (as German spreadsheets expect), else by ','. Lines end
// in CR LF (RFC 4180).
//
// The force is not stored with a measurement. With withForce it is derived as F = v^2 / r on the 1 kg
// probe, the relation the speed was computed from, so it equals the table's force to the last digits.
std::string measurementsCsv(const ModelState& state, char decimalSeparator, bool withForce = false);
