#include "model/GenerateDarkHalo.h"

#include "model/GalaxyRules.h"
#include "model/HaloRadiusTable.h"
#include "platform/DisplayStyles.h"

#include "platform/VectorUnit.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <type_traits>

namespace {

constexpr int BlockSize = 512;      // particles drawn and placed per pass
constexpr int DrawsPerParticle = 3; // radius, height of the direction, azimuth

// The cosine and sine of 2 pi w for w in [0, 1), to about 2e-9, without a library call so the loop
// vectorises: the quarter turn is picked from w, and the remaining angle, within a quarter turn either
// side of 0, goes into short Taylor series. The azimuth is turned by an eighth against 2 pi w, which a
// uniform azimuth does not notice.
inline void unitCircle(double w, double& cosine, double& sine) {
    const double quarters = 4.0 * w;
    const double quarter = static_cast<double>(static_cast<int>(quarters)); // 0, 1, 2 or 3
    const double a = (quarters - quarter - 0.5) * (std::numbers::pi / 2.0); // |a| <= pi / 4
    const double a2 = a * a;
    // Products with the reciprocals: a division by a constant stays a division, at many times the cost.
    const double s =
        a * (1.0 - a2 * (1.0 / 6.0) *
                       (1.0 - a2 * (1.0 / 20.0) * (1.0 - a2 * (1.0 / 42.0) * (1.0 - a2 * (1.0 / 72.0)))));
    const double c =
        1.0 -
        a2 * 0.5 *
            (1.0 - a2 * (1.0 / 12.0) *
                       (1.0 - a2 * (1.0 / 30.0) * (1.0 - a2 * (1.0 / 56.0) * (1.0 - a2 * (1.0 / 90.0)))));
    // Each quarter turn maps (c, s) to (-s, c); the selects below are plain blends in vector code.
    const bool odd = quarter == 1.0 || quarter == 3.0;
    const double along = odd ? s : c, across = odd ? c : s;
    cosine = quarter == 1.0 || quarter == 2.0 ? -along : along;
    sine = quarter >= 2.0 ? -across : across;
}

inline std::int32_t roundedToViewUnits(float coordinate) {
    // Adding and taking away 1.5 * 2^52 rounds to the nearest integer, ties to even, without a call.
    constexpr double shift = 0x1.8p52;
    return static_cast<std::int32_t>((ViewScale * coordinate + shift) - shift);
}

struct BlockTarget {
    float* __restrict x;
    float* __restrict y;
    float* __restrict z;
    GridPoint* __restrict view;
};

// Places count particles from their radii (in core radii) and direction draws.
// The file is compiled without errno (see CMakeLists.txt): a root that could set it keeps this loop scalar.
GALAXY_INLINE_LOOP_BODY void placeBlockBody(const double* __restrict radius,
                                            const double* __restrict heightDraw,
                                            const double* __restrict azimuthDraw, int count,
                                            double gridUnitsPerCoreRadius, BlockTarget out) {
    for (int i = 0; i < count; ++i) {
        const double r = radius[i] * gridUnitsPerCoreRadius;
        const double height = 2.0 * heightDraw[i] - 1.0; // cosine of the polar angle, uniform in [-1, 1)
        const double across = std::sqrt(1.0 - height * height);
        double cosine, sine;
        unitCircle(azimuthDraw[i], cosine, sine);
        const float x = static_cast<float>(r * across * cosine);
        const float y = static_cast<float>(r * height);
        const float z = static_cast<float>(r * across * sine);
        out.x[i] = x;
        out.y[i] = y;
        out.z[i] = z;
        out.view[i] = {roundedToViewUnits(x), roundedToViewUnits(y), roundedToViewUnits(z)};
    }
}
#ifdef GALAXY_X86_VECTOR_UNITS
GALAXY_TARGET_AVX512 void placeBlockAvx512(const double* __restrict radius,
                                           const double* __restrict heightDraw,
                                           const double* __restrict azimuthDraw, int count,
                                           double gridUnitsPerCoreRadius, BlockTarget out) {
    placeBlockBody(radius, heightDraw, azimuthDraw, count, gridUnitsPerCoreRadius, out);
}
GALAXY_TARGET_AVX2 void placeBlockAvx2(const double* __restrict radius, const double* __restrict heightDraw,
                                       const double* __restrict azimuthDraw, int count,
                                       double gridUnitsPerCoreRadius, BlockTarget out) {
    placeBlockBody(radius, heightDraw, azimuthDraw, count, gridUnitsPerCoreRadius, out);
}
#endif
void placeBlock(const double* __restrict radius, const double* __restrict heightDraw,
                const double* __restrict azimuthDraw, int count, double gridUnitsPerCoreRadius,
                BlockTarget out) {
#ifdef GALAXY_X86_VECTOR_UNITS
    switch (activeVectorUnit()) {
    case VectorUnit::Avx512:
        return placeBlockAvx512(radius, heightDraw, azimuthDraw, count, gridUnitsPerCoreRadius, out);
    case VectorUnit::Avx2:
        return placeBlockAvx2(radius, heightDraw, azimuthDraw, count, gridUnitsPerCoreRadius, out);
    case VectorUnit::Scalar:
        break;
    }
#endif
    placeBlockBody(radius, heightDraw, azimuthDraw, count, gridUnitsPerCoreRadius, out);
}

// Exactly what Random::real makes of each draw, the three draws of a particle to three lists.
GALAXY_INLINE_LOOP_BODY void drawsToRealsBody(const std::uint64_t* __restrict raws, int count,
                                              double* __restrict radiusDraw, double* __restrict heightDraw,
                                              double* __restrict azimuthDraw) {
    for (int i = 0; i < count; ++i) {
        radiusDraw[i] = double(Random::realNumerator(raws[3 * i])) * 0x1p-53;
        heightDraw[i] = double(Random::realNumerator(raws[3 * i + 1])) * 0x1p-53;
        azimuthDraw[i] = double(Random::realNumerator(raws[3 * i + 2])) * 0x1p-53;
    }
}
#ifdef GALAXY_X86_VECTOR_UNITS
GALAXY_TARGET_AVX512 void drawsToRealsAvx512(const std::uint64_t* __restrict raws, int count,
                                             double* __restrict radiusDraw, double* __restrict heightDraw,
                                             double* __restrict azimuthDraw) {
    drawsToRealsBody(raws, count, radiusDraw, heightDraw, azimuthDraw);
}
GALAXY_TARGET_AVX2 void drawsToRealsAvx2(const std::uint64_t* __restrict raws, int count,
                                         double* __restrict radiusDraw, double* __restrict heightDraw,
                                         double* __restrict azimuthDraw) {
    drawsToRealsBody(raws, count, radiusDraw, heightDraw, azimuthDraw);
}
#endif
void drawsToReals(const std::uint64_t* __restrict raws, int count, double* __restrict radiusDraw,
                  double* __restrict heightDraw, double* __restrict azimuthDraw) {
#ifdef GALAXY_X86_VECTOR_UNITS
    switch (activeVectorUnit()) {
    case VectorUnit::Avx512:
        return drawsToRealsAvx512(raws, count, radiusDraw, heightDraw, azimuthDraw);
    case VectorUnit::Avx2:
        return drawsToRealsAvx2(raws, count, radiusDraw, heightDraw, azimuthDraw);
    case VectorUnit::Scalar:
        break;
    }
#endif
    drawsToRealsBody(raws, count, radiusDraw, heightDraw, azimuthDraw);
}

void drawParticles(HaloParticles& particles, const HaloParameters& halo, const HaloRadiusTable& radiusTable,
                   Random& random) {
    const double gridUnitsPerCoreRadius = halo.CoreRadius * units::Kiloparsec / units::GridUnitMeters;
    std::uint64_t raws[DrawsPerParticle * BlockSize];
    double radiusDraw[BlockSize], heightDraw[BlockSize], azimuthDraw[BlockSize], radius[BlockSize];
    for (std::int32_t first = 0; first < particles.Count; first += BlockSize) {
        const int count = std::min<int>(BlockSize, particles.Count - first);
        random.peekBlock(std::uint64_t(DrawsPerParticle) * std::uint64_t(first),
                         std::size_t(DrawsPerParticle * count), raws);
        drawsToReals(raws, count, radiusDraw, heightDraw, azimuthDraw);
        radiusTable.radii(radiusDraw, count, radius);
        placeBlock(radius, heightDraw, azimuthDraw, count, gridUnitsPerCoreRadius,
                   {particles.X.data() + first, particles.Y.data() + first, particles.Z.data() + first,
                    particles.View.data() + first});
    }
    random.skip(std::uint64_t(DrawsPerParticle) * std::uint64_t(particles.Count));
}

// Room for count particles. Arrays that are large enough are kept, so a new halo touches no fresh
// memory; larger ones are made anew rather than grown, which would copy the old particles first.
void makeRoom(HaloParticles& particles, std::size_t count) {
    const auto fit = [count](auto& array) {
        using Array = std::remove_reference_t<decltype(array)>;
        if (array.capacity() < count)
            array = Array(count);
        else
            array.resize(count);
    };
    fit(particles.X);
    fit(particles.Y);
    fit(particles.Z);
    fit(particles.View);
    particles.Count = static_cast<std::int32_t>(count);
}

void releaseParticles(HaloParticles& particles) {
    particles = HaloParticles{};
}

void showHaloTotals(DarkHalo& halo, char decimalSeparator) {
    halo.CountText = std::to_string(halo.Particles.Count);
    // Each particle weighs one model star. The stars' total shows four significant digits at most; the
    // halo reaches thousands of billions, where that cap would round 3240.5 to 3241 and still show a
    // decimal. So the mass is rounded to its one decimal alone.
    const long double billions =
        static_cast<long double>(halo.Particles.Count) * units::StarMassLong / units::BillionSolarMassesLong;
    constexpr int AllDigits = 18;
    halo.MassText = formatFixed(billions, AllDigits, 1, decimalSeparator);
}

} // namespace

