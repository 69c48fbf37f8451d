// The windows' module, libgalaxy_windows.so: the lab and the disk in motion with the plotting library, for
// the program to load when one of them is first opened. Its one export is the table of WindowsEntry.h.

#include "windows/WindowsEntry.h"

extern "C" __attribute__((visibility("default"))) const WindowsFunctions* galaxyWindows() {
    return &linkedWindows();
}
