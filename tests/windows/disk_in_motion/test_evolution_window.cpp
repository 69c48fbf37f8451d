// The disk in motion as a teacher drives it: set a disk, start and pause, let it run, measure the rotation
// curve again, reset; the same seed gives the same motion in the window too; the halo comes from the main
// window's sliders at a reset; and its numbers are written as the interface's language writes them.
#include "evolution/HaloField.h"
#include "evolution/ModelDisks.h"
#include "support/QtTestRegistry.h"
#include "ui/ComparisonColumn.h"
#include "ui/ModelHaloControls.h"
#include "ui/Translations.h"
#include "ui/Unit1.h"
#include "windows/CompanionWindows.h"
#include "windows/WindowsEntry.h"
#include "windows/disk_in_motion/EvolutionTexts.h"
#include "windows/disk_in_motion/EvolutionWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTextBrowser>
#include <QtTest>
#include <qcustomplot.h>

#include <cstring>
#include <memory>

namespace {

constexpr std::uint64_t EvolutionSeed = 20240611;

// The start disk of the seed, built once; each test sets the halo sliders it needs.
ModelState& startDisk() {
    static const std::unique_ptr<ModelState> state = [] {
        auto s = std::make_unique<ModelState>();
        evolution::buildModelDisk(*s, evolution::ModelDisk::Start, EvolutionSeed);
        return s;
    }();
    return *state;
}

ModelState& startDiskWithHaloSliders(int densityPosition, int coreRadiusPosition) {
    ModelState& state = startDisk();
    state.Halo.DensityPosition = densityPosition;
    state.Halo.CoreRadiusPosition = coreRadiusPosition;
    return state;
}

// The pull of a halo at one radius (grid units): the same for the same parameters, bit for bit.
double haloPull(const evolution::HaloField& halo) {
    return halo.circularSpeedSquared(20.0);
}
double haloPull(const HaloParameters& parameters) {
    return haloPull(evolution::HaloField(parameters));
}

} // namespace

class EvolutionWindowTest : public QObject {
    Q_OBJECT
private slots:
    void runsPausesMeasuresAndResets();
    void theSameSeedMovesTheSameWay();
    void takesTheMainWindowsHaloAtAResetNeverInARun();
    void resetShowsWhatTheFirstOpeningShowed();
    void writesNumbersAsTheLanguageDoes_data();
    void writesNumbersAsTheLanguageDoes();
    void itsLabelsFollowTheLanguage();
};

void EvolutionWindowTest::runsPausesMeasuresAndResets() {
    EvolutionWindow window;
    window.setDisk(&startDiskWithHaloSliders(150, 30), EvolutionSeed, 0);
    window.show();
    QVERIFY(window.evolution());
    QCOMPARE(window.evolution()->stepCount(), std::int64_t{0});
    QVERIFY(!window.running());
    QVERIFY(window.timeLabel()->text().contains("t = 0 "));

    // Start runs the steps on the timer, in slices between the events; Pause stops them.
    window.startButton()->click();
    QVERIFY(window.running());
    QTRY_VERIFY_WITH_TIMEOUT(window.evolution()->stepCount() >= 3 * window.speedSlider()->value(), 20000);
    window.startButton()->click();
    QVERIFY(!window.running());
    const std::int64_t paused = window.evolution()->stepCount();
    QTest::qWait(100);
    QCOMPARE(window.evolution()->stepCount(), paused);

    // The curve measured now lies beside the one at the start, point for point.
    window.advanceTo(0.5);
    window.measureButton()->click();
    QCustomPlot* curves = window.curvePlot();
    QVERIFY(curves->graph(0)->dataCount() > 10);
    QCOMPARE(curves->graph(1)->dataCount(), curves->graph(0)->dataCount());

    // A new Toomre Q is a new disk, back at the start; so is switching the halo off.
    window.toomreSlider()->setValue(20);
    QCOMPARE(window.evolution()->stepCount(), std::int64_t{0});
    QCOMPARE(curves->graph(1)->dataCount(), 0);
    window.haloBox()->setChecked(false);
    QVERIFY(!window.evolution()->halo().present());
    window.haloBox()->setChecked(true);
    QVERIFY(window.evolution()->halo().present());
    QVERIFY(window.notes()->toPlainText().contains("Sellwood"));
}

