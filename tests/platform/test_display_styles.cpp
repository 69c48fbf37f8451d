/*
 * Checks the conversion of long double values to fixed and scientific text against two tables.
 * Each row is formatted with a point and again with a comma, and the comma result must equal the
 * expected text after withComma. The rows pin the rounding rules: the value is first brought to 18
 * digits, then cut at the digits asked for, with ties going away from zero.
 */
#include "platform/DisplayStyles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

struct StyleCase {
    const char* what;
    long double value;
    // Significant digits kept before zeros fill the remaining decimals: 1234.56 with 4 digits and
    // 1 decimal is rounded to 1235 and then shown as 1235.0.
    int precision;
    int digits;           // decimals (fixed) or exponent digits (scientific)
    const char* expected; // with '.' as separator
};

// The same text with the separator of a German system.
std::string withComma(std::string text) {
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

const StyleCase FixedCases[] = {
    {"total mass tie rounds up", 31.95L, 4, 1, "32.0"},
    {"total mass", 142.36L, 4, 1, "142.4"},
    {"largest total mass", 458.22L, 4, 1, "458.2"},
    {"scale length", 2.68L, 3, 2, "2.68"},
    {"padded decimals", 9.0L, 3, 2, "9.00"},
    {"zero", 0.0L, 4, 1, "0.0"},
    {"below half of the last decimal", 0.04L, 4, 1, "0.0"},
    {"no digit kept, carry into the last decimal", 0.05L, 4, 1, "0.1"},
    {"far below the last decimal", 0.005L, 4, 1, "0.0"},
    {"carry rolls over every digit", 9.995L, 4, 2, "10.00"},
    {"precision limits, carry adds a digit", 9.96L, 2, 2, "10.00"},
    {"precision limits before decimals", 1234.56L, 4, 1, "1235.0"},
    {"negative", -31.95L, 4, 1, "-32.0"},
    {"negative that shows as zero has no sign", -0.04L, 4, 1, "0.0"},
    // The 18-digit string is 1.23500000000000000, so the cut rounds up although the value lies below.
    {"rounded to 18 digits first", 1.2349999999999999999L, 3, 2, "1.24"},
    // A double's 31.95 is 31.9499999999999993 to 18 digits: it shows 31.9.
    {"double below the tie", static_cast<long double>(31.95), 4, 1, "31.9"},
};

// 1.125 is exact in binary, so its two rows are true ties: 1.13 tells rounding away from zero from
// rounding to even, which would give 1.12. The exponent is padded with zeros to the given digits
// but not cut, so 1e100 with 2 digits keeps all three.
const StyleCase ScientificCases[] = {
    {"central density at start", 1.044e-19L, 3, 2, "1.04E-19"},
    {"central density at 180", 1.6061538461538462e-19L, 3, 2, "1.61E-19"},
    {"central density at 1", 8.923076923076923e-22L, 3, 2, "8.92E-22"},
    {"central density at 143", 1.276e-19L, 3, 2, "1.28E-19"},
    {"zero", 0.0L, 3, 2, "0.00E+00"},
    {"large", 3.43e20L, 3, 2, "3.43E+20"},
    {"padded digits", 2.2e-11L, 3, 2, "2.20E-11"},
    {"tie rounds away from zero", 1.125L, 3, 2, "1.13E+00"},
    {"negative tie", -1.125L, 3, 2, "-1.13E+00"},
    {"carry into the exponent", 9.995e5L, 3, 2, "1.00E+06"},
    {"exponent wider than its digits", 1e100L, 3, 2, "1.00E+100"},
    {"three exponent digits", 6.674e-11L, 4, 3, "6.674E-011"},
    {"rounded to 18 digits first", 1.2349999999999999999L, 3, 2, "1.24E+00"},
};

TEST(DisplayStyles, FixedStyle) {
    for (const StyleCase& c : FixedCases) {
        EXPECT_EQ(formatFixed(c.value, c.precision, c.digits, '.'), c.expected) << c.what;
        EXPECT_EQ(formatFixed(c.value, c.precision, c.digits, ','), withComma(c.expected)) << c.what;
    }
}

TEST(DisplayStyles, ScientificStyle) {
    for (const StyleCase& c : ScientificCases) {
        EXPECT_EQ(formatScientific(c.value, c.precision, c.digits, '.'), c.expected) << c.what;
        EXPECT_EQ(formatScientific(c.value, c.precision, c.digits, ','), withComma(c.expected)) << c.what;
    }
}

} // namespace
