#include "windows/WindowsEntry.h"

// A program that links the lab (the tests) opens it directly.
const WindowsFunctions& windowsTable() {
    return linkedWindows();
}

const WindowsFunctions* openedWindowsTable() {
    return &linkedWindows();
}
