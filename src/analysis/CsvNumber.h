#pragma once

#include <string>

// A number as the program's CSV tables write it: the shortest decimal form that reads back as the same
// double, with '.' whatever the locale or the interface's language; empty for NaN and infinity.
std::string csvNumber(double value);
