#include "view/ViewAngles.h"

namespace {
// pi rounded to a 64-bit significand; the long double literal is exactly that value.
constexpr long double PiExtended = 3.14159265358979323851L;
} // namespace

double degreesToViewAngle(int degrees) {
    const long double product = static_cast<long double>(degrees) * PiExtended;
    return static_cast<double>(product / 180.0L);
}

void setViewAngles(ModelState& state, int scrollBar1Position, int scrollBar2Position) {
    state.TiltAngle = degreesToViewAngle(scrollBar1Position);
    state.TurnAngle = degreesToViewAngle(-scrollBar2Position);
}
