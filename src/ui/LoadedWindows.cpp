/*
 * Opens the windows' module on demand and notes its table, so that loadedWindowsIfLoaded can
 * answer without causing the load itself.
 */
#include "ui/LoadedWindows.h"

#include "platform/LoadedModule.h"

namespace {
const WindowsFunctions* loadedTable = nullptr;
}

const WindowsFunctions& loadedWindows() {
    static const LoadedModule module("libgalaxy_windows.so");
    static const WindowsFunctions& table = module.table<WindowsFunctions>("galaxyWindows", WindowsVersion);
    loadedTable = &table;
    return table;
}

const WindowsFunctions* loadedWindowsIfLoaded() {
    return loadedTable;
}
