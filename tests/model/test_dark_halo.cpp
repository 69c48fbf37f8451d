/*
 * Tests the dark halo of the galaxy model: how many particles it gets, where they land, which
 * draws they use and what memory they hold. The generation tests switch a halo on at chosen slider
 * positions, let a seeded Random supply the draws, and hold what generateDarkHalo leaves in
 * state->Halo against a formula, a plain reference generation or a statistical bound. Fixed seeds
 * repeat the same particles on every run, so the statistical tests do not fail by chance. Where
 * disk and halo share one generator, the disk must come first, since the halo takes the draws that
 * follow.
 */
#include "model/GenerateDarkHalo.h"
#include "model/GenerateGalaxy.h"
#include "model/HaloRadiusTable.h"
#include "model/ParameterRules.h"
#include "platform/PixelRounding.h"
#include "platform/Random.h"
#include "reference/GenerateDarkHaloParticleByParticle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Only stores the settings. No particle exists until generateDarkHalo runs, and that call is also
// what rejects positions out of range.
std::unique_ptr<ModelState> haloState(int densityPosition, int coreRadiusPosition) {
    auto state = std::make_unique<ModelState>();
    state->Halo.Enabled = true;
    state->Halo.DensityPosition = densityPosition;
    state->Halo.CoreRadiusPosition = coreRadiusPosition;
    return state;
}

// Particles are stored in grid units, while the halo's law is written in kiloparsecs. The edge at
// 405 grid units comes out as 45 kpc.
double radiusKpc(const HaloParticles& p, std::size_t i) {
    const double x = p.X[i], y = p.Y[i], z = p.Z[i];
    return std::sqrt(x * x + y * y + z * z) * units::GridUnitMeters / units::Kiloparsec;
}

TEST(HaloRadiusTable, InvertsTheEnclosedMassToTheLastBitsOfAFloat) {
    // Core radii from the smallest to the largest slider position: the edge at 90, 15 and 6.4 core radii.
    for (const double edgeX : {90.0, 15.0, 45.0 / 7.0}) {
        HaloRadiusTable table;
        table.tabulate(edgeX);
        std::vector<double> u;
        for (int k = 0; k < 4000; ++k)
            u.push_back(k / 4000.0 + 0.37 / 4000.0);
        // The centre, where the inverse grows like u^(1/3), and the boundary of the exact intervals.
        for (const double small : {1e-12, 1e-7, 3e-5, 31.999 / 16384, 32.0 / 16384, 32.001 / 16384})
            u.push_back(small);
        // The largest draw below 1, 1 - 2^-53, lands just inside the halo's edge.
        u.push_back(std::nextafter(1.0, 0.0));
        std::vector<double> x(u.size());
        table.radii(u.data(), int(u.size()), x.data());
        for (std::size_t i = 0; i < u.size(); ++i) {
            const double exact = haloRadiusByBisection(u[i], edgeX);
            // The tolerance is relative because radii near the centre are tiny: at edge 90, u =
            // 1e-12 gives about 6.4e-4 core radii, where a fixed tolerance would hide a large
            // error.
            EXPECT_NEAR(x[i], exact, 1e-8 * exact) << "edge " << edgeX << ", u " << u[i];
        }
    }
}

TEST(GenerateDarkHalo, HasOneParticleOfAStarsMassPerStarMassOfTheHalo) {
    struct Case {
        int density, core;
    } const cases[] = {{HaloSliders::DensityStart, HaloSliders::CoreRadiusStart},
                       {HaloSliders::DensityMax, HaloSliders::CoreRadiusMax},
                       {HaloSliders::DensityMin, HaloSliders::CoreRadiusMin}};
    for (const Case& c : cases) {
        const HaloParameters halo = HaloSliders::parameters(c.density, c.core);
        // The enclosed mass is worked out here independently, with the core radius turned into
        // parsecs to match a density per cubic parsec. For 0.150 and 7 kpc, x is 6.43 and x -
        // atan(x) is 5.01, so the mass is about 3.24e12 suns, or 2.16 million particles.
        const double x = 45.0 / halo.CoreRadius;
        const double mass = 4.0 * 3.141592653589793 * halo.CentralDensity *
                            std::pow(halo.CoreRadius * 1000.0, 3) * (x - std::atan(x));
        EXPECT_EQ(haloParticleCount(halo), std::llround(mass / 1.5e6)) << c.density << ", " << c.core;
    }
    // The densest halo the sliders allow: about 2.16 million particles, within the capacity.
    const auto densest =
        haloParticleCount(HaloSliders::parameters(HaloSliders::DensityMax, HaloSliders::CoreRadiusMax));
    EXPECT_GT(densest, 2'100'000);
    EXPECT_LE(densest, HaloParticleCapacity);

    auto state = haloState(HaloSliders::DensityStart, HaloSliders::CoreRadiusStart);
    Random random(3);
    generateDarkHalo(*state, random, ',');
    const std::int64_t count = state->Halo.Particles.Count;
    // Built holds the parameters the particles were generated from, so the count must follow from
    // it alone.
    EXPECT_EQ(count, haloParticleCount(state->Halo.Built));
    EXPECT_EQ(state->Halo.CountText, std::to_string(count));
    // 1.5 million solar masses each, in billions, one decimal.
    char expected[32];
    std::snprintf(expected, sizeof expected, "%.1f", count * 1.5e6 / 1e9);
    std::string withComma = expected;
    // printf writes a dot in the default C locale, so the expected text gets the separator passed
    // to generateDarkHalo.
    withComma[withComma.find('.')] = ',';
    EXPECT_EQ(state->Halo.MassText, withComma);
}

