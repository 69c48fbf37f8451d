// The windows beside the designed one on a 1024x768 screen, less a desktop panel and the window frame: at
// 1024x720 every page of the galaxy lab (each model of its panel after a fit, the maps, the sample, the
// diagrams) and the disk in motion show every control whole, in German and in English. The check itself
// (support/WindowLayoutCheck.h) is shown to find each kind of fault on a small window made to have it.
#include "evolution/ModelDisks.h"
#include "support/QtTestRegistry.h"
#include "support/WindowLayoutCheck.h"
#include "ui/Translations.h"
#include "windows/disk_in_motion/EvolutionWindow.h"
#include "windows/lab/CurvePage.h"
#include "windows/lab/GalaxyBrowser.h"
#include "windows/lab/LabModels.h"
#include "windows/lab/LabWindow.h"
#include "windows/lab/LandscapePage.h"
#include "windows/lab/ModelPanel.h"
#include "windows/lab/RarPage.h"
#include "windows/lab/SamplePage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>
#include <qcustomplot.h>

#include <functional>
#include <memory>

namespace {

// What is left of a 1024x768 screen for a window beside a desktop panel, inside its frame.
constexpr QSize SmallScreen(1024, 720);
// Used both to build the disk and to tell the window which seed it came from, so the two agree.
constexpr std::uint64_t SmallScreenSeed = 20240611;

// Lays the window out at the small screen's size and says what is wrong, the state named first; with
// GALAXY_TEST_SCREENS set, each state is saved there as a picture to look at.
QStringList problemsAtSmallScreen(QWidget& window, const QString& state) {
    // Setting the size only asks the layouts for new work, which arrives as posted events.
    // Handling those can post further ones, hence the second round of event processing before
    // anything is measured.
    window.resize(SmallScreen);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QStringList faults;
    // A window does not shrink below its minimum size, so a page that needs too much room shows
    // here first: one that needs 760 pixels in height stays 1024x760, and the message names that
    // size and the minimum behind it.
    if (window.size() != SmallScreen)
        faults << QString("the window cannot be made %1x%2: it keeps %3x%4 (its minimum %5x%6)")
                      .arg(SmallScreen.width())
                      .arg(SmallScreen.height())
                      .arg(window.width())
                      .arg(window.height())
                      .arg(window.minimumSizeHint().width())
                      .arg(window.minimumSizeHint().height());
    faults << layout_check::windowProblems(window);
    const QString screens = qEnvironmentVariable("GALAXY_TEST_SCREENS");
    if (!screens.isEmpty()) {
        QDir().mkpath(screens);
        QString file = state;
        // Every run of other characters becomes one underscore, so a state "de a/b" is saved as
        // de_a_b.png. States that differ only in such characters would overwrite each other's
        // picture.
        file.replace(QRegularExpression("[^A-Za-z0-9_-]+"), "_");
        window.grab().save(QDir(screens).filePath(file + ".png"));
    }
    for (QString& fault : faults)
        fault = state + ": " + fault;
    return faults;
}

// A macro and not a function, because QVERIFY2 returns from the function it stands in and reports
// that line. Inside a lambda it leaves only the lambda, so the code that called the lambda has to
// ask for the failure itself. The loop around the body makes it one statement that takes a
// semicolon.
#define VERIFY_FITS(window, state)                                                                           \
    do {                                                                                                     \
        const QStringList faults = problemsAtSmallScreen(window, state);                                     \
        QVERIFY2(faults.isEmpty(), qPrintable("\n" + faults.join('\n')));                                    \
    } while (false)

// Built on the first call and kept until the program ends, so the address given to a window stays
// good for as long as the window lives.
const ModelState& diskAtStart() {
    static const std::unique_ptr<ModelState> state = [] {
        auto s = std::make_unique<ModelState>();
        evolution::buildModelDisk(*s, evolution::ModelDisk::Start, SmallScreenSeed);
        return s;
    }();
    return *state;
}

// A curve of the user's own without mass components: the panel offers the model disk as visible matter,
// the tallest panel there is.
ObservedCurve ownCurve() {
    // The name is also the key by which everyPageOfTheLabFits chooses this curve, so both places
    // must change together. The 20 points run from 0.75 to 15 in steps of 0.75, and their second
    // value climbs from 160 * 1 / 4 = 40 to 160 * 20 / 23, about 139, a curve that rises and then
    // flattens.
    ObservedCurve own;
    own.Name = "eigene_kurve_mit_langem_namen.txt";
    own.DistanceMpc = 9.5;
    own.HasErrors = true;
    for (int k = 1; k <= 20; ++k)
        own.Points.push_back({0.75 * k, 160.0 * k / (k + 3.0), 6.0});
    return own;
}

// Both languages in turn, German last so the next test starts in the default.
void inEachLanguage(const std::function<void(const QString&)>& check) {
    Translations translations;
    for (const auto& [language, name] :
         {std::pair{Language::German, "de"}, std::pair{Language::English, "en"},
          std::pair{Language::German, ""}}) {
        translations.apply(language);
        QCoreApplication::processEvents();
        if (*name)
            check(name);
        // A failed check returns only from the callback, not from this loop. Without this test the
        // next language would run on after a failure.
        if (QTest::currentTestFailed())
            break;
    }
    // Reached after the break as well, so a failure in the English round still leaves the program
    // in German for the tests that follow.
    translations.apply(Language::German);
    QCoreApplication::processEvents();
}

} // namespace

