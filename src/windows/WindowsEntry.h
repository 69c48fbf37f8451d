#pragma once

// How the main window opens the galaxy lab and the disk in motion. Both windows are built with the plotting
// library (QCustomPlot, with Qt's print support), which costs the program's start a few milliseconds to
// load: the program opens them through its module libgalaxy_windows.so, loaded when one is first opened
// (ui/LoadedWindows.h), while tests and benchmarks link the lab in and reach the same functions
// directly.

#include "analysis/ObservedCurve.h"
#include "analysis/RadialAcceleration.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class QWidget;
struct ModelState;

struct LabOpening {
    std::vector<AccelerationPoint> ModelMeasurements; // the probe's, for the relation diagram
    struct DiskSliders {
        int ScrollBar5 = 0; // the fit panel's scale length and density sliders
        int ScrollBar6 = 0;
    };
    std::optional<DiskSliders> ModelDisk;
    std::vector<ObservedCurve> OwnCurves; // curves the user read in
    QString ShownGalaxy;                  // the main window's galaxy; empty if none
};

// The window reads the model again at every reset: its stars, and the halo sliders where the main window
// keeps them (ModelState::Halo), so a halo moved while the window is open comes in at its next reset.
struct EvolutionOpening {
    const ModelState* Model = nullptr; // must outlive the window
    std::uint64_t Seed = 0;
    std::uint64_t GalaxyNumber = 0;
};

// Version 2: the disk in motion takes its halo from the model, no longer a copy at opening.
inline constexpr int WindowsVersion = 2;

struct WindowsFunctions {
    int Version;
    // Each makes its window on first use as a child window of form, hands it what it needs, shows it
    // and brings it to the front.
    void (*OpenLab)(QWidget* form, const LabOpening& opening);
    void (*OpenEvolution)(QWidget* form, const EvolutionOpening& opening);
};

// The lab's own table, as linked into a program (and handed out by the module).
const WindowsFunctions& linkedWindows();

// The table the main window opens the windows with, defined once per program: the linked table where the
// lab is linked in (LinkedLabWindows.cpp), the module's in the program (ui/ProgramWindows.cpp).
const WindowsFunctions& windowsTable();
