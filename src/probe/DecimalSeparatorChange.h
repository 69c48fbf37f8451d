#pragma once

#include "model/ModelState.h"
#include "probe/MeasurementTable.h"

// Rewrites every number on show (the four fields, the halo's mass, the table's data cells) with another
// decimal separator and hands it in for the numbers still to come. Both display styles never group digits, so
// the separator is the one '.' or ',' in a number; nothing else about the numbers changes.
void changeDecimalSeparator(ModelState& state, MeasurementTable& table, char separator);