// The fault test makes a fresh small window for each of its rows and the disk test makes its own
// window; the lab's test works on the one LabWindow built in initTestCase.
class WindowsOnASmallScreenTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void theCheckFindsEachKindOfFault_data();
    void theCheckFindsEachKindOfFault();
    void everyPageOfTheLabFits();
    void theDiskInMotionFits();

private:
    // Points into labOwner_, which alone owns the window; it is valid only while labOwner_ holds
    // it.
    LabWindow* lab_ = nullptr;
    std::unique_ptr<LabWindow> labOwner_;
};

// Qt Test runs this once before the test functions, so lab_ is set by the time one of them reads
// it.
void WindowsOnASmallScreenTest::initTestCase() {
    labOwner_ = std::make_unique<LabWindow>();
    lab_ = labOwner_.get();
}

// Each row pairs a function that puts one fault into an empty window with a piece of the message
// the check must give for it. The messages quote object names, texts and positions, so a change to
// a widget here usually needs the same change in its expected text.
void WindowsOnASmallScreenTest::theCheckFindsEachKindOfFault_data() {
    QTest::addColumn<std::function<void(QWidget&)>>("make");
    QTest::addColumn<QString>("expected");
    QTest::addRow("a button narrower than its text") << std::function<void(QWidget&)>([](QWidget& w) {
        auto* button = new QPushButton("Maximale Scheibe", &w);
        button->setObjectName("Narrow");
        button->setGeometry(10, 10, 40, 30);
    }) << "Narrow (QPushButton) «Maximale Scheibe» at 10,10 40x30";
    // The window is 320 wide when this runs, so the box starts at 300 and ends at 380, 60 pixels
    // past the edge.
    QTest::addRow("a box past its parent's edge") << std::function<void(QWidget&)>([](QWidget& w) {
        auto* box = new QCheckBox("frei", &w);
        box->setObjectName("Beyond");
        box->setGeometry(w.width() - 20, 10, 80, 30);
    }) << "Beyond (QCheckBox) «frei»";
    // The labels span 10 to 160 and 100 to 200 across, 10 to 40 and 20 to 50 down, so they share a
    // patch of 60x20 pixels.
    QTest::addRow("siblings on one another") << std::function<void(QWidget&)>([](QWidget& w) {
        auto* a = new QLabel("ν „Standard“", &w);
        a->setObjectName("Under");
        a->setGeometry(10, 10, 150, 30);
        auto* b = new QLabel("RMS", &w);
        b->setObjectName("Over");
        b->setGeometry(100, 20, 100, 30);
    }) << "overlaps Over (QLabel)";
    // Word wrap lets the text fit the width of 200, so what falls short is the height: four
    // repeats need far more lines than 40 pixels can show.
    QTest::addRow("a wrapped text cut at the bottom") << std::function<void(QWidget&)>([](QWidget& w) {
        auto* label = new QLabel(
            QString("χ²/Freiheitsgrad = 1,23 (24 Punkte, 3 frei), RMS = 4,5 km/s ").repeated(4), &w);
        label->setObjectName("Report");
        label->setWordWrap(true);
        label->setGeometry(10, 10, 200, 40);
    }) << "Report (QLabel)";
    // The minimum size keeps the panel 600 high although the area may resize it. The area shows
    // 200 of that, and with its bar switched off the rest cannot be scrolled to.
    QTest::addRow("a scrolled panel that cannot scroll") << std::function<void(QWidget&)>([](QWidget& w) {
        auto* area = new QScrollArea(&w);
        area->setGeometry(0, 0, 200, 200);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* panel = new QWidget;
        panel->setObjectName("Tall");
        panel->setMinimumSize(150, 600);
        area->setWidget(panel);
        area->setWidgetResizable(true);
    }) << "Tall (QWidget)";
    // Columns count from 0, so the expected "column 1" is the second one, with the distances. Its
    // 18 pixels are too few for "13,8" and for its heading.
    QTest::addRow("a table column narrower than its numbers")
        << std::function<void(QWidget&)>([](QWidget& w) {
               auto* table = new QTableWidget(3, 2, &w);
               table->setObjectName("Galaxies");
               table->setGeometry(0, 0, 300, 200);
               for (int r = 0; r < 3; ++r) {
                   table->setItem(r, 0, new QTableWidgetItem("NGC3198"));
                   table->setItem(r, 1, new QTableWidgetItem("13,8"));
               }
               table->setHorizontalHeaderLabels({"Galaxie", "D [Mpc]"});
               table->setColumnWidth(1, 18);
           })
        << "column 1 «D [Mpc]» is";
    // The label of a left axis is turned to run along the plot's height, so its length has to fit
    // into 90 pixels.
    QTest::addRow("an axis label longer than the plot is high")
        << std::function<void(QWidget&)>([](QWidget& w) {
               auto* plot = new QCustomPlot(&w);
               plot->setObjectName("Short");
               plot->setGeometry(0, 0, 300, 90);
               plot->yAxis->setLabel("Bar amplitude A2 of the disk in motion");
               plot->replot();
           })
        << "Short (QCustomPlot) left axis «Bar amplitude A2 of the disk in motion»: the label";
    // Asking for about 12 ticks on a plot 110 pixels high leaves each label some 9 pixels, less
    // than a line of text needs.
    QTest::addRow("tick labels on one another") << std::function<void(QWidget&)>([](QWidget& w) {
        auto* plot = new QCustomPlot(&w);
        plot->setObjectName("Crowded");
        plot->setGeometry(0, 0, 300, 110);
        plot->yAxis->setRange(0.0, 0.3);
        plot->yAxis->ticker()->setTickCount(12);
        plot->replot();
    }) << "Crowded (QCustomPlot) left axis «»: the tick labels";
    QTest::addRow("a legend over the curve") << std::function<void(QWidget&)>([](QWidget& w) {
        auto* plot = new QCustomPlot(&w);
        plot->setObjectName("Covered");
        plot->setGeometry(0, 0, 300, 200);
        QCPGraph* graph = plot->addGraph();
        graph->setName("Modell gesamt");
        graph->setData({0.0, 1.0}, {0.0, 1.0}); // the diagonal ends in the legend's corner, the top right
        plot->xAxis->setRange(0, 1);
        plot->yAxis->setRange(0, 1);
        // QCustomPlot keeps its legend hidden by default; without this nothing would lie over the
        // curve.
        plot->legend->setVisible(true);
        plot->replot();
    }) << "Covered (QCustomPlot): the legend at";
    // A bar is centred on its key, so with width 0.9 the one at 0.5 covers 0.05 to 0.95 and the
    // axis starting at 0.5 cuts its left half off. The heights stay below 8, which leaves the
    // horizontal range as the only cause.
    QTest::addRow("a bar half outside its axes") << std::function<void(QWidget&)>([](QWidget& w) {
        auto* plot = new QCustomPlot(&w);
        plot->setObjectName("Bins");
        plot->setGeometry(0, 0, 300, 200);
        auto* bars = new QCPBars(plot->xAxis, plot->yAxis);
        bars->setData({0.5, 1.5, 2.5}, {4.0, 2.0, 7.0});
        bars->setWidth(0.9);
        plot->xAxis->setRange(0.5, 2.5); // the bins' centres, not their edges
        plot->yAxis->setRange(0, 8);
        plot->replot();
    }) << "Bins (QCustomPlot): the bar at 0.5";
}

