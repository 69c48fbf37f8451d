// The dark halo at its densest (both halo sliders at their maximum, about 2.16 million particles) inside the
// largest galaxy the sliders allow (about 305,000 stars): its generation, one probe measurement over stars
// and particles, and one 3D render with the halo shown, each beside the straightforward way it must agree
// with. Run with --benchmark_repetitions=5; the closing lines give the ratios of the medians.
#include "model/GenerateDarkHalo.h"
#include "model/ModelState.h"
#include "platform/Canvas.h"
#include "platform/Random.h"
#include "platform/VectorUnit.h"
#include "probe/ForceSum.h"
#include "probe/HaloForceSum.h"
#include "probe/ModelForce.h"
#include "probe/ProbePress.h"
#include "reference/ForceSumInOrder.h"
#include "reference/GenerateDarkHaloParticleByParticle.h"
#include "reference/SceneReference.h"
#include "view/RenderScene.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

// The densest halo in the largest galaxy; the generator continues after the disk's draws.
Random& haloRandom() {
    static Random random(20240611);
    return random;
}

ModelState& galaxyWithDensestHalo() {
    static ModelState& state = [&]() -> ModelState& {
        ModelState& galaxy = largestGalaxy();
        galaxy.Halo.Enabled = true;
        galaxy.Halo.DensityPosition = HaloSliders::DensityMax;
        galaxy.Halo.CoreRadiusPosition = HaloSliders::CoreRadiusMax;
        haloRandom().skip(10'000'000); // past the disk's draws
        generateDarkHalo(galaxy, haloRandom(), '.');
        return galaxy;
    }();
    return state;
}

// A separate state for the generation benchmarks, so that the reference's reallocations cannot disturb
// the other benchmarks' halo.
ModelState& generationState() {
    static std::unique_ptr<ModelState> state = [] {
        auto s = std::make_unique<ModelState>();
        s->Halo.Enabled = true;
        s->Halo.DensityPosition = HaloSliders::DensityMax;
        s->Halo.CoreRadiusPosition = HaloSliders::CoreRadiusMax;
        return s;
    }();
    return *state;
}

void BM_HaloGenerationParticleByParticle(benchmark::State& bench) {
    ModelState& state = generationState();
    Random random(7);
    for (auto _ : bench) {
        generateDarkHaloParticleByParticle(state, random);
        benchmark::DoNotOptimize(state.Halo.Particles.X.data());
    }
    bench.counters["particles"] = state.Halo.Particles.Count;
}
BENCHMARK(BM_HaloGenerationParticleByParticle)->Unit(benchmark::kMillisecond);

// A halo generated again with the halo on: its memory is already there, as after the first generation.
void BM_HaloGeneration(benchmark::State& bench) {
    ModelState& state = generationState();
    Random random(7);
    generateDarkHalo(state, random, '.');
    for (auto _ : bench) {
        generateDarkHalo(state, random, '.');
        benchmark::DoNotOptimize(state.Halo.Particles.X.data());
    }
    bench.counters["particles"] = state.Halo.Particles.Count;
}
BENCHMARK(BM_HaloGeneration)->Unit(benchmark::kMillisecond);

// The first generation after the halo is switched on, which takes fresh memory from the system.
void BM_HaloGenerationFirst(benchmark::State& bench) {
    ModelState& state = generationState();
    Random random(7);
    for (auto _ : bench) {
        bench.PauseTiming();
        state.Halo.Enabled = false;
        generateDarkHalo(state, random, '.'); // switched off: the memory goes back
        state.Halo.Enabled = true;
        bench.ResumeTiming();
        generateDarkHalo(state, random, '.');
        benchmark::DoNotOptimize(state.Halo.Particles.X.data());
    }
}
BENCHMARK(BM_HaloGenerationFirst)->Unit(benchmark::kMillisecond);

// Presses spread over the map: inside the dense centre, in the disk, at its rim and in a corner.
constexpr std::array<std::array<int, 2>, 6> Presses{
    {{310, 296}, {350, 300}, {420, 180}, {180, 420}, {560, 310}, {5, 5}}};

