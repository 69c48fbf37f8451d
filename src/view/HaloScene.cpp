#include "view/HaloScene.h"

#include "view/Rotation.h"
#include "view/StarRotation.h"

#include <algorithm>

void drawHaloParticles(const ModelState& state, Canvas& scene) {
    const HaloParticles& particles = state.Halo.Particles;
    if (!state.Halo.Shown)
        return;
    const ViewRotation rotation = makeViewRotation(state.TiltAngle, state.TurnAngle);
    // A block's rotated points go to a scratch list that stays in the cache instead of a second copy of
    // the whole halo.
    constexpr int ScratchSize = 4096;
    GridPoint rotated[ScratchSize];
    const auto count = static_cast<std::ptrdiff_t>(particles.usableCount());
    for (std::ptrdiff_t first = 0; first < count; first += ScratchSize) {
        const int n = static_cast<int>(std::min<std::ptrdiff_t>(ScratchSize, count - first));
        rotateAndDrawPointsFast(particles.View.data() + first, rotated, n, rotation, scene, HaloViolet);
    }
}