void WindowsOnASmallScreenTest::theCheckFindsEachKindOfFault() {
    QFETCH(std::function<void(QWidget&)>, make);
    QFETCH(QString, expected);
    QWidget window;
    // The size comes first because a row may place its widget by the window's width. The widgets
    // come before show(), since children added to a window already shown stay hidden until they
    // are shown themselves.
    window.resize(320, 240);
    make(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The rows replot before the window is on the screen; this draws the plots again at the size
    // they really have there.
    for (QCustomPlot* plot : window.findChildren<QCustomPlot*>())
        plot->replot();
    const QStringList faults = layout_check::windowProblems(window);
    // One matching message is enough. A row may cause further faults beside the expected one and
    // still passes.
    QVERIFY2(faults.join('\n').contains(expected), qPrintable("\n" + faults.join('\n')));
}

// Fills the lab first (own curve, fitted sample, map, diagram) and then walks through its states
// once for each language, so the pages are measured with their results in them and not empty.
void WindowsOnASmallScreenTest::everyPageOfTheLabFits() {
    LabWindow& lab = *lab_;
    lab.setOwnCurves({ownCurve()});
    lab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lab));
    auto* sample = lab.findChild<SamplePage*>();
    QVERIFY(sample);
    // The spy has to exist before start(), or an early signal would be missed. wait() counts only
    // signals that come while it runs and returns false when the two minutes are over.
    QSignalSpy sampled(sample, &SamplePage::finished);
    QVERIFY(sample->start("iso", false));
    QVERIFY(sampled.wait(120000));

    // NGC 2841 has every part: gas, disk and bulge, and a table row.
    QVERIFY(lab.chooseGalaxy("NGC2841"));
    // The axes of the map are set before start(), and a refusal by either call ends the test here
    // instead of in a long wait.
    QVERIFY(lab.landscapePage()->choose("rho0_msun_pc3", "rc_kpc", true, 10));
    QSignalSpy mapped(lab.landscapePage(), &LandscapePage::finished);
    QVERIFY(lab.landscapePage()->start());
    QVERIFY(mapped.wait(60000));
    lab.rarPage()->fitGDagger();

    QTabWidget* pages = lab.pages();
    ModelPanel* panel = lab.curvePage()->panel();
    auto* sampleX = sample->findChild<QComboBox*>("LabSampleX");
    auto* sampleY = sample->findChild<QComboBox*>("LabSampleY");
    auto* sampleLogX = sample->findChild<QCheckBox*>("LabSampleLogX");
    inEachLanguage([&](const QString& language) {
        // The round before ended on the sample page, so each language first goes back to the curve
        // page and its galaxy.
        pages->setCurrentIndex(0);
        QVERIFY(lab.chooseGalaxy("NGC2841"));
        // Each model is measured twice, after a free fit and after the maximum disk fit, because
        // the panel can show different text after each.
        for (const LabModel& model : labModels()) {
            panel->chooseModel(model.Key);
            panel->fit();
            VERIFY_FITS(lab, language + "_lab_curve_NGC2841_" + QString::fromStdString(model.Key));
            panel->fitMaximumDisk();
            VERIFY_FITS(lab,
                        language + "_lab_curve_NGC2841_" + QString::fromStdString(model.Key) + "_maxdisk");
        }
        // The own curve with the model disk as its visible matter: the panel's two extra rows and its box.
        QVERIFY(lab.chooseGalaxy("eigene_kurve_mit_langem_namen.txt"));
        panel->chooseModelDisk(true);
        for (const char* key : {"iso", "mond"}) {
            panel->chooseModel(key);
            panel->fit();
            VERIFY_FITS(lab, language + "_lab_curve_own_" + key);
        }
        // Page 0 has been measured above with each model; the remaining pages are measured with
        // this galaxy and one model.
        QVERIFY(lab.chooseGalaxy("NGC2841"));
        panel->chooseModel("iso");
        for (int page = 1; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            VERIFY_FITS(lab, language + "_lab_page" + QString::number(page));
        }
        // The sample's histograms, of every quantity, on a linear and a logarithmic axis: the bins at a
        // parameter's bound stand whole inside the axes.
        pages->setCurrentWidget(sample);
        // The first entry of this box gives the histogram and the second the points, as the names
        // of the two states below show.
        sampleY->setCurrentIndex(0);
        for (int x = 0; x < sampleX->count(); ++x)
            for (const bool log : {false, true}) {
                sampleX->setCurrentIndex(x);
                sampleLogX->setChecked(log);
                // Only the plot is checked here, as the two setters leave it; the layout around it
                // is measured once for each kind of diagram after the loops.
                const QStringList faults = layout_check::plotProblems(*sample->plot());
                QVERIFY2(faults.isEmpty(), qPrintable(QString("\n%1 %2 %3:\n")
                                                          .arg(language, sampleX->currentText())
                                                          .arg(log ? "log" : "linear") +
                                                      faults.join('\n')));
            }
        // The loops end on the last quantity with a logarithmic axis. Going back makes the two
        // states below, and the next language, start from the same settings.
        sampleLogX->setChecked(false);
        sampleX->setCurrentIndex(0);
        VERIFY_FITS(lab, language + "_lab_sample_histogram");
        sampleY->setCurrentIndex(1);
        VERIFY_FITS(lab, language + "_lab_sample_points");
    });
}

void WindowsOnASmallScreenTest::theDiskInMotionFits() {
    EvolutionWindow window;
    window.setDisk(&diskAtStart(), SmallScreenSeed, 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The disk moves first and is measured afterwards, so the rotation curve belongs to the later
    // time and the pages have something to show.
    window.advanceTo(1.5);
    window.measureRotationCurve();
    auto* tabs = window.findChild<QTabWidget*>();
    QVERIFY(tabs);
    inEachLanguage([&](const QString& language) {
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            VERIFY_FITS(window, language + "_disk_in_motion_page" + QString::number(page));
        }
    });
}

GALAXY_QTEST(WindowsOnASmallScreenTest);
#include "test_windows_on_a_small_screen.moc"
