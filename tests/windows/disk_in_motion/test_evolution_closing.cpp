// The disk in motion closed while it runs: nobody watches, so it pauses; opened again from the main window
// it shows the run where it stopped, ready to go on.
#include "support/QtTestRegistry.h"
#include "support/WindowFixture.h"
#include "ui/ComparisonColumn.h"
#include "windows/CompanionWindows.h"
#include "windows/disk_in_motion/EvolutionWindow.h"

#include <QPushButton>
#include <QSlider>
#include <QtTest>

class EvolutionClosingTest : public QObject {
    Q_OBJECT
private slots:
    void closingPausesAndReopeningShowsTheRunWhereItWas();
};

void EvolutionClosingTest::closingPausesAndReopeningShowsTheRunWhereItWas() {
    window_test::Messages messages;
    auto form = window_test::makeWindow(messages, 77);
    QVERIFY(window_test::showActive(*form));
    window_test::enter(*form, "fit");
    form->Comparison->OpenEvolution->click();
    EvolutionWindow* motion = CompanionWindows::find(*form)->openedEvolution();
    QVERIFY(motion && motion->isVisible() && motion->evolution());

    motion->startButton()->click();
    QVERIFY(motion->running());
    QTRY_VERIFY_WITH_TIMEOUT(motion->evolution()->stepCount() >= motion->speedSlider()->value(), 20000);
    QVERIFY(motion->close());
    QVERIFY(!motion->running());
    const std::int64_t closedAt = motion->evolution()->stepCount();
    QTest::qWait(200); // several frames' time: a timer left running would have stepped on
    QCOMPARE(motion->evolution()->stepCount(), closedAt);

    // Opened again on the same galaxy: the run as it was, paused, its button offering to go on.
    form->Comparison->OpenEvolution->click();
    QCOMPARE(CompanionWindows::find(*form)->openedEvolution(), motion);
    QVERIFY(motion->isVisible());
    QVERIFY(!motion->running());
    QCOMPARE(motion->evolution()->stepCount(), closedAt);
    QCOMPARE(motion->startButton()->text(), QString("Start"));
    motion->startButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(motion->evolution()->stepCount() > closedAt, 20000);
    motion->startButton()->click();

    // A new galaxy in the main window is a new disk: opened then, the motion starts from it.
    form->Button1->click();
    form->Comparison->OpenEvolution->click();
    QCOMPARE(motion->evolution()->stepCount(), std::int64_t{0});
    QVERIFY2(messages.all().isEmpty(), qPrintable(messages.all().join('\n')));
}

GALAXY_QTEST(EvolutionClosingTest);
#include "test_evolution_closing.moc"
