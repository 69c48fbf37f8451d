/*
 * Opens, raises and updates the companion windows of a form behind a table of plain function
 * pointers. Opening goes through CompanionWindows::of, which yields a window to fill; raising and
 * following the sliders go through find, whose result may be null, and then do nothing.
 */
#include "windows/WindowsEntry.h"

#include "windows/CompanionWindows.h"
#include "windows/disk_in_motion/EvolutionWindow.h"
#include "windows/lab/GalaxyBrowser.h"
#include "windows/lab/LabWindow.h"

namespace {

void openLab(QWidget* form, const LabOpening& opening) {
    LabWindow& lab = CompanionWindows::of(*form).lab();
    lab.setModelMeasurements(opening.ModelMeasurements);
    if (opening.ModelDisk)
        lab.setModelDisk(opening.ModelDisk->ScrollBar5, opening.ModelDisk->ScrollBar6);
    lab.setOwnCurves(opening.OwnCurves);
    // A shown galaxy is tried first. Only if there is none, or chooseGalaxy returns false for it,
    // and the browser has no current curve either, does NGC3198 fill in, so an earlier choice
    // survives.
    if (!(!opening.ShownGalaxy.isEmpty() && lab.chooseGalaxy(opening.ShownGalaxy)) &&
        !lab.browser()->current().Curve)
        lab.chooseGalaxy("NGC3198");
    bringToFront(lab);
}

void openEvolution(QWidget* form, const EvolutionOpening& opening) {
    EvolutionWindow& motion = CompanionWindows::of(*form).evolution();
    motion.setDisk(opening.Model, opening.Seed, opening.GalaxyNumber);
    bringToFront(motion);
}

bool raiseWindow(QWidget* form, OpenedWindow which) {
    const CompanionWindows* companions = CompanionWindows::find(*form);
    QWidget* window = nullptr;
    if (companions)
        window = which == OpenedWindow::Lab ? static_cast<QWidget*>(companions->openedLab())
                                            : static_cast<QWidget*>(companions->openedEvolution());
    // A window the user closed stays closed: raising it would show it with what it held then.
    if (!window || !window->isVisible())
        return false;
    bringToFront(*window);
    return true;
}

void followModelDisk(QWidget* form, const LabOpening::DiskSliders& sliders) {
    const CompanionWindows* companions = CompanionWindows::find(*form);
    if (LabWindow* lab = companions ? companions->openedLab() : nullptr)
        lab->setModelDisk(sliders.ScrollBar5, sliders.ScrollBar6);
}

// The initialisers follow the member order of WindowsFunctions, so a new function needs the same
// place in both.
const WindowsFunctions LinkedTable{WindowsVersion, openLab, openEvolution, raiseWindow, followModelDisk};

} // namespace

const WindowsFunctions& linkedWindows() {
    return LinkedTable;
}
