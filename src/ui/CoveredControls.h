#pragma once

class QWidget;

// The window's controls overlap on purpose: the info panel lies over everything, the fit panel over the
// disk view, the diagrams over the density group. Qt reports a control beneath a shown overlay as showing;
// a screen reader would read out what the eye cannot see.

// True if a shown sibling above the control, or above one of its ancestors, paints its whole area over it.
bool isCoveredByOverlay(const QWidget* widget);

// Lets the accessibility tree of every window of the class `windowClassName` leave out the controls an
// overlay covers; they return when the overlay is hidden. Installed once per process.
void hideCoveredControlsFromScreenReaders(const char* windowClassName);
