#pragma once

#include <string_view>

// The bytes of a data file from data/rotation-curves, compiled into the core by CMake; empty for a
// name that was not embedded.
std::string_view bundledRotationCurveFile(std::string_view fileName);
