// The galaxy lab as a user drives it: opened from the comparison column, a galaxy chosen, a model fitted,
// the plot exported; and the designed window as it was once the lab is closed again.
#include "analysis/GalaxyFit.h"
#include "analysis/SampleFit.h"
#include "analysis/SparcCatalogue.h"
#include "reference/SparcLookup.h"
#include "support/QtTestRegistry.h"
#include "support/WindowMessageCollector.h"
#include "ui/CanvasView.h"
#include "ui/ComparisonColumn.h"
#include "ui/Translations.h"
#include "ui/Unit1.h"
#include "windows/CompanionWindows.h"
#include "windows/lab/ComparisonPage.h"
#include "windows/lab/CurvePage.h"
#include "windows/lab/GalaxyBrowser.h"
#include "windows/lab/LabText.h"
#include "windows/lab/LabWindow.h"
#include "windows/lab/LandscapePage.h"
#include "windows/lab/ModelPanel.h"
#include "windows/lab/SamplePage.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Gives every caller a form in the same state: the same constructor argument, then the same clicks
// in the same order. The click on PaintBox1 uses fixed widget coordinates, so a change in the
// layout can make it land elsewhere. Of the form's messages only errors are passed on, as test
// warnings.
std::unique_ptr<TForm1> windowWithFitPanel() {
    auto form = std::make_unique<TForm1>(std::uint64_t{77});
    form->setMessageSink([](TForm1::MessageKind kind, const QString& text) {
        if (kind == TForm1::MessageKind::Error)
            qWarning() << text;
    });
    form->Button9->click();
    form->Button4->click();
    QTest::mouseClick(form->PaintBox1, Qt::LeftButton, Qt::NoModifier, QPoint(360, 300));
    form->Button8->click();
    return form;
}

// Looks the lab up without making one. Null covers two cases: the form has no companion windows
// yet, or it has them but the lab was not opened.
LabWindow* openedLab(const TForm1& form) {
    const CompanionWindows* companions = CompanionWindows::find(form);
    return companions ? companions->openedLab() : nullptr;
}

// Goes through the button in the comparison column and then looks the window up, so a click that
// opened nothing comes back as null. Callers check the pointer before using it, and do not delete
// it.
LabWindow* openLab(TForm1& form) {
    form.Comparison->OpenLab->click();
    return openedLab(form);
}

// Throws on a missing key, so that a renamed parameter ends the test instead of being compared as
// some default. The result refers into the list passed in: with a temporary list, read the value
// within the same expression.
const FittedParameter& parameterOf(const std::vector<FittedParameter>& list, const std::string& key) {
    for (const FittedParameter& p : list)
        if (p.Key == key)
            return p;
    throw std::runtime_error("no parameter " + key);
}

} // namespace

// Qt Test runs these slots in the order declared. They share no members and each builds its own
// window or page, so one can be run alone or moved.
class GalaxyLabTest : public QObject {
    Q_OBJECT
private slots:
    void opensFromTheColumnAndDrawsTheChosenGalaxy();
    void theBrowserSearchesFiltersAndSaysTheRowInWords();
    void aFitFromTheWindowGivesTheNumbersOfTheFit();
    void theMaximumDiskHoldsTheDiskAndFitsTheHalo();
    void exportsCarryTheCredit();
    void theProfiledMapRunsAsideAndCentresOnTheFit();
    void theComparisonTableGivesEachModelsBic();
    void theWholeSampleIsFittedAsideAndPlotted();
    void theDesignedWindowIsUnchangedAfterTheLab();
};

