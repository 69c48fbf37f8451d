// The program opens the lab and the disk in motion from its module libgalaxy_windows.so: loaded, the module's
// functions make the same windows the linked lab makes, as children of the form they are given.
#include "evolution/ModelDisks.h"
#include "model/ModelState.h"
#include "support/QtTestRegistry.h"
#include "ui/LoadedWindows.h"
#include "windows/WindowsEntry.h"

#include <QWidget>
#include <QtTest>

namespace {

// The module's classes are its own copies: they are found by class name, not by type.
QWidget* childWindowOfClass(const QWidget& form, const char* className) {
    for (QWidget* child : form.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (qstrcmp(child->metaObject()->className(), className) == 0)
            return child;
    return nullptr;
}

} // namespace

class LoadedWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void theModuleOpensEachWindowOnceAsAChildOfTheForm();
};

void LoadedWindowsTest::theModuleOpensEachWindowOnceAsAChildOfTheForm() {
    const WindowsFunctions& loaded = loadedWindows();
    QVERIFY(&loaded != &linkedWindows());
    QCOMPARE(loaded.Version, WindowsVersion);

    QWidget form;
    LabOpening lab;
    lab.ShownGalaxy = "NGC2403";
    loaded.OpenLab(&form, lab);
    QWidget* labWindow = childWindowOfClass(form, "LabWindow");
    QVERIFY(labWindow);
    QVERIFY(labWindow->isVisible());
    QVERIFY(labWindow->isWindow());
    loaded.OpenLab(&form, lab); // the second opening shows the same window
    QCOMPARE(form.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);

    ModelState model;
    evolution::buildModelDisk(model, evolution::ModelDisk::Start, 20240611);
    loaded.OpenEvolution(&form, {&model, 20240611, 0});
    QWidget* motion = childWindowOfClass(form, "EvolutionWindow");
    QVERIFY(motion);
    QVERIFY(motion->isVisible());
    QCOMPARE(form.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 2);
}

GALAXY_QTEST(LoadedWindowsTest);
#include "test_loaded_windows.moc"
