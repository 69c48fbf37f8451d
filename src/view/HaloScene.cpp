#include "view/HaloScene.h"

#include "view/Rotation.h"
#include "view/StarRotation.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

void drawHaloParticles(const ModelState& state, Canvas& scene, std::vector<std::uint8_t>& marks) {
    const HaloParticles& particles = state.Halo.Particles;
    if (!state.Halo.Shown)
        return;
    const ViewRotation rotation = makeViewRotation(state.TiltAngle, state.TurnAngle);
    constexpr int ChunkSize = 1 << 20; // keeps every count an int
    // The particles mark a byte per pixel, a quarter of the scene's size, which stays in the processor's
    // second-level cache while two million particles land on it in no order; the scene's own pixels are
    // then painted in one pass in memory order.
    const int width = scene.width(), height = scene.height();
    const std::size_t pixelCount = std::size_t(width) * std::size_t(height);
    marks.assign(pixelCount + 1, 0);
    const auto count = static_cast<std::ptrdiff_t>(particles.usableCount());
    for (std::ptrdiff_t first = 0; first < count; first += ChunkSize) {
        const int n = static_cast<int>(std::min<std::ptrdiff_t>(ChunkSize, count - first));
        rotateAndMarkPointsFast(particles.View.data() + first, n, rotation, marks.data(), width, height);
    }
    std::uint32_t* pixels = scene.bits();
    const std::uint32_t violet = packPixel(HaloViolet);
    for (std::size_t i = 0; i < pixelCount; ++i)
        pixels[i] = marks[i] ? violet : pixels[i];
}
