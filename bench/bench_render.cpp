// The 3D render at the largest galaxy the sliders allow (about 305,000 stars): angle setup, rotation,
// projection and drawing into SceneBitmap, without the copy onto the paint box. The fast render beside
// the point-by-point one it must match pixel for pixel. Run with --benchmark_repetitions=5; the closing
// line gives the ratio of their medians.
#include "model/GenerateGalaxy.h"
#include "model/ModelState.h"
#include "model/ParameterRules.h"
#include "platform/Canvas.h"
#include "platform/Random.h"
#include "reference/SceneReference.h"
#include "view/RenderScene.h"
#include "view/Rotation.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace {

// Slider positions as a user drags them: the start view, edge-on, face-on and some in between.
constexpr std::array<std::pair<int, int>, 6> Views{
    {{20, 18}, {0, 0}, {90, 0}, {45, -30}, {-60, 120}, {135, 150}}};

void BM_RenderPointByPoint(benchmark::State& bench) {
    ModelState& galaxy = largestGalaxy();
    Canvas scene(600, 601, Colors::Black);
    std::size_t view = 0;
    for (auto _ : bench) {
        const auto [tilt, turn] = Views[view++ % Views.size()];
        composeScenePointByPoint(galaxy, scene, tilt, turn);
        benchmark::DoNotOptimize(scene.bits());
    }
    bench.counters["stars"] = galaxy.StarCount;
}
BENCHMARK(BM_RenderPointByPoint)->Unit(benchmark::kMicrosecond);

void BM_RenderFast(benchmark::State& bench) {
    ModelState& galaxy = largestGalaxy();
    Canvas scene(600, 601, Colors::Black);
    std::vector<std::uint8_t> haloMarks;
    std::size_t view = 0;
    for (auto _ : bench) {
        const auto [tilt, turn] = Views[view++ % Views.size()];
        composeScene(galaxy, scene, haloMarks, tilt, turn);
        benchmark::DoNotOptimize(scene.bits());
    }
    bench.counters["stars"] = galaxy.StarCount;
}
BENCHMARK(BM_RenderFast)->Unit(benchmark::kMicrosecond);

// The rotation alone, to see where a render's time goes.
void BM_RotateStarsFast(benchmark::State& bench) {
    ModelState& galaxy = largestGalaxy();
    for (auto _ : bench) {
        RotateStars(galaxy, 0.3490658503988659, -0.3141592653589793);
        benchmark::DoNotOptimize(galaxy.RotatedStars.data());
    }
}
BENCHMARK(BM_RotateStarsFast)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    largestGalaxy().CubeVisible = true;
    largestGalaxy().View3D = true;
    RatioReporter reporter("BM_RenderPointByPoint", "BM_RenderFast", "point-by-point render / fast render");
    return runWithRatio(argc, argv, reporter);
}
