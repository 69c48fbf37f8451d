#pragma once

#include <string>

// The two styles every field and table cell shows numbers in. Both take the value to 18 significant
// decimal digits (rounded to nearest) and then cut that digit string to the digits shown, rounding
// half away from zero on the strings' first dropped digit. Digits are never grouped.

// At most `precision` significant digits and at most `decimals` decimals, whichever keeps fewer,
// written with exactly `decimals` decimals: formatFixed(31.95L, 4, 1, '.') is "32.0".
std::string formatFixed(long double value, int precision, int decimals, char separator);

// One digit, the separator, precision - 1 digits, "E", the exponent's sign and at least
// exponentDigits digits: formatScientific(1.044e-19L, 3, 2, ',') is "1,04E-19"; zero is "0,00E+00".
std::string formatScientific(long double value, int precision, int exponentDigits, char separator);
