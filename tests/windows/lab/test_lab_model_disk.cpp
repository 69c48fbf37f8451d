// A user's curve without mass components in the galaxy lab, with the main window's model disk as its
// visible matter: the choice where it applies, the disk in the plot, the fit that finds the halo, the
// comparison table and the map with it, and the halo alone as before once switched back.
#include "analysis/ExponentialDisk.h"
#include "analysis/GalaxyFit.h"
#include "analysis/ModelDisk.h"
#include "analysis/RotationCurveFile.h"
#include "support/QtTestRegistry.h"
#include "ui/CanvasView.h"
#include "ui/ComparisonColumn.h"
#include "ui/Translations.h"
#include "ui/Unit1.h"
#include "windows/CompanionWindows.h"
#include "windows/lab/ComparisonPage.h"
#include "windows/lab/CurvePage.h"
#include "windows/lab/LabWindow.h"
#include "windows/lab/LandscapePage.h"
#include "windows/lab/ModelPanel.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTableWidget>
#include <QtTest>

#include <cmath>
#include <cstdio>

namespace {

// The disk the lab is told of: the main window's sliders at ScrollBar5 = 300 (a_D = 4.62 kpc) and
// ScrollBar6 = 50 (0.5 kg/m^2).
constexpr int LabScrollBar5 = 300, LabScrollBar6 = 50;
constexpr double HaloDensity = 0.03, HaloCore = 4.0; // the pseudo-isothermal halo beside it

// The user's file: radius, speed, error, the speeds those of the model disk plus the halo.
ObservedCurve modelDiskAndHaloFile() {
    const ModelDisk disk(diskScaleLengthKpc(LabScrollBar5), diskSurfaceDensity(LabScrollBar6));
    std::string text = "# r_kpc v_kms err_kms\n";
    for (int k = 0; k < 30; ++k) {
        const double r = 0.5 + 1.0 * k;
        const double v2 =
            disk.speedSquared(r) + isothermalProfile().speedSquared(r, {{HaloDensity, HaloCore}});
        char line[96];
        std::snprintf(line, sizeof line, "%.12g %.12g 4\n", r, std::sqrt(v2));
        text.append(line);
    }
    return readRotationCurve(text, "eigene_kurve.txt");
}

double valueOfKey(const std::vector<FittedParameter>& list, std::string_view key) {
    for (const FittedParameter& p : list)
        if (p.Key == key)
            return p.Value;
    return std::nan("");
}

// The plot's CSV column of the disk's speed, one value per point.
std::vector<double> plottedDisk(const CurvePage& page) {
    std::vector<double> disk;
    const QStringList lines = page.plot()->csv().split('\n', Qt::SkipEmptyParts);
    const int column = int(lines.front().split(',').indexOf("v_disk_kms"));
    for (qsizetype k = 1; k < lines.size(); ++k)
        disk.push_back(lines[k].split(',').at(column).toDouble());
    return disk;
}

} // namespace

class LabModelDiskTest : public QObject {
    Q_OBJECT
private slots:
    void theChoiceIsOfferedOnlyWithoutMassComponents();
    void theModelDiskIsDrawnAndFindsTheHalo();
    void theComparisonAndTheMapTakeTheModelDisk();
    void theMainWindowHandsOverItsDiskSliders();
};

