#pragma once

#include "model/ModelState.h"
#include "probe/MeasurementTable.h"

// Rewrites every number on show (the four fields, the halo's mass, the table's data cells), written with the
// decimal separator `from`, with `to`. Both display styles never group digits, so the separator is the one
// '.' or ',' in a number; nothing else about the numbers changes. The numbers still to come take whatever
// separator the window hands to the routines that write them.
void changeDecimalSeparator(ModelState& state, MeasurementTable& table, char from, char to);
