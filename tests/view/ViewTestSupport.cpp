/*
 * Supplies the model state the view tests work on: one shared instance, a reset to an empty galaxy
 * with the reference cube, and a star field computed by integer rules. Changes persist from test
 * to test, so each test must set up what it reads.
 */
#include "ViewTestSupport.h"

#include <algorithm>
#include <cmath>

void setReferenceCube(ModelState& state) {
    state.CubeCorners = {GridPoint{-179, -179, -179}, GridPoint{-179, 180, -179}, GridPoint{180, 180, -179},
                         GridPoint{180, -179, -179},  GridPoint{180, -179, 180},  GridPoint{180, 180, 180},
                         GridPoint{-179, 180, 180},   GridPoint{-179, -179, 180}};
}

namespace {
// The % operator keeps the sign of the dividend, -7 % 5 being -2; this gives 3, so the patterns
// continue evenly across negative coordinates.
int floorMod(int value, int modulus) {
    return ((value % modulus) + modulus) % modulus;
}

void addStar(ModelState& state, int x, int y, int z) {
    const int n = state.StarCount;
    // Once the array is full, further stars are dropped silently.
    if (n >= static_cast<int>(state.Stars.size()))
        return;
    state.Stars[n] = GridPoint{x, y, z};
    // The view copy: two-thirds scale in the disk plane plus a jitter of -1, 0 or +1 on each axis.
    state.ViewStars[n] =
        GridPoint{static_cast<int>(std::nearbyint(0.6666 * x)) + floorMod(3 * x + 5 * z, 3) - 1,
                  y + floorMod(x + 2 * z + y, 3) - 1,
                  static_cast<int>(std::nearbyint(0.6666 * z)) + floorMod(7 * x + z, 3) - 1};
    state.StarCount = n + 1;
}
} // namespace

void buildHandMadeGalaxy(ModelState& state) {
    state.StarCount = 0;
    for (int x = -269; x <= 270; ++x)
        for (int z = -269; z <= 270; ++z) {
            const int squaredRadius = x * x + z * z;
            // Lies between -2 and 2; the jitter widens the view copy to -3 .. 3.
            const int y = floorMod(x * 7 + z * 3, 5) - 2;
            const bool core = squaredRadius <= 30 * 30;
            const bool disk = squaredRadius <= 270 * 270 && floorMod(x * 31 + z * 17 + x * z, 29) == 0;
            const bool ring =
                squaredRadius >= 180 * 180 && squaredRadius <= 184 * 184 && floorMod(x + z, 2) == 0;
            if (core || disk || ring)
                addStar(state, x, y, z);
        }
}

ModelState& sharedModelState() {
    static const auto state = std::make_unique<ModelState>();
    return *state;
}

// Leaves the star arrays, the angles and the halo settings as they were.
void resetToEmptyGalaxy(ModelState& state) {
    state.StarCount = 0;
    setReferenceCube(state);
    state.RotatedCube = {};
    state.CubeVisible = true;
    state.View3D = true;
}