void LabModelDiskTest::theChoiceIsOfferedOnlyWithoutMassComponents() {
    LabWindow lab;
    lab.setOwnCurves({modelDiskAndHaloFile()});
    ModelPanel* panel = lab.curvePage()->panel();
    auto* choice = panel->findChild<QComboBox*>("LabVisibleMatter");
    QVERIFY(choice);
    QCOMPARE(choice->accessibleName(), QString("Sichtbare Materie"));
    QVERIFY(lab.chooseGalaxy("NGC3198"));
    QVERIFY(!panel->modelDiskOffered());
    QVERIFY(!choice->isVisibleTo(panel));
    panel->chooseModelDisk(true); // a SPARC galaxy keeps its own disk whatever the box says
    QVERIFY(!panel->request().WithModelDisk);

    panel->chooseModelDisk(false);
    QVERIFY(lab.chooseGalaxy("eigene_kurve.txt"));
    QVERIFY(panel->modelDiskOffered());
    QVERIFY(choice->isVisibleTo(panel));
    QCOMPARE(choice->currentText(), QString("nur Halo"));
    QCOMPARE(choice->itemText(1), QString("Modellscheibe"));
    QVERIFY(!panel->findChild<QSlider*>("LabSlider_disk_scale_kpc"));

    // In English the choice and its name follow the language.
    Translations translations;
    translations.apply(Language::English);
    QCoreApplication::processEvents();
    QCOMPARE(choice->itemText(0), QString("halo alone"));
    QCOMPARE(choice->itemText(1), QString("Model disk"));
    QCOMPARE(choice->accessibleName(), QString("Visible matter"));
    translations.apply(Language::German);
    QCoreApplication::processEvents();
    QCOMPARE(choice->itemText(1), QString("Modellscheibe"));
}

void LabModelDiskTest::theModelDiskIsDrawnAndFindsTheHalo() {
    LabWindow lab;
    lab.setModelDisk(LabScrollBar5, LabScrollBar6);
    const ObservedCurve file = modelDiskAndHaloFile();
    lab.setOwnCurves({file});
    QVERIFY(lab.chooseGalaxy("eigene_kurve.txt"));
    ModelPanel* panel = lab.curvePage()->panel();
    panel->chooseModel("iso");

    // Halo alone, as the lab fits such a curve today.
    QVERIFY(panel->fit());
    const GalaxyFitResult alone = *panel->lastFit();
    for (double v : plottedDisk(*lab.curvePage()))
        QCOMPARE(v, 0.0);

    // The model disk: held at the sliders' values, drawn as the disk, and the fit finds the halo.
    panel->chooseModelDisk(true);
    QVERIFY(!panel->lastFit()); // the old fit was of another model
    auto* scale = panel->findChild<QSlider*>("LabSlider_disk_scale_kpc");
    auto* density = panel->findChild<QSlider*>("LabSlider_disk_sigma_kgm2");
    QVERIFY(scale && density);
    QCOMPARE(scale->accessibleName(), QString("Wert von a_D"));
    QCOMPARE(density->accessibleName(), QString("Wert von Σ₀"));
    QVERIFY(!panel->findChild<QCheckBox*>("LabFree_disk_sigma_kgm2")->isChecked());
    QCOMPARE(valueOfKey(panel->parameters(), ModelDiskKeys::ScaleLength), diskScaleLengthKpc(LabScrollBar5));
    QCOMPARE(valueOfKey(panel->parameters(), ModelDiskKeys::Density), diskSurfaceDensity(LabScrollBar6));
    const ModelDisk disk(diskScaleLengthKpc(LabScrollBar5), diskSurfaceDensity(LabScrollBar6));
    const std::vector<double> drawn = plottedDisk(*lab.curvePage());
    QCOMPARE(drawn.size(), file.Points.size());
    for (std::size_t k = 0; k < drawn.size(); ++k)
        QVERIFY2(std::fabs(drawn[k] - std::sqrt(disk.speedSquared(file.Points[k].RadiusKpc))) < 1e-5,
                 qPrintable(QString::number(k)));
    QCOMPARE(lab.curvePage()->plot()->graph(CurvePlot::Disk)->name(), QString("Modellscheibe"));
    QVERIFY(lab.curvePage()->plot()->graph(CurvePlot::Disk)->dataCount() == int(file.Points.size()));

    QVERIFY(panel->fit());
    const GalaxyFitResult& withDisk = *panel->lastFit();
    QVERIFY2(withDisk.ChiSquaredData < 1e-6, qPrintable(QString::number(withDisk.ChiSquaredData)));
    QVERIFY(std::fabs(valueOfKey(withDisk.Parameters, "rho0_msun_pc3") / HaloDensity - 1) < 1e-4);
    QVERIFY(std::fabs(valueOfKey(withDisk.Parameters, "rc_kpc") / HaloCore - 1) < 1e-4);
    QVERIFY(panel->findChild<QLabel*>("LabFitReport")->text().contains("Modellscheibe"));
    // The plotted total is the fit's model, the data themselves.
    const QStringList lines = lab.curvePage()->plot()->csv().split('\n', Qt::SkipEmptyParts);
    QVERIFY(std::fabs(lines.at(4).split(',').at(8).toDouble() - file.Points[3].Speed) < 1e-4);

    // Freed, the disk's density is found too, and the sliders move to it.
    panel->setFree(std::string(ModelDiskKeys::Density), true);
    QVERIFY(panel->fit());
    QVERIFY(std::fabs(valueOfKey(panel->lastFit()->Parameters, ModelDiskKeys::Density) /
                          diskSurfaceDensity(LabScrollBar6) -
                      1) < 1e-3);

    // Back to the halo alone: today's fit, number for number.
    panel->chooseModelDisk(false);
    QVERIFY(!panel->findChild<QSlider*>("LabSlider_disk_scale_kpc"));
    QVERIFY(panel->fit());
    const GalaxyFitResult again = *panel->lastFit();
    QCOMPARE(again.ChiSquaredData, alone.ChiSquaredData);
    QCOMPARE(again.Parameters.size(), alone.Parameters.size());
    for (std::size_t k = 0; k < again.Parameters.size(); ++k)
        QCOMPARE(again.Parameters[k].Value, alone.Parameters[k].Value);
    const GalaxyFitResult direct = fitGalaxy(
        {&file, std::nullopt, &isothermalProfile(), {"rho0_msun_pc3", "rc_kpc"}, true, {}, std::nullopt});
    QCOMPARE(again.ChiSquaredData, direct.ChiSquaredData);
    QVERIFY(alone.ChiSquaredData > 1.0); // the halo alone cannot be the disk and the halo
    for (double v : plottedDisk(*lab.curvePage()))
        QCOMPARE(v, 0.0);
    QCOMPARE(lab.curvePage()->plot()->graph(CurvePlot::Disk)->name(), QString("Sternscheibe"));

    // A switch of the visible matter keeps the halo as the user left it: held where held, at its value.
    panel->setFree("rc_kpc", false);
    const double core = valueOfKey(panel->parameters(), "rc_kpc");
    panel->chooseModelDisk(true);
    QVERIFY(!panel->findChild<QCheckBox*>("LabFree_rc_kpc")->isChecked());
    QVERIFY(panel->findChild<QCheckBox*>("LabFree_rho0_msun_pc3")->isChecked());
    QCOMPARE(valueOfKey(panel->parameters(), "rc_kpc"), core);
}