void GalaxyLabTest::opensFromTheColumnAndDrawsTheChosenGalaxy() {
    auto form = windowWithFitPanel();
    QVERIFY(!openedLab(*form)); // made only when asked for
    LabWindow* lab = openLab(*form);
    QVERIFY(lab);
    QVERIFY(lab->isVisible());
    QCOMPARE(lab->windowTitle(), QString("Galaxienlabor"));
    // The lab must be a top-level window of its own, not a widget laid out inside the form.
    QVERIFY(lab->isWindow());
    // Choosing a second galaxy in the same window also shows that points and axis are replaced,
    // not added to the first one's.
    for (const char* name : {"DDO154", "NGC2841"}) {
        QVERIFY(lab->chooseGalaxy(name));
        const SparcEntry* entry = findSparcGalaxy(name);
        QCOMPARE(lab->curvePage()->plot()->dataPointCount(), int(entry->Curve.Points.size()));
        // Two maxima, because the axis has two limits: it must reach the top of the error bars,
        // while the room for a model curve is counted from the bare speeds.
        double highest = 0, fastest = 0;
        for (const ObservedPoint& p : entry->Curve.Points) {
            highest = std::max(highest, p.Speed + p.Error);
            fastest = std::max(fastest, p.Speed);
        }
        // The axis holds the fastest point with its error bar (NGC 2841 beyond 300 km/s); a model curve
        // above the data widens it to three times their speed at most.
        QVERIFY(lab->curvePage()->plot()->yAxis->range().upper >= highest);
        // The factor 1.08 is the margin above the highest value held. With speeds 40, 50, 60 and
        // errors 5, 6, 4, highest is 64 and fastest 60, so the axis may end at 1.08 * 180 = 194.4
        // at most.
        QVERIFY(lab->curvePage()->plot()->yAxis->range().upper <= 1.08 * std::max(highest, 3 * fastest));
    }
    // Ctrl+L on the fit panel brings the same window back rather than a second one.
    lab->close();
    form->Comparison->OpenLab->click();
    QCOMPARE(openedLab(*form), lab);
    // The same pointer alone would not rule out a second lab beside the first. Hidden top-level
    // windows are in this list too, so one that was made but not shown would be counted.
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(
        std::count_if(windows.begin(), windows.end(), [](QWidget* w) { return qobject_cast<LabWindow*>(w); }),
        1);
    QVERIFY(lab->isVisible());
}

void GalaxyLabTest::theBrowserSearchesFiltersAndSaysTheRowInWords() {
    LabWindow lab;
    GalaxyBrowser* browser = lab.browser();
    // The unfiltered count, on which the later 176 rests: 175 SPARC galaxies and one own curve.
    QCOMPARE(browser->shownCount(), 175);
    // Lower case and a space on purpose: the search has to find NGC3198 regardless of both.
    browser->findChild<QLineEdit*>("LabSearch")->setText("ngc 3198");
    QCOMPARE(browser->shownCount(), 1);
    QVERIFY(browser->choose("NGC3198"));
    QCOMPARE(browser->findChild<QLabel*>("LabGalaxyWords")->text(),
             QString("NGC3198: Sc, 13,8 ± 1,4 Mpc (Cepheiden), i = 73° ± 3°, Qualität hoch"));
    // The search is emptied first, so that the next count depends on the type filter alone.
    browser->findChild<QLineEdit*>("LabSearch")->clear();
    auto* type = browser->findChild<QComboBox*>("LabTypeFilter");
    type->setCurrentIndex(type->findText("Im"));
    // The expected count is taken from the catalogue, each match adding 1, so it follows the data.
    // It ties the filter's entry "Im" to Hubble type 10.
    int irregulars = 0;
    for (const SparcEntry& e : sparcCatalogue())
        irregulars += e.Galaxy.HubbleType == 10;
    QCOMPARE(browser->shownCount(), irregulars);
    QVERIFY(!browser->choose("NGC3198")); // filtered out
    // Own curves appear after the SPARC galaxies and pass the type filter only when it is off.
    ObservedCurve own;
    own.Name = "meine_kurve.txt";
    own.Points = {{1.0, 50.0, 5.0}, {2.0, 70.0, 5.0}};
    own.HasErrors = true;
    browser->setOwnCurves({own});
    // The type filter is still on here, so the added curve must leave the count as it was.
    QCOMPARE(browser->shownCount(), irregulars);
    type->setCurrentIndex(0);
    QCOMPARE(browser->shownCount(), 176);
    QVERIFY(browser->choose("meine_kurve.txt"));
    // An own curve has points but no catalogue row, so code that uses current() must test Row
    // before reading it.
    QCOMPARE(browser->current().Curve->Points.size(), std::size_t(2));
    QVERIFY(!browser->current().Row);

    // A switch of language rewrites the rows' words and numbers, not only the headers.
    QVERIFY(browser->choose("NGC3198"));
    const QAbstractItemModel* rows = browser->findChild<QTableView*>()->model();
    // Finds the row by name on each call, as a row number kept from before could be out of date
    // once the rows are rewritten. A missing galaxy gives an empty string, which fails the
    // comparisons with "13,8" and "13.8".
    const auto cellOfNgc3198 = [&](int column) {
        for (int row = 0; row < rows->rowCount(); ++row)
            if (rows->index(row, 0).data().toString() == "NGC3198")
                return rows->index(row, column).data().toString();
        return QString();
    };
    QCOMPARE(cellOfNgc3198(2), QString("13,8"));
    const QString germanQuality = cellOfNgc3198(5);
    {
        // German is set again before the block ends, because the checks below, and other tests in
        // this process, compare German text. The event loop gets a turn after each switch so that
        // queued change events reach the widgets before the cells are read.
        Translations translations;
        translations.apply(Language::English);
        QCoreApplication::processEvents();
        QCOMPARE(cellOfNgc3198(2), QString("13.8"));
        QVERIFY2(cellOfNgc3198(5) != germanQuality, qPrintable(cellOfNgc3198(5)));
        translations.apply(Language::German);
        QCoreApplication::processEvents();
    }
    QCOMPARE(cellOfNgc3198(2), QString("13,8"));
    QCOMPARE(cellOfNgc3198(5), germanQuality);
}

