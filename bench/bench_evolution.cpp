// The disk in motion: one leapfrog step (deposit, three transforms, interpolation, the halo's pull) at about
// 100,000 stars and at the largest disk, and one step plus one drawn frame of the start disk, as the window
// animates it. One thread throughout, as the program steps.
#include "evolution/DiskEvolution.h"
#include "evolution/DiskFrame.h"
#include "evolution/ModelDisks.h"
#include "model/GenerateGalaxy.h"
#include "model/ParameterRules.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <memory>

namespace {

constexpr std::uint64_t Seed = 20240611;
constexpr HaloParameters DefaultHalo{0.040, 3.0};

std::unique_ptr<ModelState> disk(int densityPosition, int scaleLengthPosition) {
    auto state = std::make_unique<ModelState>();
    applyDensityRule(*state, densityPosition, '.');
    applyScaleLengthRule(*state, scaleLengthPosition, '.');
    Random random(Seed);
    GenerateGalaxy(*state, random, '.');
    return state;
}

void stepDisk(benchmark::State& loop, const ModelState& model) {
    evolution::DiskEvolution evolution(model, {1.2, DefaultHalo}, evolution::evolutionDraws(Seed, 0));
    for (auto _ : loop)
        evolution.step();
    loop.counters["stars"] = double(evolution.stars().size());
}

// Density 1.80 and scale length 4.80 kpc: 101,745 stars.
void BM_StepHundredThousandStars(benchmark::State& loop) {
    static const auto model = disk(180, 480);
    stepDisk(loop, *model);
}
BENCHMARK(BM_StepHundredThousandStars)->Unit(benchmark::kMillisecond);

void BM_StepLargestDisk(benchmark::State& loop) {
    static const auto model = disk(180, 900);
    stepDisk(loop, *model);
}
BENCHMARK(BM_StepLargestDisk)->Unit(benchmark::kMillisecond);

// The window's view: 540 x 540 pixels.
void BM_StepAndFrameStartDisk(benchmark::State& loop) {
    static const auto model = [] {
        auto state = std::make_unique<ModelState>();
        evolution::buildModelDisk(*state, evolution::ModelDisk::Start, Seed);
        return state;
    }();
    evolution::DiskEvolution evolution(*model, {1.2, DefaultHalo}, evolution::evolutionDraws(Seed, 0));
    evolution::DiskFrame frame;
    QImage image(540, 540, QImage::Format_RGB32);
    for (auto _ : loop) {
        evolution.step();
        frame.draw(image, evolution.stars().X, evolution.stars().Y, evolution.mesh().halfWidth() / 2.0);
        benchmark::DoNotOptimize(image.constBits());
    }
    loop.counters["stars"] = double(evolution.stars().size());
}
BENCHMARK(BM_StepAndFrameStartDisk)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
