#include "model/ParameterRules.h"

#include "platform/DisplayStyles.h"

namespace {
// The central density rho0 at DensityFactor 1.17, in kg/m^3; rho0 is proportional to the factor.
constexpr long double StartDensity = 1.044e-19L;
constexpr long double StartDensityFactor = 1.17L;
} // namespace

// The rules compute in extended precision and round to double only when storing: position * 0.01 in
// doubles would miss the nearest double of 0.35, 0.41, 0.47, ... and so change every galaxy built there.
void applyDensityRule(ModelState& state, int scrollBar3Position, char decimalSeparator) {
    state.DensityFactor = static_cast<double>(scrollBar3Position * 0.01L);
    const long double centralDensity = StartDensity * state.DensityFactor / StartDensityFactor;
    state.Texts.Edit2 = formatScientific(centralDensity, 3, 2, decimalSeparator);
}

void applyScaleLengthRule(ModelState& state, int scrollBar4Position, char decimalSeparator) {
    state.ScaleLength = static_cast<double>(scrollBar4Position / 100.0L);
    state.Texts.Edit3 = formatFixed(state.ScaleLength, 3, 2, decimalSeparator);
}