Random haloDraws(std::uint64_t seed, std::uint64_t galaxyNumber) {
    return Random(Random::streamSeed(seed, galaxyNumber));
}

std::int64_t haloParticleCount(const HaloParameters& halo) {
    return std::llround(haloEnclosedMass(units::HaloEdgeKpc, halo) / units::StarMassInSolarMasses);
}

void generateDarkHalo(ModelState& state, Random& random, char decimalSeparator) {
    DarkHalo& halo = state.Halo;
    if (!halo.Enabled) {
        releaseParticles(halo.Particles);
        halo.Built = {};
        showHaloTotals(halo, decimalSeparator);
        return;
    }
    if (halo.DensityPosition < HaloSliders::DensityMin || halo.DensityPosition > HaloSliders::DensityMax ||
        halo.CoreRadiusPosition < HaloSliders::CoreRadiusMin ||
        halo.CoreRadiusPosition > HaloSliders::CoreRadiusMax)
        throw HaloSettingError(
            {"HaloSettingError",
             QT_TRANSLATE_NOOP("HaloSettingError", "Die Einstellung des Halos liegt außerhalb "
                                                   "der Schieberbereiche; der Halo bleibt, wie "
                                                   "er war.")});
    const HaloParameters parameters = HaloSliders::parameters(halo.DensityPosition, halo.CoreRadiusPosition);
    const std::int64_t count = haloParticleCount(parameters);
    if (count < 0 || count > HaloParticleCapacity)
        throw HaloSettingError(
            {"HaloSettingError", QT_TRANSLATE_NOOP("HaloSettingError", "Der Halo hätte zu viele Teilchen; er "
                                                                       "bleibt, wie er war.")});

    // The table is kept with the state, so a generation allocates nothing for it.
    HaloRadiusTable& radiusTable = state.Caches.haloRadii();
    radiusTable.tabulate(units::HaloEdgeKpc / parameters.CoreRadius);
    makeRoom(halo.Particles, std::size_t(count));
    halo.Built = parameters;
    drawParticles(halo.Particles, parameters, radiusTable, random);
    showHaloTotals(halo, decimalSeparator);
}
