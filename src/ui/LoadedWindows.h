#pragma once

#include "windows/WindowsEntry.h"

// The lab's table from the module libgalaxy_windows.so, opened on first call; throws ModuleError
// (platform/LoadedModule.h) if it cannot be opened or is of another version.
const WindowsFunctions& loadedWindows();
// The same table if it has been loaded, else nullptr (no window of the module can be open then).
const WindowsFunctions* loadedWindowsIfLoaded();