TEST(GenerateDarkHalo, PlacesEachParticleWhereTheParticleByParticleGenerationDoes) {
    auto fast = haloState(5, 30), plain = haloState(5, 30);
    Random fastRandom(11), plainRandom(11);
    // Starting deep in the stream shows that the particles come from the generator's current
    // position, not from its beginning.
    fastRandom.skip(123457);
    plainRandom.skip(123457);
    generateDarkHalo(*fast, fastRandom, '.');
    generateDarkHaloParticleByParticle(*plain, plainRandom);
    const HaloParticles &f = fast->Halo.Particles, &p = plain->Halo.Particles;
    ASSERT_EQ(f.Count, p.Count);
    ASSERT_GT(f.Count, 10000);
    // Equal end positions keep whatever is drawn next in step between the two ways.
    EXPECT_EQ(fastRandom.position(), plainRandom.position());
    int viewDifferences = 0;
    for (int i = 0; i < f.Count; ++i) {
        const float *fc[] = {&f.X[i], &f.Y[i], &f.Z[i]}, *pc[] = {&p.X[i], &p.Y[i], &p.Z[i]};
        for (int axis = 0; axis < 3; ++axis)
            // Within two float steps at the halo's edge (405 grid units): the two ways differ by about 1e-9
            // before rounding to float, far below anything drawn or measured.
            ASSERT_NEAR(*fc[axis], *pc[axis], 1e-4f) << "particle " << i << ", axis " << axis;
        const GridPoint view = f.View[i];
        // The view copy is the fast generation's own coordinates scaled and rounded.
        EXPECT_EQ(view, (GridPoint{roundToPixel(0.6666 * f.X[i]), roundToPixel(0.6666 * f.Y[i]),
                                   roundToPixel(0.6666 * f.Z[i])}))
            << "particle " << i;
        // Counted instead of asserted: a last-bit difference in a coordinate can tip a value such
        // as 12.5 to the neighbouring pixel.
        viewDifferences += view == p.View[i] ? 0 : 1;
    }
    // The count is above 10,000 here, so the integer division allows at least one difference.
    EXPECT_LE(viewDifferences, f.Count / 10000)
        << "view copies differ only where a coordinate lies on a half";
}

// The halo of galaxy n of a seed draws from a stream fixed by the two alone, apart from the disk's: not a
// stretch of the disk's own sequence (that would tie a halo to a later galaxy's disk) nor another halo's.
TEST(GenerateDarkHalo, EachGalaxyOfASeedHasAHaloStreamOfItsOwn) {
    constexpr std::size_t DiskDraws = std::size_t(1) << 22; // about one galaxy's disk
    std::vector<std::uint64_t> firstDraws;
    for (const std::uint64_t seed : {0ULL, 1ULL, 18446744073709551615ULL}) {
        std::vector<std::uint64_t> disk(DiskDraws);
        // Raw values are compared, not reals, so no bits are lost. Sorting them allows the binary
        // search for each galaxy below.
        Random(seed).peekBlock(0, DiskDraws, disk.data());
        std::sort(disk.begin(), disk.end());
        for (std::uint64_t galaxy = 0; galaxy < 3; ++galaxy) {
            const std::uint64_t first = haloDraws(seed, galaxy).peek(0);
            // A halo stream that began within this stretch would have its first raw value among
            // these, so one lookup per galaxy is enough.
            EXPECT_FALSE(std::binary_search(disk.begin(), disk.end(), first))
                << "seed " << seed << ", galaxy " << galaxy;
            firstDraws.push_back(first);
        }
    }
    std::sort(firstDraws.begin(), firstDraws.end());
    // Sorting brings equal values together, so this finds any two of the nine streams that start
    // alike, across seeds as well as galaxies.
    EXPECT_EQ(std::adjacent_find(firstDraws.begin(), firstDraws.end()), firstDraws.end());
}

