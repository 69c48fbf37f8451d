#pragma once

#include <cstddef>
#include <cstdint>

// The program's one uniform pseudo-random generator.
//
// It is counter-based: draw number n after seeding is SplitMix64 applied to seed + (n + 1) * the
// golden-ratio gamma, so any draw is a pure function of the seed and its place in the sequence.
// That lets the galaxy generation compute only the draws that can change a cell while every draw
// keeps its place in the fixed order, and it makes skipping ahead free. SplitMix64 passes BigCrush
// and PractRand and is the usual seeder of the xoshiro family; one 64-bit multiply-and-mix per draw
// is plenty for a teaching model that draws about four million numbers per galaxy.
class Random {
public:
    explicit Random(std::uint64_t seedValue = 0);

    // Restarts the sequence: the next draw is draw number 0 of this seed.
    void seed(std::uint64_t seedValue);

    // Uniform in [0, 1) with 53 random bits: (raw >> 11) * 2^-53.
    double real();
    // Uniform in {0, ..., n - 1} for n >= 1, without bias (multiply-shift with rejection).
    int integer(int n);
    // Exactly what count successive calls of integer(n) would return, written to out.
    void integers(int n, std::int32_t* out, std::size_t count);

    // How many raw draws have been consumed since seeding.
    std::uint64_t position() const { return position_; }
    // Consumes count draws without computing them.
    void skip(std::uint64_t count) { position_ += count; }
    // The raw 64 bits of the draw that lies `ahead` places after the next one; consumes nothing.
    std::uint64_t peek(std::uint64_t ahead) const;
    // peek(ahead), peek(ahead + 1), ... peek(ahead + count - 1) into out; consumes nothing.
    void peekBlock(std::uint64_t ahead, std::size_t count, std::uint64_t* out) const;

    // The seed of stream number `stream` of a seed: the finaliser applied to the seed, the stream's number
    // mixed in, the finaliser again. Every (seed, stream) pair starts a sequence of its own, so a part of
    // the model that draws on its own stream leaves every other part's draws where they were.
    static std::uint64_t streamSeed(std::uint64_t seedValue, std::uint64_t stream);

    // The integer m with real() == m * 2^-53 for a draw with these raw bits.
    static constexpr std::uint64_t realNumerator(std::uint64_t raw) { return raw >> 11; }

private:
    std::uint64_t seed_ = 0;
    std::uint64_t position_ = 0;
};
