#include "windows/WindowsEntry.h"

#include "windows/disk_in_motion/EvolutionWindow.h"
#include "windows/lab/GalaxyBrowser.h"
#include "windows/lab/LabWindow.h"

namespace {

void openLab(QWidget* form, const LabOpening& opening) {
    auto* lab = form->findChild<LabWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!lab)
        lab = new LabWindow(form);
    lab->setModelMeasurements(opening.ModelMeasurements);
    if (opening.ModelDisk)
        lab->setModelDisk(opening.ModelDisk->ScrollBar5, opening.ModelDisk->ScrollBar6);
    lab->setOwnCurves(opening.OwnCurves);
    if (!(!opening.ShownGalaxy.isEmpty() && lab->chooseGalaxy(opening.ShownGalaxy)) &&
        !lab->browser()->current().Curve)
        lab->chooseGalaxy("NGC3198");
    lab->show();
    lab->raise();
    lab->activateWindow();
}

void openEvolution(QWidget* form, const EvolutionOpening& opening) {
    auto* motion = form->findChild<EvolutionWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!motion)
        motion = new EvolutionWindow(form);
    motion->setDisk(opening.Model, opening.Seed, opening.GalaxyNumber);
    motion->show();
    motion->raise();
    motion->activateWindow();
}

const WindowsFunctions LinkedTable{WindowsVersion, openLab, openEvolution};

} // namespace

const WindowsFunctions& linkedWindows() {
    return LinkedTable;
}