void LabModelDiskTest::theComparisonAndTheMapTakeTheModelDisk() {
    LabWindow lab;
    lab.setModelDisk(LabScrollBar5, LabScrollBar6);
    lab.setOwnCurves({modelDiskAndHaloFile()});
    QVERIFY(lab.chooseGalaxy("eigene_kurve.txt"));
    ModelPanel* panel = lab.curvePage()->panel();
    panel->chooseModel("iso");
    ComparisonPage* comparison = lab.comparisonPage();
    comparison->compare();
    const QString aloneChi = comparison->table()->item(0, 2)->text();

    panel->chooseModelDisk(true);
    QCOMPARE(comparison->table()->rowCount(), 0); // made again when next seen
    comparison->compare();
    QCOMPARE(comparison->table()->item(0, 0)->text(), QString("Pseudo-isotherm"));
    QCOMPARE(comparison->table()->item(0, 2)->text(), QString("0,0")); // the curve's own model
    QVERIFY(aloneChi != "0,0");
    QCOMPARE(comparison->table()->item(0, 1)->text(), QString("2")); // the disk held as on the panel
    QVERIFY(comparison->findChild<QLabel*>("LabComparisonNote")->text().contains("Modellscheibe"));

    // The map over the disk's density and the halo's core, with the disk freed on the panel.
    panel->setFree(std::string(ModelDiskKeys::Density), true);
    LandscapePage* map = lab.landscapePage();
    QVERIFY(map->choose(std::string(ModelDiskKeys::Density), "rc_kpc", false, 9));
    QSignalSpy done(map, &LandscapePage::finished);
    QVERIFY(map->start());
    QVERIFY(done.wait(30000));
    QVERIFY(map->map());
    QVERIFY(std::fabs(map->map()->BestX / diskSurfaceDensity(LabScrollBar6) - 1) < 1e-3);
    QVERIFY(std::fabs(map->map()->BestY / HaloCore - 1) < 1e-3);
    // The density spans decades: the grid is even in its logarithm.
    const std::vector<double>& x = map->map()->X;
    QVERIFY(std::fabs(x[1] / x[0] - x[2] / x[1]) < 1e-9);
    // Back to the halo alone: the map was of the model with the disk, and goes.
    panel->chooseModelDisk(false);
    QVERIFY(!map->map());
}

