#include "ui/LoadedLabWindows.h"

#include "platform/LoadedModule.h"

#include <string>

const LabWindowsFunctions& loadedLabWindows() {
    static const LabWindowsFunctions& table = []() -> const LabWindowsFunctions& {
        static const LoadedModule module("libgalaxy_lab.so");
        using Entry = const LabWindowsFunctions* (*)();
        const LabWindowsFunctions* loaded = reinterpret_cast<Entry>(module.symbol("galaxyLabWindows"))();
        if (loaded->Version != LabWindowsVersion)
            throw ModuleError("libgalaxy_lab.so", "of version " + std::to_string(loaded->Version) +
                                                      ", the program needs version " +
                                                      std::to_string(LabWindowsVersion));
        return *loaded;
    }();
    return table;
}
