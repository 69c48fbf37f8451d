#pragma once

#include "analysis/SparcCatalogue.h"

#include <string_view>

// The SPARC galaxy of that name ("NGC3198"), or nullptr: how tests and benchmarks pick their galaxies.
const SparcEntry* findSparcGalaxy(std::string_view name);
