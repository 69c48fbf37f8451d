/*
 * Turns points by the view angles. The cube's corners go through rotatePoint one by one, while the
 * stars take the block pass of rotateStarsFast, which falls back on rotatePoint where its own
 * arithmetic cannot decide a rounding. Both use the coefficients of makeViewRotation.
 */
#include "view/Rotation.h"

#include "platform/PixelRounding.h"

#include "view/StarRotation.h"
#include "view/UsableStarCount.h"

#include <cmath>

ViewRotation makeViewRotation(double tilt, double turn) {
    const long double t = tilt, u = turn;
    return ViewRotation{cosl(t), sinl(t), cosl(u), sinl(u)};
}

namespace {
// x87 arithmetic keeps the 64-bit significand of each product and of the sum; the cast is the one
// rounding to double.
double heldAsDouble(long double value) {
    return static_cast<double>(value);
}

} // namespace

GridPoint rotatePoint(const GridPoint& point, const ViewRotation& r) {
    const long double x = point.x, y = point.y, z = point.z;
    const double y1 = heldAsDouble(r.cosTilt * y - r.sinTilt * z);
    // Both turn formulas use z1 after its rounding to double; skipping that step could tip a value
    // near a half-integer to the other integer.
    const long double z1 = heldAsDouble(r.sinTilt * y + r.cosTilt * z);
    // With no tilt, a quarter turn takes (0, 0, 100) to (100, 0, 0).
    const double x2 = heldAsDouble(r.cosTurn * x + r.sinTurn * z1);
    const double z2 = heldAsDouble(r.cosTurn * z1 - r.sinTurn * x);
    return GridPoint{roundToPixel(x2), roundToPixel(y1), roundToPixel(z2)};
}

void RotateStars(ModelState& state, double tilt, double turn) {
    if (state.StarCount <= 0)
        return;
    rotateStarsFast(state.ViewStars.data(), state.RotatedStars.data(), usableStarCount(state),
                    makeViewRotation(tilt, turn));
}

void RotateCube(ModelState& state, double tilt, double turn) {
    const ViewRotation rotation = makeViewRotation(tilt, turn);
    for (std::size_t k = 0; k < state.CubeCorners.size(); ++k)
        state.RotatedCube[k] = rotatePoint(state.CubeCorners[k], rotation);
}
