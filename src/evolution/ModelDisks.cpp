#include "evolution/ModelDisks.h"

#include "model/GenerateGalaxy.h"
#include "model/ParameterRules.h"
#include "platform/Random.h"

namespace evolution {

void buildModelDisk(ModelState& state, ModelDisk disk, std::uint64_t seed) {
    const bool largest = disk == ModelDisk::Largest;
    // The fields' texts these write are shown nowhere here; the point will do for them.
    applyDensityRule(state, largest ? 180 : 117, '.');
    applyScaleLengthRule(state, largest ? 900 : 268, '.');
    Random random(seed);
    GenerateGalaxy(state, random, '.');
}

} // namespace evolution
