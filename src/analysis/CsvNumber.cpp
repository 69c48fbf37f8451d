/*
 * Gives a double as text through a stack buffer, with an empty string as the fallback.
 */
#include "analysis/CsvNumber.h"

#include <charconv>
#include <cmath>

std::string csvNumber(double value) {
    if (!std::isfinite(value))
        return "";
    // The longest shortest form, such as -2.2250738585072014e-308, has 24 characters.
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}
