#include "lab/LabWindowsEntry.h"

// A program that links the lab (the tests) opens it directly.
const LabWindowsFunctions& labWindows() {
    return linkedLabWindows();
}
