#include "platform/Random.h"

#include "platform/VectorUnit.h"

#include <stdexcept>

namespace {

constexpr std::uint64_t GoldenGamma = 0x9e3779b97f4a7c15ULL;
constexpr double RealUnit = 0x1p-53;

// The SplitMix64 finaliser (Stafford's variant 13).
inline std::uint64_t mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

inline std::uint64_t rawDraw(std::uint64_t seed, std::uint64_t index) {
    return mix(seed + (index + 1) * GoldenGamma);
}

// Lemire's multiply-shift: the high half of raw * bound is the candidate; raws whose low half falls
// below 2^64 mod bound are rejected, which leaves every result exactly equally likely.
struct BoundedMapping {
    explicit BoundedMapping(std::uint64_t bound) : bound(bound), rejectBelow((0 - bound) % bound) {}

    bool accept(std::uint64_t raw, std::int32_t& result) const {
        const unsigned __int128 product = static_cast<unsigned __int128>(raw) * bound;
        if (static_cast<std::uint64_t>(product) < rejectBelow)
            return false;
        result = static_cast<std::int32_t>(product >> 64);
        return true;
    }

    std::uint64_t bound;
    std::uint64_t rejectBelow;
};

// BoundedMapping::accept for a whole block, true if no raw is rejected. The 64 x 64-bit product is
// built from 32-bit halves (the bound is below 2^31), which vector units can do, so the loop vectorises.
GALAXY_INLINE_LOOP_BODY bool mapBlockBody(const std::uint64_t* raws, std::size_t count,
                                          const BoundedMapping& mapping, std::int32_t* out) {
    const std::uint64_t bound = mapping.bound;
    const std::uint64_t rejectBelow = mapping.rejectBelow;
    constexpr std::uint64_t Low32 = 0xffffffffULL;
    std::uint64_t rejected = 0;
    for (std::size_t c = 0; c < count; ++c) {
        const std::uint64_t lowProduct = (raws[c] & Low32) * bound;                     // below 2^63
        const std::uint64_t highProduct = (raws[c] >> 32) * bound + (lowProduct >> 32); // below 2^64
        out[c] = static_cast<std::int32_t>(highProduct >> 32);
        const std::uint64_t productLow64 = (highProduct << 32) | (lowProduct & Low32);
        rejected |= productLow64 < rejectBelow ? 1 : 0;
    }
    return rejected == 0;
}

// Filling a block of raw draws is the generation's hot loop; 64-bit vector multiplies (AVX-512DQ) do
// it several times faster than scalar code.
GALAXY_INLINE_LOOP_BODY void peekBlockBody(std::uint64_t first, std::size_t count, std::uint64_t* out) {
    for (std::size_t n = 0; n < count; ++n)
        out[n] = mix(first + (n + 1) * GoldenGamma);
}

#ifdef GALAXY_X86_VECTOR_UNITS
GALAXY_TARGET_AVX512 bool mapBlockAvx512(const std::uint64_t* raws, std::size_t count,
                                         const BoundedMapping& mapping, std::int32_t* out) {
    return mapBlockBody(raws, count, mapping, out);
}
GALAXY_TARGET_AVX2 bool mapBlockAvx2(const std::uint64_t* raws, std::size_t count,
                                     const BoundedMapping& mapping, std::int32_t* out) {
    return mapBlockBody(raws, count, mapping, out);
}
GALAXY_TARGET_AVX512 void peekBlockAvx512(std::uint64_t first, std::size_t count, std::uint64_t* out) {
    peekBlockBody(first, count, out);
}
GALAXY_TARGET_AVX2 void peekBlockAvx2(std::uint64_t first, std::size_t count, std::uint64_t* out) {
    peekBlockBody(first, count, out);
}
#endif
bool mapBlockScalar(const std::uint64_t* raws, std::size_t count, const BoundedMapping& mapping,
                    std::int32_t* out) {
    return mapBlockBody(raws, count, mapping, out);
}
void peekBlockScalar(std::uint64_t first, std::size_t count, std::uint64_t* out) {
    peekBlockBody(first, count, out);
}

bool mapBlockWithoutRejection(const std::uint64_t* raws, std::size_t count, const BoundedMapping& mapping,
                              std::int32_t* out) {
#ifdef GALAXY_X86_VECTOR_UNITS
    switch (activeVectorUnit()) {
    case VectorUnit::Avx512:
        return mapBlockAvx512(raws, count, mapping, out);
    case VectorUnit::Avx2:
        return mapBlockAvx2(raws, count, mapping, out);
    case VectorUnit::Scalar:
        break;
    }
#endif
    return mapBlockScalar(raws, count, mapping, out);
}

std::uint64_t checkedBound(int n) {
    if (n < 1)
        throw std::invalid_argument("Random::integer needs a bound of at least 1");
    return static_cast<std::uint64_t>(n);
}

} // namespace

Random::Random(std::uint64_t seedValue) {
    seed(seedValue);
}

void Random::seed(std::uint64_t seedValue) {
    seed_ = seedValue;
    position_ = 0;
}

double Random::real() {
    return static_cast<double>(realNumerator(rawDraw(seed_, position_++))) * RealUnit;
}

int Random::integer(int n) {
    const BoundedMapping mapping(checkedBound(n));
    std::int32_t result = 0;
    while (!mapping.accept(rawDraw(seed_, position_++), result)) {
    }
    return result;
}

void Random::integers(int n, std::int32_t* out, std::size_t count) {
    const BoundedMapping mapping(checkedBound(n));
    constexpr std::size_t BlockSize = 512;
    std::uint64_t raws[BlockSize];
    std::size_t produced = 0;
    while (produced < count) {
        const std::size_t wanted = count - produced < BlockSize ? count - produced : BlockSize;
        peekBlock(0, wanted, raws);
        if (mapBlockWithoutRejection(raws, wanted, mapping, out + produced)) {
            position_ += wanted;
            produced += wanted;
            continue;
        }
        // Some raw of the block was rejected (a chance of n / 2^64 per draw): redo it draw by draw, so a
        // rejected raw leaves one result fewer than raws and the next block starts after the raws used.
        std::size_t used = 0;
        for (; used < wanted; ++used)
            produced += mapping.accept(raws[used], out[produced]) ? 1 : 0;
        position_ += used;
    }
}

std::uint64_t Random::streamSeed(std::uint64_t seedValue, std::uint64_t stream) {
    // The streams of seeds s and s + k * gamma would be the same sequence k draws apart; seeds that come
    // out of the finaliser lie that close to each other with a chance of a few million in 2^64.
    constexpr std::uint64_t StreamGamma = 0xd1b54a32d192ed03ULL; // another odd constant with mixed bits
    return mix(mix(seedValue) ^ ((stream + 1) * StreamGamma));
}

std::uint64_t Random::peek(std::uint64_t ahead) const {
    return rawDraw(seed_, position_ + ahead);
}

void Random::peekBlock(std::uint64_t ahead, std::size_t count, std::uint64_t* out) const {
    const std::uint64_t first = seed_ + (position_ + ahead) * GoldenGamma;
#ifdef GALAXY_X86_VECTOR_UNITS
    switch (activeVectorUnit()) {
    case VectorUnit::Avx512:
        return peekBlockAvx512(first, count, out);
    case VectorUnit::Avx2:
        return peekBlockAvx2(first, count, out);
    case VectorUnit::Scalar:
        break;
    }
#endif
    peekBlockScalar(first, count, out);
}
