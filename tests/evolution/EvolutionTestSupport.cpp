/*
 * Builds the start disk on the first call and hands every later caller the same heap-held state.
 */
#include "EvolutionTestSupport.h"

#include "evolution/ModelDisks.h"

#include <memory>

const ModelState& startDisk() {
    static const std::unique_ptr<ModelState> state = [] {
        auto s = std::make_unique<ModelState>();
        evolution::buildModelDisk(*s, evolution::ModelDisk::Start, StartDiskSeed);
        return s;
    }();
    return *state;
}