void BM_MeasureInOrder(benchmark::State& bench) {
    ModelState& galaxy = galaxyWithDensestHalo();
    const auto stars = std::span<const GridPoint>(galaxy.Stars).first(std::size_t(galaxy.StarCount));
    std::size_t press = 0;
    for (auto _ : bench) {
        const auto [X, Y] = Presses[press++ % Presses.size()];
        setProbePosition(galaxy, X, Y);
        PlaneForce force = sumStarForcesInOrder(stars, galaxy.ProbeX, galaxy.ProbeY);
        addHaloForcesInOrder(galaxy.Halo.Particles, galaxy.ProbeX, galaxy.ProbeY, force);
        benchmark::DoNotOptimize(force);
    }
    bench.counters["bodies"] = galaxy.StarCount + galaxy.Halo.Particles.Count;
}
BENCHMARK(BM_MeasureInOrder)->Unit(benchmark::kMicrosecond);

void BM_MeasureFast(benchmark::State& bench) {
    ModelState& galaxy = galaxyWithDensestHalo();
    std::size_t press = 0;
    for (auto _ : bench) {
        const auto [X, Y] = Presses[press++ % Presses.size()];
        setProbePosition(galaxy, X, Y);
        benchmark::DoNotOptimize(sumModelForces(galaxy, galaxy.ProbeX, galaxy.ProbeY));
    }
    bench.counters["bodies"] = galaxy.StarCount + galaxy.Halo.Particles.Count;
}
BENCHMARK(BM_MeasureFast)->Unit(benchmark::kMicrosecond);

// Slider positions as a user drags them: the start view, edge-on, face-on and some in between.
constexpr std::array<std::pair<int, int>, 6> Views{
    {{20, 18}, {0, 0}, {90, 0}, {45, -30}, {-60, 120}, {135, 150}}};

void BM_RenderWithHaloPointByPoint(benchmark::State& bench) {
    ModelState& galaxy = galaxyWithDensestHalo();
    galaxy.Halo.Shown = true;
    Canvas scene(600, 601, Colors::Black);
    std::size_t view = 0;
    for (auto _ : bench) {
        const auto [tilt, turn] = Views[view++ % Views.size()];
        composeScenePointByPoint(galaxy, scene, tilt, turn);
        benchmark::DoNotOptimize(scene.bits());
    }
}
BENCHMARK(BM_RenderWithHaloPointByPoint)->Unit(benchmark::kMicrosecond);

void BM_RenderWithHaloFast(benchmark::State& bench) {
    ModelState& galaxy = galaxyWithDensestHalo();
    galaxy.Halo.Shown = true;
    Canvas scene(600, 601, Colors::Black);
    std::vector<std::uint8_t> haloMarks;
    std::size_t view = 0;
    for (auto _ : bench) {
        const auto [tilt, turn] = Views[view++ % Views.size()];
        composeScene(galaxy, scene, haloMarks, tilt, turn);
        benchmark::DoNotOptimize(scene.bits());
    }
}
BENCHMARK(BM_RenderWithHaloFast)->Unit(benchmark::kMicrosecond);

#ifdef GALAXY_X86_VECTOR_UNITS
// The same render on a processor without AVX-512, where the halo's pass runs four doubles wide.
void BM_RenderWithHaloFastAvx2(benchmark::State& bench) {
    const ForcedVectorUnit avx2(VectorUnit::Avx2);
    BM_RenderWithHaloFast(bench);
}
BENCHMARK(BM_RenderWithHaloFastAvx2)->Unit(benchmark::kMicrosecond);
#endif

// Prints as usual, then the ratio of each baseline's median real time to its fast version's.
class RatiosReporter : public benchmark::ConsoleReporter {
public:
    explicit RatiosReporter(std::vector<std::pair<std::string, std::string>> pairs)
        : pairs_(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.aggregate_name == "median" || (run.run_type == Run::RT_Iteration && run.repetitions <= 1))
                medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [baseline, fast] : pairs_) {
            const auto plain = medians_.find(baseline), quick = medians_.find(fast);
            if (plain != medians_.end() && quick != medians_.end() && quick->second > 0)
                std::printf("%s / %s (median real time): %.2f\n", baseline.c_str(), fast.c_str(),
                            plain->second / quick->second);
        }
    }

private:
    std::vector<std::pair<std::string, std::string>> pairs_;
    std::map<std::string, double> medians_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    galaxyWithDensestHalo().CubeVisible = true;
    galaxyWithDensestHalo().View3D = true;
    RatiosReporter reporter({{"BM_HaloGenerationParticleByParticle", "BM_HaloGeneration"},
                             {"BM_MeasureInOrder", "BM_MeasureFast"},
                             {"BM_RenderWithHaloPointByPoint", "BM_RenderWithHaloFast"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
