// The disk in motion as a teacher drives it: set a disk, start and pause, let it run, measure the rotation
// curve again, reset; and the same seed gives the same motion in the window too.
#include "evolution/ModelDisks.h"
#include "support/QtTestRegistry.h"
#include "windows/disk_in_motion/EvolutionWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTextBrowser>
#include <QtTest>
#include <qcustomplot.h>

#include <cstring>
#include <memory>

namespace {

constexpr std::uint64_t EvolutionSeed = 20240611;

const ModelState& startDisk() {
    static const std::unique_ptr<ModelState> state = [] {
        auto s = std::make_unique<ModelState>();
        evolution::buildModelDisk(*s, evolution::ModelDisk::Start, EvolutionSeed);
        return s;
    }();
    return *state;
}

} // namespace

class EvolutionWindowTest : public QObject {
    Q_OBJECT
private slots:
    void runsPausesMeasuresAndResets();
    void theSameSeedMovesTheSameWay();
};

void EvolutionWindowTest::runsPausesMeasuresAndResets() {
    EvolutionWindow window;
    window.setDisk(&startDisk(), EvolutionSeed, 0, {0.150, 3.0});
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
    window.setDisk(&startDisk(), EvolutionSeed, 0, {0.040, 3.0});
    window.advanceTo(0.3);
    const std::vector<double> first = window.evolution()->stars().X;
    window.resetButton()->click();
    QCOMPARE(window.evolution()->stepCount(), std::int64_t{0});
    window.advanceTo(0.3);
    const std::vector<double>& second = window.evolution()->stars().X;
    QCOMPARE(second.size(), first.size());
    QVERIFY(std::memcmp(second.data(), first.data(), first.size() * sizeof(double)) == 0);
}

GALAXY_QTEST(EvolutionWindowTest);
#include "test_evolution_window.moc"
