/*
 * Opens the lab's module on the first call; a throwing attempt is made again at the next.
 */
#include "ui/LoadedLabWindows.h"

#include "platform/LoadedModule.h"

const LabWindowsFunctions& loadedLabWindows() {
    static const LoadedModule module("libgalaxy_lab.so");
    static const LabWindowsFunctions& table =
        module.table<LabWindowsFunctions>("galaxyLabWindows", LabWindowsVersion);
    return table;
}