// Runs one fit by two routes, through the panel's button and by calling fitGalaxy directly, and
// requires the same numbers. A difference means the panel builds its request differently from the
// one written out here.
void GalaxyLabTest::aFitFromTheWindowGivesTheNumbersOfTheFit() {
    LabWindow lab;
    QVERIFY(lab.chooseGalaxy("NGC3198"));
    ModelPanel* panel = lab.curvePage()->panel();
    // The model comes first: the panel's parameters belong to the model, and a change of model
    // discards the last fit.
    panel->chooseModel("nfw");
    panel->setPriors(true);
    QVERIFY(panel->findChild<QPushButton*>("LabFit"));
    panel->findChild<QPushButton*>("LabFit")->click();
    QVERIFY(panel->lastFit());

    // The request holds a pointer to this entry's curve, so the entry must outlive the fit. Its
    // five free parameters must match what the panel frees by default, which is the FreeCount
    // checked below.
    const SparcEntry* entry = findSparcGalaxy("NGC3198");
    // What the published fits free, with priors: no bulge in NGC 3198, so its ratio is held.
    GalaxyFitRequest request{&entry->Curve, entry->Galaxy,
                             &nfwProfile(), {"ydisk", "distance_mpc", "inclination_deg", "v200_kms", "c200"},
                             true,          {},
                             std::nullopt};
    const GalaxyFitResult direct = fitGalaxy(request);
    const GalaxyFitResult& shown = *panel->lastFit();
    QCOMPARE(shown.FreeCount, 5);
    QCOMPARE(shown.PointCount, direct.PointCount);
    QVERIFY(std::fabs(shown.ChiSquaredData - direct.ChiSquaredData) <= 1e-6 * direct.ChiSquaredData);
    // The prior's part can be close to zero, where a purely relative tolerance would shrink to
    // nothing. The added 1 keeps a floor: a prior term of 0 allows 1e-6, one of 9 allows 1e-5.
    QVERIFY(std::fabs(shown.ChiSquaredPrior - direct.ChiSquaredPrior) <= 1e-6 * (1 + direct.ChiSquaredPrior));
    // The tolerance is relative to the direct fit's value, which works because these quantities
    // and their errors are positive. The key is the failure message, so the log names the
    // parameter.
    for (const char* key : {"ydisk", "v200_kms", "c200", "distance_mpc"}) {
        const FittedParameter& a = parameterOf(shown.Parameters, key);
        const FittedParameter& b = parameterOf(direct.Parameters, key);
        QVERIFY2(std::fabs(a.Value - b.Value) <= 1e-6 * b.Value, key);
        QVERIFY2(std::fabs(a.Error - b.Error) <= 1e-6 * b.Error, key);
    }
    // The sliders moved to the fit, and the report says the numbers and how the errors are meant.
    QVERIFY(std::fabs(parameterOf(panel->parameters(), "v200_kms").Value -
                      parameterOf(direct.Parameters, "v200_kms").Value) < 1e-9);
    // Expected numbers go through the same LabText formatting as the report, so decimal comma and
    // rounding agree.
    const QString report = panel->findChild<QLabel*>("LabFitReport")->text();
    QVERIFY(report.contains(LabText::decimal(direct.ChiSquaredData, 2)));
    QVERIFY(report.contains(LabText::decimal(direct.ReducedChiSquared(), 2)));
    QVERIFY(report.contains("nicht mit χ²/Freiheitsgrad skaliert"));
    // The published fit of the same galaxy and halo stands beside it, credited, with the lab's own value.
    QVERIFY(report.contains("Li et al. 2020, ApJS 247, 31"));
    // The published value is fixed text, while the lab's own value in the brackets is computed
    // from the direct fit and rounded to one decimal.
    QVERIFY2(report.contains("V₂₀₀ [km/s] = 110,4 ± 2,7 (hier " +
                             LabText::decimal(parameterOf(direct.Parameters, "v200_kms").Value, 1)),
             qPrintable(report));
    QVERIFY(report.contains("C₂₀₀ = 10,43 ± 1,23"));
    // The plot's model is the fit's model.
    QVERIFY(lab.curvePage()->plot()->csv().contains(QString::number(direct.ModelSpeed.front(), 'g', 8)));
    // A model without a published table shows none.
    panel->chooseModel("burkert");
    // The new fit is needed for the next check to mean anything: changing the model empties the
    // report, and an empty label would lack the citation anyway.
    panel->findChild<QPushButton*>("LabFit")->click();
    QVERIFY(!panel->findChild<QLabel*>("LabFitReport")->text().contains("Li et al."));
}

