#include "ui/LoadedWindows.h"

// The program opens the lab through its module, so its start does not load the plotting library.
const WindowsFunctions& windowsTable() {
    return loadedWindows();
}

const WindowsFunctions* openedWindowsTable() {
    return loadedWindowsIfLoaded();
}
