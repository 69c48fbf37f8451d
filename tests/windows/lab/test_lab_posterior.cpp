// The lab's posterior page as a student meets it: "Posterior" beside "Anpassen" samples the panel's fit
// aside, the page says each parameter's median and percentiles, the acceptance and the autocorrelation
// time, draws the corner plot with the best fit marked, exports the chain with its credits, stops when
// asked and forgets a posterior when the model changes.
#include "analysis/PosteriorSample.h"
#include "support/QtTestRegistry.h"
#include "windows/lab/CurvePage.h"
#include "windows/lab/LabText.h"
#include "windows/lab/LabWindow.h"
#include "windows/lab/ModelPanel.h"
#include "windows/lab/PosteriorPage.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <qcustomplot.h>

class LabPosteriorTest : public QObject {
    Q_OBJECT
private slots:
    void posteriorBesideTheFitSamplesAsideAndSaysWhatItFound();
    void aStopOrAnotherModelLeavesNoPosterior();
};

void LabPosteriorTest::posteriorBesideTheFitSamplesAsideAndSaysWhatItFound() {
    LabWindow lab;
    QVERIFY(lab.chooseGalaxy("NGC3198"));
    ModelPanel* panel = lab.curvePage()->panel();
    panel->chooseModel("nfw");
    panel->setPriors(true);
    PosteriorPage* page = lab.posteriorPage();
    QSignalSpy done(page, &PosteriorPage::finished);
    panel->findChild<QPushButton*>("LabPosterior")->click();
    QCOMPARE(lab.findChild<QTabWidget*>("LabPages")->currentWidget(), page);
    QVERIFY(page->running());
    QVERIFY(done.wait(120000));
    QVERIFY(page->posterior());

    // The page shows what the sampler gives for the panel's request with the page's settings.
    const std::optional<PosteriorResult> direct = samplePosterior(panel->request(), page->settings());
    QVERIFY(direct);
    const PosteriorResult& shown = *page->posterior();
    QCOMPARE(shown.Chain.Points, direct->Chain.Points);
    const QString summary = page->findChild<QLabel*>("LabPosteriorSummary")->text();
    QCOMPARE(shown.Parameters.size(), std::size_t(5));
    for (const PosteriorParameter& p : shown.Parameters)
        QVERIFY2(summary.contains(LabText::parameterLabel(p.Key) + " = " + LabText::significant(p.Median)),
                 qPrintable(summary));
    QVERIFY(summary.contains(LabText::decimal(shown.Acceptance, 2)));
    QVERIFY(summary.contains(LabText::decimal(shown.AutocorrelationSteps, 0)));
    QVERIFY(shown.ChainLongEnough);
    QVERIFY(!summary.contains("kürzer als 50"));

    // The corner plot: a histogram for each of the five, a joint map for each of the ten pairs.
    QCustomPlot* plot = page->plot();
    QCOMPARE(plot->axisRectCount(), 15);
    int maps = 0;
    for (int k = 0; k < plot->plottableCount(); ++k)
        maps += qobject_cast<QCPColorMap*>(plot->plottable(k)) != nullptr;
    QCOMPARE(maps, 10);
    QVERIFY(plot->accessibleDescription().contains("NGC3198"));

    // The chain after its burn-in, with the credits, one row per walker and step.
    QTemporaryDir folder;
    const QString path = folder.filePath("chain.csv");
    QVERIFY(page->exportTo(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    QVERIFY(lines[0].contains("SPARC"));
    QVERIFY(lines[1].contains("Li, Lelli, McGaugh & Schombert 2020"));
    QCOMPARE(lines[3], QString("step,walker,ydisk,distance_mpc,inclination_deg,v200_kms,c200,log_posterior"));
    QCOMPARE(lines.size(), 4 + (shown.Chain.Steps - shown.BurnIn) * shown.Chain.Walkers);
}

void LabPosteriorTest::aStopOrAnotherModelLeavesNoPosterior() {
    LabWindow lab;
    QVERIFY(lab.chooseGalaxy("DDO154"));
    ModelPanel* panel = lab.curvePage()->panel();
    panel->chooseModel("iso");
    PosteriorPage* page = lab.posteriorPage();
    QSignalSpy done(page, &PosteriorPage::finished);
    QVERIFY(page->start());
    page->findChild<QPushButton*>("LabPosteriorCancel")->click();
    QVERIFY(!page->running());
    QVERIFY(done.wait(10000));
    QVERIFY(!page->posterior());
    QCOMPARE(page->findChild<QLabel*>("LabPosteriorSummary")->text(), QString("Abgebrochen."));

    QVERIFY(page->start());
    QVERIFY(done.wait(120000));
    QVERIFY(page->posterior());
    panel->chooseModel("nfw");
    QVERIFY(!page->posterior());
    QCOMPARE(page->plot()->plottableCount(), 0);
    QVERIFY(page->findChild<QLabel*>("LabPosteriorSummary")->text().isEmpty());
}

GALAXY_QTEST(LabPosteriorTest);
#include "test_lab_posterior.moc"
