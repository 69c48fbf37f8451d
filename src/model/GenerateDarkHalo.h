#pragma once

#include "model/ModelState.h"
#include "platform/Random.h"
#include "platform/UserMessage.h"

#include <cstdint>
#include <stdexcept>

// The most particles a halo may hold. The densest halo the sliders allow has about 2.16 million; the
// bound keeps a damaged setting from asking for memory without end.
inline constexpr std::int64_t HaloParticleCapacity = 3'000'000;

// A halo setting that cannot be built (context "HaloSettingError"); what() is German, userMessage()
// the same message for translating.
class HaloSettingError : public std::invalid_argument, public CarriesUserMessage {
public:
    explicit HaloSettingError(UserMessage message)
        : std::invalid_argument(message.german()), CarriesUserMessage(std::move(message)) {}
};

// The number of particles of one model star's mass that make up the halo's mass within units::HaloEdgeKpc.
std::int64_t haloParticleCount(const HaloParameters& halo);

// The draws of the halo of galaxy number galaxyNumber (0 for the first since seeding) of a run started
// from seed. The halo draws from a stream of its own rather than after the disk: switching the halo on or
// off then moves none of the disk's draws, so the n-th galaxy of a seed, and its halo, is the same
// whatever was done with the halo before it.
Random haloDraws(std::uint64_t seed, std::uint64_t galaxyNumber);

// Draws the dark halo of the galaxy just generated from random, normally haloDraws() of that galaxy:
// three draws per particle, in particle order (radius, then the direction's height and its azimuth).
//
// The radius is inverse-transform sampled from the enclosed mass, m(<r) proportional to x - arctan x with
// x = r / r_c, up to units::HaloEdgeKpc; the direction is uniform on the sphere. Writes the particles,
// their view copies, Built and the two texts, the mass with decimalSeparator.
//
// With the halo switched off it draws nothing and returns the particles' memory. A slider position
// outside its range throws HaloSettingError before anything changes.
void generateDarkHalo(ModelState& state, Random& random, char decimalSeparator);
