/*
 * Turns long doubles into text by working on decimal digits instead of binary values. Both
 * formatters answer non-finite values first, expand the absolute value into a digit string with an
 * exponent, choose the lowest power of ten to keep and round there. The sign waits until after
 * rounding, because it depends on the rounded digits.
 */
#include "platform/DisplayStyles.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int SignificantDigits = 18;

// A non-negative value as digits d0 d1 ... with d0 standing for 10^exponent.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;

    // The digit standing for 10^power, 0 outside the string.
    char digitAt(int power) const {
        const int index = exponent - power;
        return index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0';
    }
    bool isZero() const { return digits.find_first_not_of('0') == std::string::npos; }
};

DecimalDigits toDecimalDigits(long double magnitude) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*Le", SignificantDigits - 1, magnitude); // d.ddd...e+XX
    DecimalDigits result;
    const char* cursor = text;
    // Whatever is not a digit is skipped, so the locale's decimal point does not matter. 31.95
    // gives digits starting 3195 and exponent 1.
    for (; *cursor != 'e'; ++cursor)
        if (*cursor >= '0' && *cursor <= '9')
            result.digits += *cursor;
    result.exponent = std::atoi(cursor + 1);
    if (result.isZero())
        result.exponent = 0;
    return result;
}

// Keeps the digits down to 10^lowestPower, rounding half away from zero on the first digit dropped.
DecimalDigits roundDownTo(const DecimalDigits& value, int lowestPower) {
    const int kept = value.exponent - lowestPower + 1;
    // The value is below a tenth of the last place, too small to round up: 0.004 to tenths has
    // kept = -3 + 1 + 1 = -1 and becomes zero.
    if (kept < 0)
        return {std::string(1, '0'), lowestPower};
    const bool roundsUp = value.digitAt(lowestPower - 1) >= '5';
    // With no digit kept, only a carry into 10^lowestPower can survive.
    DecimalDigits rounded =
        kept == 0 ? DecimalDigits{std::string(1, '0'), lowestPower}
                  : DecimalDigits{value.digits.substr(0, static_cast<std::size_t>(kept)), value.exponent};
    if (!roundsUp)
        return rounded;
    int position = static_cast<int>(rounded.digits.size()) - 1;
    while (position >= 0 && rounded.digits[position] == '9')
        rounded.digits[position--] = '0';
    if (position >= 0) {
        ++rounded.digits[position];
    } else {
        // Every kept digit was a nine: 9.96 to tenths keeps 99, which turns to 00 and then 100
        // with exponent 1, one digit longer than kept.
        rounded.digits.insert(rounded.digits.begin(), '1');
        ++rounded.exponent;
    }
    return rounded;
}

std::string nonFiniteText(long double value) {
    // Tested first, since NaN compares false with zero and would come out as INF.
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

} // namespace

std::string formatFixed(long double value, int precision, int decimals, char separator) {
    if (!std::isfinite(value))
        return nonFiniteText(value);
    const DecimalDigits digits = toDecimalDigits(std::fabs(value));
    const int lowestBySignificance = digits.exponent - precision + 1;
    // The higher power keeps fewer digits. 1234.56 with precision 3 and one decimal compares 3 - 3
    // + 1 = 1 with -1, so it rounds to tens and shows 1230.0.
    const int lowestPower = lowestBySignificance > -decimals ? lowestBySignificance : -decimals;
    const DecimalDigits rounded = roundDownTo(digits, lowestPower);

    std::string text;
    // A value that shows as zero gets no sign.
    if (value < 0 && !rounded.isZero())
        text += '-';
    for (int power = rounded.exponent > 0 ? rounded.exponent : 0; power >= 0; --power)
        text += rounded.digitAt(power);
    if (decimals > 0) {
        text += separator;
        for (int power = -1; power >= -decimals; --power)
            text += rounded.digitAt(power);
    }
    return text;
}

std::string formatScientific(long double value, int precision, int exponentDigits, char separator) {
    if (!std::isfinite(value))
        return nonFiniteText(value);
    const DecimalDigits digits = toDecimalDigits(std::fabs(value));
    const DecimalDigits rounded = roundDownTo(digits, digits.exponent - precision + 1);

    std::string text;
    if (value < 0 && !rounded.isZero())
        text += '-';
    std::string shown = rounded.digits;
    // Happens when precision exceeds the 18 digits available.
    if (static_cast<int>(shown.size()) < precision)
        shown.append(static_cast<std::size_t>(precision) - shown.size(), '0');
    text += shown[0];
    if (precision > 1) {
        text += separator;
        // After a carry the string has a surplus final zero, which the length cuts off: 9.996 at
        // precision 3 becomes 1000 and shows 1.00E+01.
        text += shown.substr(1, static_cast<std::size_t>(precision - 1));
    }
    const int exponent = rounded.isZero() ? 0 : rounded.exponent;
    text += 'E';
    text += exponent < 0 ? '-' : '+';
    std::string exponentText = std::to_string(std::abs(exponent));
    if (static_cast<int>(exponentText.size()) < exponentDigits)
        exponentText.insert(0, static_cast<std::size_t>(exponentDigits) - exponentText.size(), '0');
    return text + exponentText;
}
