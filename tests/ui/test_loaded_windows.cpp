// The program opens the lab and the disk in motion from its module libgalaxy_windows.so: loaded, the module's
// functions make the same windows the linked lab makes, once per form, as top-level windows that go with it.
#include "evolution/ModelDisks.h"
#include "model/ModelState.h"
#include "support/QtTestRegistry.h"
#include "ui/LoadedWindows.h"
#include "windows/WindowsEntry.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace {

// The module's classes are its own copies: they are found by class name, not by type.
QList<QWidget*> windowsOfClass(const char* className) {
    QList<QWidget*> found;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qstrcmp(window->metaObject()->className(), className) == 0)
            found << window;
    return found;
}

} // namespace

class LoadedWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void theModuleOpensEachWindowOnceForTheForm();
};

void LoadedWindowsTest::theModuleOpensEachWindowOnceForTheForm() {
    QVERIFY(!loadedWindowsIfLoaded()); // nothing opened yet: a raising key finds no module to ask
    const WindowsFunctions& loaded = loadedWindows();
    QVERIFY(&loaded != &linkedWindows());
    QCOMPARE(loadedWindowsIfLoaded(), &loaded);
    QCOMPARE(loaded.Version, WindowsVersion);

    auto form = std::make_unique<QWidget>();
    QVERIFY(!loaded.RaiseWindow(form.get(), OpenedWindow::Lab));
    LabOpening lab;
    lab.ShownGalaxy = "NGC2403";
    loaded.OpenLab(form.get(), lab);
    QCOMPARE(windowsOfClass("LabWindow").size(), 1);
    QPointer<QWidget> labWindow = windowsOfClass("LabWindow").front();
    QVERIFY(labWindow->isVisible());
    QVERIFY(!labWindow->parentWidget());
    loaded.OpenLab(form.get(), lab); // the second opening shows the same window
    QCOMPARE(windowsOfClass("LabWindow").size(), 1);
    QVERIFY(loaded.RaiseWindow(form.get(), OpenedWindow::Lab));

    ModelState model;
    evolution::buildModelDisk(model, evolution::ModelDisk::Start, 20240611);
    loaded.OpenEvolution(form.get(), {&model, 20240611, 0});
    QCOMPARE(windowsOfClass("EvolutionWindow").size(), 1);
    QPointer<QWidget> motion = windowsOfClass("EvolutionWindow").front();
    QVERIFY(motion->isVisible());

    form.reset(); // the windows go with their form
    QVERIFY(!labWindow);
    QVERIFY(!motion);
}

GALAXY_QTEST(LoadedWindowsTest);
#include "test_loaded_windows.moc"
