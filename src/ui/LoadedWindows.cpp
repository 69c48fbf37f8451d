#include "ui/LoadedWindows.h"

#include "platform/LoadedModule.h"

const WindowsFunctions& loadedWindows() {
    static const LoadedModule module("libgalaxy_windows.so");
    static const WindowsFunctions& table = module.table<WindowsFunctions>("galaxyWindows", WindowsVersion);
    return table;
}
