// The lab's module, libgalaxy_lab.so: the lab and the disk in motion with the plotting library, for the
// program to load when one of them is first opened. Its one export is the table of LabWindowsEntry.h.

#include "lab/LabWindowsEntry.h"

extern "C" __attribute__((visibility("default"))) const LabWindowsFunctions* galaxyLabWindows() {
    return &linkedLabWindows();
}
