#pragma once

#include "platform/VectorUnit.h"

#include <vector>

// Every unit this processor runs, narrowest first: the units a test forces one after the other to hold
// each unit's code to its reference.
std::vector<VectorUnit> availableVectorUnits();
