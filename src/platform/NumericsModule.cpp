#include "platform/NumericsModule.h"

#include "platform/FftwFunctions.h"
#include "platform/LoadedModule.h"

#include <string>

namespace numerics {
namespace {

const LoadedModule& numericsModule() {
    static const LoadedModule module("libgalaxy_numerics.so");
    return module;
}

template <class Table> const Table& tableFromModule(const char* entry) {
    using Entry = const Table* (*)();
    const Table* table = reinterpret_cast<Entry>(numericsModule().symbol(entry))();
    if (table->Version != ModuleVersion)
        throw ModuleError("libgalaxy_numerics.so", "of version " + std::to_string(table->Version) +
                                                       ", the program needs version " +
                                                       std::to_string(ModuleVersion));
    return *table;
}

} // namespace

const AlglibFunctions& alglib() {
    static const AlglibFunctions& table = tableFromModule<AlglibFunctions>("galaxyAlglibFunctions");
    return table;
}

const FftwFunctions& fftw() {
    static const FftwFunctions& table = tableFromModule<FftwFunctions>("galaxyFftwFunctions");
    return table;
}

} // namespace numerics