void EvolutionWindowTest::theSameSeedMovesTheSameWay() {
    EvolutionWindow window;
    window.setDisk(&startDiskWithHaloSliders(40, 30), EvolutionSeed, 0);
    window.advanceTo(0.3);
    const std::vector<double> first = window.evolution()->stars().X;
    window.resetButton()->click();
    QCOMPARE(window.evolution()->stepCount(), std::int64_t{0});
    window.advanceTo(0.3);
    const std::vector<double>& second = window.evolution()->stars().X;
    QCOMPARE(second.size(), first.size());
    QVERIFY(std::memcmp(second.data(), first.data(), first.size() * sizeof(double)) == 0);
}

void EvolutionWindowTest::takesTheMainWindowsHaloAtAResetNeverInARun() {
    TForm1 form(EvolutionSeed);
    form.setMessageSink([](TForm1::MessageKind, const QString& text) { qWarning() << text; });
    form.Comparison->OpenEvolution->click();
    const CompanionWindows* companions = CompanionWindows::find(form);
    QVERIFY(companions);
    EvolutionWindow* window = companions->openedEvolution();
    QVERIFY(window);
    QVERIFY(window->evolution());
    QVERIFY(!window->evolution()->halo().present());

    // Sliders moved while the window is open: switching its halo on takes them as they stand.
    form.ModelHalo->ScrollBarHaloDensity->setValue(150);
    window->haloBox()->setChecked(true);
    QCOMPARE(haloPull(window->evolution()->halo()), haloPull(HaloParameters{0.150, 3.0}));
    QCOMPARE(window->haloLabel()->text(), QString("Dichte 0,150 M☉/pc³, Kernradius 3,0 kpc"));

    // Moved again in the middle of a run: the run keeps the halo it started with.
    window->setRunning(true);
    QTRY_VERIFY_WITH_TIMEOUT(window->evolution()->stepCount() > 0, 20000);
    form.ModelHalo->ScrollBarHaloDensity->setValue(90);
    form.ModelHalo->ScrollBarHaloCore->setValue(50);
    const std::int64_t steps = window->evolution()->stepCount();
    QTRY_VERIFY_WITH_TIMEOUT(window->evolution()->stepCount() > steps, 20000);
    QVERIFY(window->running());
    QCOMPARE(haloPull(window->evolution()->halo()), haloPull(HaloParameters{0.150, 3.0}));
    QCOMPARE(window->haloLabel()->text(), QString("Dichte 0,150 M☉/pc³, Kernradius 3,0 kpc"));

    // Reset starts again from the sliders as they stand now.
    window->resetButton()->click();
    QCOMPARE(window->evolution()->stepCount(), std::int64_t{0});
    QCOMPARE(haloPull(window->evolution()->halo()), haloPull(HaloParameters{0.090, 5.0}));
    QCOMPARE(window->haloLabel()->text(), QString("Dichte 0,090 M☉/pc³, Kernradius 5,0 kpc"));
    window->close();
}

void EvolutionWindowTest::resetShowsWhatTheFirstOpeningShowed() {
    // Opened as the main window opens it: made, handed the disk, shown at once.
    QWidget form;
    linkedWindows().OpenEvolution(&form, {&startDiskWithHaloSliders(40, 30), EvolutionSeed, 0});
    const CompanionWindows* companions = CompanionWindows::find(form);
    QVERIFY(companions);
    EvolutionWindow* window = companions->openedEvolution();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QImage first = window->diskPicture().copy();
    const QString firstTime = window->timeLabel()->text();
    const QString firstLegend = window->curvePlot()->graph(1)->name();

    window->advanceTo(0.5);
    window->measureButton()->click();
    QVERIFY(window->curvePlot()->graph(1)->name().contains("0,5"));
    window->resetButton()->click();
    QCoreApplication::processEvents();

    const QImage& again = window->diskPicture();
    QCOMPARE(again.size(), first.size());
    QVERIFY(again == first);
    QCOMPARE(window->timeLabel()->text(), firstTime);
    QCOMPARE(window->curvePlot()->graph(1)->name(), firstLegend);
    QVERIFY(!firstLegend.contains("Umläufen"));
    QCOMPARE(window->curvePlot()->graph(1)->dataCount(), 0);
    window->close();
}