void GalaxyLabTest::theMaximumDiskHoldsTheDiskAndFitsTheHalo() {
    LabWindow lab;
    QVERIFY(lab.chooseGalaxy("NGC6503"));
    ModelPanel* panel = lab.curvePage()->panel();
    panel->chooseModel("iso");
    panel->findChild<QPushButton*>("LabMaximumDisk")->click();
    QVERIFY(panel->lastFit());
    // Refers into the panel's last fit, so no new fit or change of model may come between here and
    // the checks on it.
    const FittedParameter& disk = parameterOf(panel->lastFit()->Parameters, "ydisk");
    QVERIFY(!disk.Free);
    // A lower bound only, so the exact ratio can shift with the fit's details without breaking the
    // test.
    QVERIFY(disk.Value > 0.5);
    QVERIFY(parameterOf(panel->lastFit()->Parameters, "rc_kpc").Free);
    QVERIFY(panel->findChild<QLabel*>("LabFitReport")->text().contains("Maximale Scheibe"));
}

void GalaxyLabTest::exportsCarryTheCredit() {
    LabWindow lab;
    // A fixed size keeps the exported picture, and the band searched for text below, independent
    // of the default window size.
    lab.resize(1000, 700);
    QVERIFY(lab.chooseGalaxy("DDO154"));
    QTemporaryDir dir;
    const QString credit = QString::fromUtf8(SparcCredit.data(), qsizetype(SparcCredit.size()));
    // The file's extension alone tells exportTo which format to write; the three calls differ in
    // nothing else.
    QVERIFY(lab.curvePage()->exportTo(dir.filePath("curve.png")));
    QImage picture(dir.filePath("curve.png"));
    QVERIFY(!picture.isNull());
    QVERIFY(lab.curvePage()->exportTo(dir.filePath("curve.pdf")));
    // The PDF is not read back; its size only shows that more than an empty shell was written.
    QVERIFY(QFileInfo(dir.filePath("curve.pdf")).size() > 1000);
    QVERIFY(lab.curvePage()->exportTo(dir.filePath("curve.csv")));
    QFile csv(dir.filePath("curve.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(csv.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.at(0), "# " + credit);
    QVERIFY(lines.at(1).startsWith("r_kpc,"));
    // Credit, column header, then one line per observed point: 10 points would give 12 lines.
    // Empty parts were skipped above, so a final newline does not count.
    QCOMPARE(lines.size(), 2 + int(findSparcGalaxy("DDO154")->Curve.Points.size()));
    // The picture's last line is the credit: a row of the plot's bottom band holds dark text pixels.
    bool text = false;
    // Searches the lowest 12 pixel rows. Grey runs from 0 for black to 255 for white, and a single
    // pixel below 140 is enough.
    for (int y = picture.height() - 12; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            text = text || qGray(picture.pixel(x, y)) < 140;
    QVERIFY(text);
    QVERIFY(!QFileInfo(dir.filePath("none/curve.csv")).exists());
    // Created only now, so it counts the failed export's message and none from the exports before.
    // The failure must return false and tell the user exactly once.
    window_test::WindowMessageCollector messages;
    QVERIFY(!lab.curvePage()->exportTo(dir.filePath("none/curve.csv")));
    QCOMPARE(messages.texts.size(), 1);
}

void GalaxyLabTest::theDesignedWindowIsUnchangedAfterTheLab() {
    auto form = windowWithFitPanel();
    form->show();
    // grab() renders the form itself rather than copying the screen, so a lab window lying over it
    // cannot disturb the pixel-by-pixel comparison.
    const QImage before = form->grab().toImage();
    LabWindow* lab = openLab(*form);
    QVERIFY(lab);
    QVERIFY(lab->chooseGalaxy("NGC2403"));
    lab->curvePage()->panel()->fit();
    lab->close();
    QVERIFY(!lab->isVisible());
    QCOMPARE(form->grab().toImage(), before);
    form->Button7->click(); // the fit panel closes with the column, as before
    // Asks whether the column itself is hidden within the form, whatever the state of the form's
    // own window.
    QVERIFY(!form->Comparison->isVisibleTo(form.get()));
}

void GalaxyLabTest::theProfiledMapRunsAsideAndCentresOnTheFit() {
    LabWindow lab;
    QVERIFY(lab.chooseGalaxy("DDO154"));
    lab.curvePage()->panel()->chooseModel("iso");
    LandscapePage* page = lab.landscapePage();
    // Profiled means that the other free parameters are fitted anew at each grid point, instead of
    // being held as in a plain cut. The last argument sets how many values the grid has along an
    // axis.
    QVERIFY(page->choose("rho0_msun_pc3", "rc_kpc", true, 15));
    // Attached before the start, so that a map which ends very quickly is still counted.
    QSignalSpy done(page, &LandscapePage::finished);
    QVERIFY(page->start());
    QVERIFY(page->running() || done.count() == 1); // the event thread is free while it maps
    QVERIFY(done.wait(30000));
    QVERIFY(page->map());
    const ChiSquaredLandscape& map = *page->map();
    QVERIFY(map.Profiled);
    // The best fit lies inside the mapped ranges, and no grid point is below it.
    QVERIFY(map.BestX > map.X.front() && map.BestX < map.X.back());
    // Strictly inside on both axes: a best fit on the border would mean that the range cuts off
    // the minimum.
    QVERIFY(map.BestY > map.Y.front() && map.BestY < map.Y.back());
    // The differences are taken from the best fit's chi^2, so none should be negative; the small
    // allowance is for rounding.
    QVERIFY(*std::min_element(map.DeltaChiSquared.begin(), map.DeltaChiSquared.end()) > -1e-6);
    QVERIFY(page->findChild<QLabel*>("LabMapNote")->text().contains("profiliert"));
    // A stop ends a map without result.
    QVERIFY(page->choose("rho0_msun_pc3", "rc_kpc", true, 120));
    // Eight times the earlier count keeps the map busy long enough for cancel() to meet it while
    // running. After cancel() returns, running() must be false at once, without waiting for the
    // event loop.
    QVERIFY(page->start());
    page->cancel();
    QVERIFY(!page->running());
}

void GalaxyLabTest::theComparisonTableGivesEachModelsBic() {
    LabWindow lab;
    QVERIFY(lab.chooseGalaxy("NGC3198"));
    ComparisonPage* page = lab.comparisonPage();
    page->compare();
    QCOMPARE(page->table()->rowCount(), 7); // five halos, NFW with the simulations' priors, and MOND
    const SparcEntry* entry = findSparcGalaxy("NGC3198");
    GalaxyFitRequest request{&entry->Curve, entry->Galaxy,
                             &nfwProfile(), {"ydisk", "distance_mpc", "inclination_deg", "v200_kms", "c200"},
                             true,          {},
                             std::nullopt};
    const GalaxyFitResult nfw = fitGalaxy(request);
    // BIC is the total chi^2 plus the number of free parameters times ln N, here with 5 free. For
    // 40 points the added term is 5 * 3.689 = 18.4. The terms from the priors count towards chi^2
    // but not towards N.
    QCOMPARE(nfw.Bic(), nfw.ChiSquaredData + nfw.ChiSquaredPrior + 5 * std::log(double(nfw.PointCount)));
    QCOMPARE(page->table()->item(1, 0)->text(), QString("NFW"));
    QCOMPARE(page->table()->item(1, 4)->text(), LabText::decimal(nfw.Bic(), 1));
    QCOMPARE(page->table()->item(1, 1)->text(), QString("5"));
    // NFW held to the simulations: the same free parameters, two more terms in chi^2.
    request.CosmologicalPriors = true;
    // The same request with one flag changed, so any difference between the two fits comes from
    // the added priors.
    const GalaxyFitResult lcdm = fitGalaxy(request);
    QCOMPARE(page->table()->item(2, 0)->text(), QString("NFW mit ΛCDM-Vorgaben"));
    QCOMPARE(page->table()->item(2, 1)->text(), QString("5"));
    QCOMPARE(page->table()->item(2, 4)->text(), LabText::decimal(lcdm.Bic(), 1));
    // The added terms cannot be negative, so the best total cannot fall below the plain NFW one.
    // With equal parameter and point counts, the two BIC values differ by this chi^2 difference
    // alone.
    QVERIFY(lcdm.ChiSquaredData + lcdm.ChiSquaredPrior > nfw.ChiSquaredData + nfw.ChiSquaredPrior);
    const QString csv = page->csv();
    QVERIFY(csv.split('\n').at(2).startsWith("nfw,5,")); // the header, iso, then nfw
    QVERIFY(csv.split('\n').at(3).startsWith("nfw-lcdm,5,"));
}

void GalaxyLabTest::theWholeSampleIsFittedAsideAndPlotted() {
    SamplePage page;
    QSignalSpy done(&page, &SamplePage::finished);
    QVERIFY(page.start("iso", false));
    // The refused start must leave the first run alone; the rows and the rc_kpc plots below still
    // belong to "iso".
    QVERIFY(!page.start("nfw", false)); // one run at a time
    QVERIFY(done.wait(60000));
    // One row per catalogue galaxy, with the first in the catalogue's place, so a galaxy may not
    // simply be left out.
    QCOMPARE(page.rows().size(), sparcCatalogue().size());
    QCOMPARE(QString::fromStdString(page.rows().front().Galaxy),
             QString::fromStdString(sparcCatalogue().front().Galaxy.Name));
    QVERIFY(page.plotQuantities("luminosity", "rc_kpc"));
    // QCustomPlot gives null for a graph that does not exist, hence the check before its points
    // are counted. The plot owns the graph, and the histogram drawn next removes it, so the
    // pointer must not be used after that.
    QCPGraph* points = page.plot()->graph(0);
    QVERIFY(points);
    // A bound below the catalogue's 175 leaves room for galaxies that give no point in this plot.
    QVERIFY(points->dataCount() > 150);
    QVERIFY(page.plotQuantities("rc_kpc", "")); // a histogram of the core radii
    // An empty second key asks for a histogram, which is not drawn as a graph; zero also proves
    // that the earlier scatter plot was cleared.
    QCOMPARE(page.plot()->graphCount(), 0);
    QVERIFY(!page.plotQuantities("v200_kms", "")); // not a parameter of this model
    QTemporaryDir dir;
    QVERIFY(page.exportTo(dir.filePath("iso.csv")));
    QFile csv(dir.filePath("iso.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(csv.readAll()).split('\n', Qt::SkipEmptyParts);
    QVERIFY(lines.at(0).startsWith("# Data: SPARC"));
    QVERIFY(lines.at(1).startsWith("galaxy,model,"));
    // Credit, header and one line per galaxy: 2 + 175 = 177.
    QCOMPARE(lines.size(), 2 + int(sparcCatalogue().size()));
}

// The class with Q_OBJECT is defined in this .cpp, so its moc output is included below, after the
// definition it needs.
GALAXY_QTEST(GalaxyLabTest);
#include "test_galaxy_lab.moc"