TEST(GenerateDarkHalo, LeavesTheDiskAndEveryDiskDrawAsTheyAre) {
    auto withHalo = haloState(HaloSliders::DensityStart, HaloSliders::CoreRadiusStart);
    auto without = std::make_unique<ModelState>();
    // Both states get the same disk settings and, below, generators of the same seed, so the halo
    // is the only difference between them.
    for (ModelState* s : {withHalo.get(), without.get()}) {
        applyDensityRule(*s, 117, '.');
        applyScaleLengthRule(*s, 268, '.');
    }
    Random a(99), b(99);
    GenerateGalaxy(*withHalo, a, '.');
    const std::uint64_t afterDisk = a.position();
    generateDarkHalo(*withHalo, a, '.');
    GenerateGalaxy(*without, b, '.');
    generateDarkHalo(*without, b, '.');
    EXPECT_EQ(b.position(), afterDisk) << "a switched-off halo draws nothing";
    EXPECT_EQ(a.position(), afterDisk + 3 * std::uint64_t(withHalo->Halo.Particles.Count));
    ASSERT_EQ(withHalo->StarCount, without->StarCount);
    for (int n = 0; n < without->StarCount; ++n)
        ASSERT_EQ(withHalo->Stars[n], without->Stars[n]) << "star " << n + 1;
    EXPECT_EQ(without->Halo.Particles.Count, 0);
    EXPECT_EQ(without->Halo.CountText, "0");
    EXPECT_EQ(without->Halo.MassText, "0.0");

    // The halo's first particle takes the three draws right after the disk's.
    Random next(99);
    next.skip(afterDisk);
    // The first of a particle's three draws sets its radius. The bisection gives it in core radii,
    // and the core radius turns it into kiloparsecs.
    const double u = next.real();
    const double expected =
        haloRadiusByBisection(u, 45.0 / withHalo->Halo.Built.CoreRadius) * withHalo->Halo.Built.CoreRadius;
    EXPECT_NEAR(radiusKpc(withHalo->Halo.Particles, 0), expected, 1e-6 * expected);
}

TEST(GenerateDarkHalo, TakesMemoryOnlyWhileSwitchedOn) {
    auto state = haloState(HaloSliders::DensityStart, HaloSliders::CoreRadiusStart);
    Random random(5);
    generateDarkHalo(*state, random, '.');
    // The reference names the state's own member, so the checks after each rebuild read the
    // current particles.
    const HaloParticles& p = state->Halo.Particles;
    EXPECT_GE(p.X.capacity(), std::size_t(p.Count));
    EXPECT_GE(p.View.capacity(), std::size_t(p.Count));
    // A smaller halo keeps the memory, so a rebuild touches nothing fresh; its count follows the halo.
    state->Halo.DensityPosition = 10;
    generateDarkHalo(*state, random, '.');
    EXPECT_EQ(p.Count, haloParticleCount(HaloSliders::parameters(10, HaloSliders::CoreRadiusStart)));
    EXPECT_EQ(p.X.size(), std::size_t(p.Count));
    state->Halo.Enabled = false;
    generateDarkHalo(*state, random, '.');
    EXPECT_EQ(p.Count, 0);
    // Zero capacity, not just zero size, is required: clearing a vector would keep its memory.
    for (const std::size_t capacity : {p.X.capacity(), p.Y.capacity(), p.Z.capacity(), p.View.capacity()})
        EXPECT_EQ(capacity, 0u);
    EXPECT_EQ(state->Halo.Built.CoreRadius, 0.0);
}

TEST(GenerateDarkHalo, RefusesSliderPositionsOutsideTheirRangesAndKeepsTheHalo) {
    auto state = haloState(HaloSliders::DensityStart, HaloSliders::CoreRadiusStart);
    Random random(8);
    generateDarkHalo(*state, random, '.');
    const std::int32_t count = state->Halo.Particles.Count;
    const float firstX = state->Halo.Particles.X[0];
    const std::uint64_t position = random.position();
    // The first four pairs each break one limit by a single step: density 0 and 151, core radius 4
    // and 71. The last breaks both at once.
    const std::pair<int, int> bad[] = {{0, 30}, {151, 30}, {40, 4}, {40, 71}, {-5, -5}};
    for (const auto& [density, core] : bad) {
        state->Halo.DensityPosition = density;
        state->Halo.CoreRadiusPosition = core;
        // The refusal must come before anything is written or drawn, so the old halo and the
        // generator's position survive it.
        EXPECT_THROW(generateDarkHalo(*state, random, '.'), std::invalid_argument) << density << ", " << core;
        EXPECT_EQ(state->Halo.Particles.Count, count);
        EXPECT_EQ(state->Halo.Particles.X[0], firstX);
        EXPECT_EQ(random.position(), position);
    }
}

