#pragma once

// How the main window opens the galaxy lab and the disk in motion. Both windows are built with the plotting
// library (QCustomPlot, with Qt's print support), which costs the program's start a few milliseconds to
// load: the program opens them through its module libgalaxy_windows.so, loaded when one is first opened
// (ui/LoadedWindows.h), while tests and benchmarks link the lab in and reach the same functions
// directly.

#include "analysis/ObservedCurve.h"
#include "analysis/RadialAcceleration.h"

#include <QString>
#include <Qt>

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

enum class OpenedWindow { Lab, Evolution };

// The keys that bring one window in front of the other, taken by nothing else in either: in the main
// window Ctrl+Shift+L raises the lab and Ctrl+Shift+B the disk in motion ("Bewegung"); in those two,
// Ctrl+Shift+H raises the main window ("Hauptfenster").
inline constexpr QKeyCombination RaiseLabKey = Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_L;
inline constexpr QKeyCombination RaiseEvolutionKey = Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_B;
inline constexpr QKeyCombination RaiseMainWindowKey = Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_H;

// Version 2: a window can be raised by the other's key, and the disk in motion takes its halo from the
// model, no longer a copy at opening. Version 3: the lab follows the fit panel's disk sliders while open.
inline constexpr int WindowsVersion = 3;

struct WindowsFunctions {
    int Version;
    // Each makes its window on first use, hands it what it needs, shows it and brings it to the front.
    // The windows are ordinary top-level windows that the form can be raised above; they belong to the
    // form all the same: each is made once per form, closes when the form closes and goes with it.
    void (*OpenLab)(QWidget* form, const LabOpening& opening);
    void (*OpenEvolution)(QWidget* form, const EvolutionOpening& opening);
    // Brings the form's window of that kind to the front if it has been opened; false if not.
    bool (*RaiseWindow)(QWidget* form, OpenedWindow which);
    // The fit panel's disk sliders moved: the form's lab, if opened, takes them as its model disk now,
    // not only at its next opening.
    void (*FollowModelDisk)(QWidget* form, const LabOpening::DiskSliders& sliders);
};

// The lab's own table, as linked into a program (and handed out by the module).
const WindowsFunctions& linkedWindows();

// The table the main window opens the windows with, defined once per program: the linked table where the
// lab is linked in (LinkedWindows.cpp), the module's in the program (ui/ProgramWindows.cpp).
const WindowsFunctions& windowsTable();
// The same table if a window can have been opened through it, else nullptr: in the program, the module
// once it is loaded. A key that only raises a window thus never loads the module.
const WindowsFunctions* openedWindowsTable();
