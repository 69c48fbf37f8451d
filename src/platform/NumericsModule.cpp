/*
 * Opens the numerics module on first use and hands out its two function tables, each checked
 * against ModuleVersion.
 */
#include "platform/NumericsModule.h"

#include "platform/FftwFunctions.h"
#include "platform/LoadedModule.h"

namespace numerics {
namespace {

const LoadedModule& numericsModule() {
    // If opening throws, the static stays uninitialised and the next call tries again.
    static const LoadedModule module("libgalaxy_numerics.so");
    return module;
}

} // namespace

const AlglibFunctions& alglib() {
    static const AlglibFunctions& table =
        numericsModule().table<AlglibFunctions>("galaxyAlglibFunctions", ModuleVersion);
    return table;
}

const FftwFunctions& fftw() {
    static const FftwFunctions& table =
        numericsModule().table<FftwFunctions>("galaxyFftwFunctions", ModuleVersion);
    return table;
}

} // namespace numerics
