#pragma once

#include "lab/LabWindowsEntry.h"

// The lab's table from the module libgalaxy_lab.so, opened on first call; throws ModuleError
// (platform/LoadedModule.h) if it cannot be opened or is of another version.
const LabWindowsFunctions& loadedLabWindows();
