// The drawing surface on the 3D view's hot path: one set-pixel per star (about 305,000 at the largest
// slider settings), next to a bare store into a buffer of the same shape; and a line clipped from a
// billion pixels away next to the same line drawn across the surface only.
#include "platform/Canvas.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {
constexpr int Width = 600, Height = 601, StarPixels = 305'000;

struct Point {
    int x, y;
};

// Scattered points, a few percent of them outside the surface as projected stars can be.
std::vector<Point> scatteredPoints() {
    std::vector<Point> points(StarPixels);
    std::uint64_t state = 12345;
    for (Point& p : points) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        p.x = int((state >> 33) % (Width + 40)) - 20;
        p.y = int((state >> 13) % (Height + 40)) - 20;
    }
    return points;
}

void BM_SetPixelPerStar(benchmark::State& state) {
    const std::vector<Point> points = scatteredPoints();
    Canvas canvas(Width, Height, Colors::Black);
    for (auto _ : state) {
        for (const Point& p : points)
            canvas.setPixel(p.x, p.y, Colors::Yellow);
        benchmark::DoNotOptimize(canvas.bits());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * StarPixels);
}
BENCHMARK(BM_SetPixelPerStar);

void BM_BareStorePerStar(benchmark::State& state) {
    const std::vector<Point> points = scatteredPoints();
    std::vector<std::uint32_t> buffer(std::size_t(Width) * Height, packPixel(Colors::Black));
    for (auto _ : state) {
        for (const Point& p : points)
            if (p.x >= 0 && p.y >= 0 && p.x < Width && p.y < Height)
                buffer[std::size_t(p.y) * Width + std::size_t(p.x)] = packPixel(Colors::Yellow);
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * StarPixels);
}
BENCHMARK(BM_BareStorePerStar);

void lineBenchmark(benchmark::State& state, int fromX, int toX, int penWidth) {
    Canvas canvas(Width, Height, Colors::White);
    canvas.setPenWidth(penWidth);
    for (auto _ : state) {
        canvas.moveTo(fromX, 300);
        canvas.lineTo(toX, 301);
        benchmark::DoNotOptimize(canvas.bits());
        benchmark::ClobberMemory();
    }
}

void BM_LineFromABillionPixelsAway(benchmark::State& state) {
    lineBenchmark(state, -1'000'000'000, 1'000'000'000, int(state.range(0)));
}
BENCHMARK(BM_LineFromABillionPixelsAway)->Arg(1)->Arg(2);

void BM_LineAcrossTheSurface(benchmark::State& state) {
    lineBenchmark(state, 0, Width, int(state.range(0)));
}
BENCHMARK(BM_LineAcrossTheSurface)->Arg(1)->Arg(2);
} // namespace

BENCHMARK_MAIN();