TEST(GenerateDarkHalo, FollowsTheEnclosedMassOfItsLawWithinShotNoise) {
    // Small, start and large core radii; the densities give tens of thousands to a million particles.
    struct Case {
        int density, core;
        std::uint64_t seed;
    } const cases[] = {
        {40, 5, 1}, {HaloSliders::DensityStart, HaloSliders::CoreRadiusStart, 2}, {150, 70, 3}};
    for (const Case& c : cases) {
        auto state = haloState(c.density, c.core);
        Random random(c.seed);
        generateDarkHalo(*state, random, '.');
        const HaloParticles& p = state->Halo.Particles;
        const HaloParameters& halo = state->Halo.Built;
        const double n = p.Count;
        // The list stops short of the 45 kpc edge, where the fraction would be 1 and the expected
        // scatter 0.
        const double radii[] = {0.5, 1.0, 2.0, 5.0, 10.0, 20.0, 30.0, 40.0, 44.9};
        std::vector<double> inside(std::size(radii), 0.0);
        double maxRadius = 0.0;
        for (int i = 0; i < p.Count; ++i) {
            const double r = radiusKpc(p, std::size_t(i));
            maxRadius = std::max(maxRadius, r);
            for (std::size_t k = 0; k < std::size(radii); ++k)
                inside[k] += r < radii[k] ? 1.0 : 0.0;
        }
        // Rounding the coordinates to float can lift a particle at the edge slightly past 45 kpc.
        EXPECT_LE(maxRadius, 45.0 * (1 + 1e-6));
        for (std::size_t k = 0; k < std::size(radii); ++k) {
            // The density cancels in this ratio. With a 0.5 kpc core, the share inside 0.5 kpc is
            // (1 - atan 1) / (90 - atan 90), about 0.24 percent.
            const double fraction = haloEnclosedMass(radii[k], halo) / haloEnclosedMass(45.0, halo);
            const double sigma = std::sqrt(n * fraction * (1.0 - fraction));
            // Each particle is inside or not, so the count scatters binomially: 10,000 particles
            // at a fraction of one half give sigma 50 and a tolerance of 201. The added 1 matters
            // where few particles are expected.
            EXPECT_NEAR(inside[k], n * fraction, 4.0 * sigma + 1.0)
                << "core " << halo.CoreRadius << " kpc, inside " << radii[k] << " kpc, " << n << " particles";
        }
    }
}

TEST(GenerateDarkHalo, SpreadsItsDirectionsEvenlyOverTheSphere) {
    auto state = haloState(HaloSliders::DensityStart, HaloSliders::CoreRadiusStart);
    Random random(21);
    generateDarkHalo(*state, random, '.');
    const HaloParticles& p = state->Halo.Particles;
    const double n = p.Count;
    // Each octant holds an eighth, and each axis carries a third of the squared radius.
    double octants[8] = {};
    double squares[3] = {}, fourth[3] = {};
    for (int i = 0; i < p.Count; ++i) {
        const double c[3] = {p.X[i], p.Y[i], p.Z[i]};
        const double r2 = c[0] * c[0] + c[1] * c[1] + c[2] * c[2];
        // The three signs form a number from 0 to 7: positive x, negative y and positive z give 1
        // + 4 = 5.
        octants[(c[0] > 0) + 2 * (c[1] > 0) + 4 * (c[2] > 0)] += 1.0;
        for (int a = 0; a < 3; ++a) {
            squares[a] += c[a] * c[a] / r2;
            fourth[a] += (c[a] * c[a] / r2) * (c[a] * c[a] / r2);
        }
    }
    const double octantSigma = std::sqrt(n * (1.0 / 8.0) * (7.0 / 8.0));
    for (int o = 0; o < 8; ++o)
        EXPECT_NEAR(octants[o], n / 8.0, 4.0 * octantSigma) << "octant " << o;
    // cos^2 of the angle to an axis is uniform-in-cosine squared: mean 1/3, variance 1/5 - 1/9.
    const double sigma = std::sqrt(n * (1.0 / 5.0 - 1.0 / 9.0));
    for (int a = 0; a < 3; ++a) {
        EXPECT_NEAR(squares[a], n / 3.0, 4.0 * sigma) << "axis " << a;
        // The fourth power catches patterns the other two checks miss. Particles lying only along
        // the cube's diagonals would fill the octants evenly and give a mean square of 1/3, but a
        // fourth power of 1/9 instead of 1/5.
        EXPECT_NEAR(fourth[a] / n, 1.0 / 5.0, 0.01) << "axis " << a;
    }
}

} // namespace