void EvolutionWindowTest::writesNumbersAsTheLanguageDoes_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    const int de = int(Language::German);
    const int en = int(Language::English);
    // No group separator: "5,288" would be 5.288 to a German reader, "5.288" to an English one.
    QTest::newRow("time, German") << de << "time" << 5288.4
                                  << "t = 5288 Mio. Jahre, 21,60 Umläufe bei zwei "
                                     "Skalenlängen";
    QTest::newRow("time, English") << en << "time" << 5288.4
                                   << "t = 5288 million years, 21.60 rotations at two scale lengths";
    QTest::newRow("long time, German") << de << "time" << 24987.6
                                       << "t = 24988 Mio. Jahre, 21,60 Umläufe bei "
                                          "zwei Skalenlängen";
    QTest::newRow("Q, German") << de << "toomre" << 1.2 << "Toomre-Q: 1,2";
    QTest::newRow("Q, English") << en << "toomre" << 1.2 << "Toomre Q: 1.2";
    QTest::newRow("halo, German") << de << "halo" << 0.04 << "Dichte 0,040 M☉/pc³, Kernradius 3,0 kpc";
    QTest::newRow("halo, English") << en << "halo" << 0.04 << "Density 0.040 M☉/pc³, core radius 3.0 kpc";
    QTest::newRow("legend, German") << de << "after" << 63.2 << "nach 63,2 Umläufen";
    QTest::newRow("legend, English") << en << "after" << 63.2 << "after 63.2 rotations";
}

void EvolutionWindowTest::writesNumbersAsTheLanguageDoes() {
    QFETCH(int, language);
    QFETCH(QString, kind);
    QFETCH(double, value);
    QFETCH(QString, text);
    Translations translations;
    translations.apply(Language(language));
    QString shown;
    if (kind == "time")
        shown = EvolutionTexts::time(value, 21.6);
    else if (kind == "toomre")
        shown = EvolutionTexts::toomre(value);
    else if (kind == "halo")
        shown = EvolutionTexts::halo({value, 3.0});
    else
        shown = EvolutionTexts::measuredAfter(value);
    translations.apply(Language::German);
    QCOMPARE(shown, text);
}

void EvolutionWindowTest::itsLabelsFollowTheLanguage() {
    EvolutionWindow window;
    window.setDisk(&startDiskWithHaloSliders(40, 30), EvolutionSeed, 0);
    window.advanceTo(0.5);
    QVERIFY2(window.timeLabel()->text().contains(" 0,50 Umläufe"), qPrintable(window.timeLabel()->text()));
    QCOMPARE(window.haloLabel()->text(), QString("Dichte 0,040 M☉/pc³, Kernradius 3,0 kpc"));
    window.measureButton()->click();
    QCOMPARE(window.curvePlot()->graph(1)->name(), QString("nach 0,5 Umläufen"));
    QCOMPARE(window.curvePlot()->locale().toString(0.5), QString("0,5")); // the axes' numbers
    {
        Translations translations;
        translations.apply(Language::English);
        QCoreApplication::processEvents();
        QVERIFY2(window.timeLabel()->text().contains(" 0.50 rotations"),
                 qPrintable(window.timeLabel()->text()));
        QCOMPARE(window.haloLabel()->text(), QString("Density 0.040 M☉/pc³, core radius 3.0 kpc"));
        QCOMPARE(window.curvePlot()->graph(1)->name(), QString("after 0.5 rotations"));
        QCOMPARE(window.curvePlot()->locale().toString(0.5), QString("0.5"));
        translations.apply(Language::German);
        QCoreApplication::processEvents();
    }
    QCOMPARE(window.haloLabel()->text(), QString("Dichte 0,040 M☉/pc³, Kernradius 3,0 kpc"));
}

GALAXY_QTEST(EvolutionWindowTest);
#include "test_evolution_window.moc"
