#include "model/GalaxyRules.h"

#include "platform/DisplayStyles.h"
#include "platform/InvalidFloatOperation.h"

#include <cmath>
#include <string>

double occupationProbability(double r, double densityFactor, double scaleLength) {
    const double lengthInGridUnits = double(units::GridUnitsPerKpc) * scaleLength;
    // The sliders never give a zero scale length; if one came, the centre cell would divide 0 by 0.
    if (r == 0.0 && lengthInGridUnits == 0.0)
        throw InvalidFloatOperation();
    return std::exp(-r / lengthInGridUnits) * densityFactor;
}

std::int64_t occupationThreshold(double p) {
    constexpr std::int64_t DrawNumerators = std::int64_t{1} << 53;
    if (!(p >= 0.0))
        return -1;
    if (p >= 1.0)
        return DrawNumerators; // above every numerator: every draw hits
    // m * 2^-53 <= p  <=>  m <= p * 2^53 (scaling by a power of two is exact)  <=>  m <= floor(p * 2^53)
    return static_cast<std::int64_t>(p * 0x1p53);
}

int integerSquareRoot(int value) {
    int root = static_cast<int>(std::sqrt(static_cast<double>(value)));
    while (root * root > value)
        --root;
    while ((root + 1) * (root + 1) <= value)
        ++root;
    return root;
}

void setCubeCorners(ModelState& state) {
    constexpr int Low = -179;
    constexpr int High = 180;
    // Face z = -179 going round, then face z = 180 going round, entry 4 next to entry 5.
    state.CubeCorners = {{{Low, Low, Low},
                          {Low, High, Low},
                          {High, High, Low},
                          {High, Low, Low},
                          {High, Low, High},
                          {High, High, High},
                          {Low, High, High},
                          {Low, Low, High}}};
}

void showGalaxyTotals(ModelState& state, char decimalSeparator) {
    state.Texts.Edit1 = std::to_string(state.StarCount);
    // In extended precision: with doubles, some counts that are odd multiples of 100 fall on the wrong
    // side of the display tie (21300 stars must show 32.0).
    const long double billions =
        static_cast<long double>(state.StarCount) * units::StarMassLong / units::BillionSolarMassesLong;
    state.Texts.Edit6 = formatFixed(billions, 4, 1, decimalSeparator);
}