void LabModelDiskTest::theMainWindowHandsOverItsDiskSliders() {
    TForm1 form(std::uint64_t{77});
    form.setMessageSink([](TForm1::MessageKind kind, const QString& text) {
        if (kind == TForm1::MessageKind::Error)
            qWarning() << text;
    });
    form.Button9->click();
    form.Button4->click();
    QTest::mouseClick(form.PaintBox1, Qt::LeftButton, Qt::NoModifier, QPoint(360, 300));
    form.Button8->click();
    form.ScrollBar5->setValue(120);
    form.ScrollBar6->setValue(80);
    form.Comparison->OpenLab->click();
    QVERIFY(CompanionWindows::find(form));
    LabWindow* lab = CompanionWindows::find(form)->openedLab();
    QVERIFY(lab);
    lab->setOwnCurves({modelDiskAndHaloFile()});
    QVERIFY(lab->chooseGalaxy("eigene_kurve.txt"));
    ModelPanel* panel = lab->curvePage()->panel();
    panel->chooseModelDisk(true);
    QCOMPARE(valueOfKey(panel->parameters(), ModelDiskKeys::ScaleLength), diskScaleLengthKpc(120));
    QCOMPARE(valueOfKey(panel->parameters(), ModelDiskKeys::Density), diskSurfaceDensity(80));
    // Sliders moved and the lab opened again (the column hands over its own curves anew): the disk
    // follows; told of new sliders while the curve is shown, the lab redraws it at once.
    form.ScrollBar6->setValue(20);
    form.Comparison->OpenLab->click();
    lab->setOwnCurves({modelDiskAndHaloFile()});
    QVERIFY(lab->chooseGalaxy("eigene_kurve.txt"));
    QVERIFY(panel->usesModelDisk());
    QCOMPARE(valueOfKey(panel->parameters(), ModelDiskKeys::Density), diskSurfaceDensity(20));
    const double before = plottedDisk(*lab->curvePage())[5];
    lab->setModelDisk(200, 20);
    QCOMPARE(valueOfKey(panel->parameters(), ModelDiskKeys::ScaleLength), diskScaleLengthKpc(200));
    QVERIFY(plottedDisk(*lab->curvePage())[5] != before);
    // While the lab is open it follows the sliders themselves, without being opened again.
    form.ScrollBar5->setValue(250);
    QCOMPARE(valueOfKey(panel->parameters(), ModelDiskKeys::ScaleLength), diskScaleLengthKpc(250));
    form.ScrollBar6->setValue(60);
    QCOMPARE(valueOfKey(panel->parameters(), ModelDiskKeys::Density), diskSurfaceDensity(60));
    lab->close();
}

GALAXY_QTEST(LabModelDiskTest);
#include "test_lab_model_disk.moc"
