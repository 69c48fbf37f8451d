/*
 * Builds one large galaxy on the first call and shares it with later callers, and exposes the bit
 * pattern of a double.
 */
#include "ProbeTestSupport.h"

#include "model/GenerateGalaxy.h"
#include "model/ParameterRules.h"
#include "platform/Random.h"

#include <bit>
#include <memory>

const ModelState& LargestGalaxy() {
    static const std::unique_ptr<ModelState> galaxy = [] {
        auto state = std::make_unique<ModelState>();
        // Settings are in hundredths and must precede the generation.
        applyDensityRule(*state, 180, '.');
        applyScaleLengthRule(*state, 900, '.');
        Random random(20240611);
        GenerateGalaxy(*state, random, '.');
        return state;
    }();
    return *galaxy;
}

std::uint64_t BitsOf(double value) {
    return std::bit_cast<std::uint64_t>(value);
}
