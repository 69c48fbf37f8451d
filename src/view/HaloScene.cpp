#include "view/HaloScene.h"

#include "platform/SideBySide.h"
#include "view/Rotation.h"
#include "view/StarRotation.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

void drawHaloParticles(const ModelState& state, Canvas& scene, std::vector<std::uint8_t>& marks) {
    const HaloParticles& particles = state.Halo.Particles;
    if (!state.Halo.Shown)
        return;
    const ViewRotation rotation = makeViewRotation(state.TiltAngle, state.TurnAngle);
    // The particles mark a byte per pixel, a quarter of the scene's size, which stays in the processor's
    // second-level cache while two million particles land on it in no order; the scene's own pixels are
    // then painted in one pass in memory order. The two halves of the particles are marked side by side,
    // each on a copy of its own (writing one shared copy from two cores would hand its lines back and forth).
    const int width = scene.width(), height = scene.height();
    const std::size_t pixelCount = std::size_t(width) * std::size_t(height);
    const std::size_t copySize = pixelCount + 1;
    marks.assign(2 * copySize, 0);
    const auto count = static_cast<std::ptrdiff_t>(particles.usableCount());
    const auto mark = [&](std::ptrdiff_t begin, std::ptrdiff_t end, std::uint8_t* copy,
                          std::exception_ptr& error) noexcept {
        constexpr int ChunkSize = 1 << 20; // keeps every count an int
        try {
            for (std::ptrdiff_t first = begin; first < end; first += ChunkSize) {
                const int n = static_cast<int>(std::min<std::ptrdiff_t>(ChunkSize, end - first));
                rotateAndMarkPointsFast(particles.View.data() + first, n, rotation, copy, width, height);
            }
        } catch (...) {
            error = std::current_exception();
        }
    };
    const std::ptrdiff_t half = count / 2;
    std::exception_ptr hereError, besideError;
    runSideBySide([&] { mark(0, half, marks.data(), hereError); },
                  [&] { mark(half, count, marks.data() + copySize, besideError); });
    for (const std::exception_ptr& error : {hereError, besideError})
        if (error)
            std::rethrow_exception(error);
    std::uint32_t* pixels = scene.bits();
    const std::uint8_t* beside = marks.data() + copySize;
    const std::uint32_t violet = packPixel(HaloViolet);
    for (std::size_t i = 0; i < pixelCount; ++i)
        pixels[i] = (marks[i] | beside[i]) ? violet : pixels[i];
}
