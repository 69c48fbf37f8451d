// The lab's diagrams of the acceleration relation and the Tully-Fisher relation, and the teachers' notes:
// what they draw from the SPARC sample, the fit they say, the galaxy they ring, and what they export.
#include "analysis/RadialAcceleration.h"
#include "analysis/SparcCatalogue.h"
#include "analysis/TullyFisher.h"
#include "support/QtTestRegistry.h"
#include "support/WindowMessageCollector.h"
#include "ui/Translations.h"
#include "windows/lab/LabWindow.h"
#include "windows/lab/RarPage.h"
#include "windows/lab/TeacherNotesPage.h"
#include "windows/lab/TullyFisherPage.h"

#include <QtTest>
#include <QtWidgets>
#include <qcustomplot.h>

#include <algorithm>

// Builds each lab page on its own, drives it through its setters and compares what it draws, says
// and writes with values worked out from the same SPARC catalogue by the analysis functions. The
// expected counts and fits therefore follow the sample when it changes. Graphs are found by how
// their names start and sample points by their scatter shape, so renaming or restyling a graph in
// a page breaks these checks. Several slots look for German words, which is why the language test
// switches back before it ends. The last slot drives the pages through a whole lab window instead.
class LabDiagramsTest : public QObject {
    Q_OBJECT
private slots:
    void rarPageDrawsTheSampleAndFitsGDagger();
    void eachColouringDrawsEveryPointOnce();
    void highlightRingsTheChosenGalaxy_data();
    void highlightRingsTheChosenGalaxy();
    void modelMeasurementsWithoutAPullAreLeftOut();
    void tullyFisherPageSaysItsRegression();
    void plotsAndDataExportWithTheCredit();
    void everyControlHasAnAccessibleName();
    void pagesSpeakEnglishAfterTheSwitch();
    void theLabRingsTheGalaxyChosenInItsList();
};

namespace {
// Only the start is compared, because a name may carry changing text after it: the relation's
// graph starts with "Beziehung" and also holds the slider's value, such as "2,00". The first match
// in drawing order wins, and null means that no graph fits.
QCPGraph* graphNamed(QCustomPlot* plot, const QString& start) {
    for (int k = 0; k < plot->graphCount(); ++k)
        if (plot->graph(k)->name().startsWith(start))
            return plot->graph(k);
    return nullptr;
}

// The points drawn by the SPARC graphs: every graph that draws a small disc picture at each point.
int sparcPointsDrawn(QCustomPlot* plot) {
    int count = 0;
    for (int k = 0; k < plot->graphCount(); ++k) {
        const QCPScatterStyle style = plot->graph(k)->scatterStyle();
        // The picture shape tells sample points from lines and rings, so a ringed galaxy is not
        // counted a second time.
        if (style.shape() == QCPScatterStyle::ssPixmap)
            count += plot->graph(k)->dataCount();
    }
    return count;
}
} // namespace

void LabDiagramsTest::rarPageDrawsTheSampleAndFitsGDagger() {
    RarPage page;
    const std::vector<AccelerationPoint> points = sparcAccelerationPoints(sparcCatalogue());
    QCOMPARE(page.sparcPointCount(), int(points.size()));
    QCOMPARE(sparcPointsDrawn(page.plot()), int(points.size()));
    // The value before any fit; it has to be read before fitGDagger() moves it.
    QCOMPARE(page.gDagger(), 1.2e-10);

    page.fitGDagger();
    const RelationFit fit = fitRelation(points);
    // The page may hold the fit rounded to two decimals in units of 1e-10, so half a step of the
    // last decimal is allowed: a fit of 1.234e-10 held as 1.23e-10 is off by 0.004e-10 and passes.
    QVERIFY2(std::fabs(page.gDagger() - fit.GDagger) <= 0.005e-10, qPrintable(page.fitText()));
    QVERIFY2(page.fitText().contains("ungewichtet"), qPrintable(page.fitText()));
    // QString::number writes a point in any language, so it is changed to the German comma:
    // 1.2e-10 is looked for as "1,20".
    QVERIFY2(page.fitText().contains(QString::number(fit.GDagger / 1e-10, 'f', 2).replace('.', ',')),
             qPrintable(page.fitText()));

    // The drawn relation follows the slider.
    page.setGDagger(2.0e-10);
    QCPGraph* relation = graphNamed(page.plot(), "Beziehung");
    QVERIFY(relation);
    QVERIFY(relation->name().contains("2,00"));
    // The value is checked at the point's own key, so the test does not depend on where the page
    // samples the curve. Half the count picks a point well inside it, away from the ends.
    const auto middle = relation->data()->at(relation->dataCount() / 2);
    QCOMPARE(middle->value, relationObserved(middle->key, 2.0e-10));
}

void LabDiagramsTest::eachColouringDrawsEveryPointOnce() {
    RarPage page;
    for (const RarPage::Colouring colouring : {RarPage::Colouring::Galaxy, RarPage::Colouring::Density}) {
        page.setColouring(colouring);
        // The sum over all disc graphs has to stay the same however the points are shared out
        // among them; a point dropped or drawn twice in either colouring changes it.
        QCOMPARE(sparcPointsDrawn(page.plot()), page.sparcPointCount());
    }
    // By galaxy, all points of one galaxy share one colour.
    page.setColouring(RarPage::Colouring::Galaxy);
    // The highlight serves here as a source of known points: its graph holds those of NGC3198, and
    // the first of them is then looked for among the disc graphs.
    page.setHighlightedGalaxy("NGC3198");
    const auto ringed = graphNamed(page.plot(), "NGC3198")->data();
    int graphsHoldingIt = 0;
    for (int k = 0; k < page.plot()->graphCount(); ++k) {
        QCPGraph* graph = page.plot()->graph(k);
        if (graph->scatterStyle().shape() != QCPScatterStyle::ssPixmap)
            continue;
        const auto found = std::find_if(graph->data()->constBegin(), graph->data()->constEnd(),
                                        [&](const QCPGraphData& d) { return d.key == ringed->at(0)->key; });
        // Adds 1 when the graph holds the point and 0 otherwise. The end test comes first because
        // the iterator may be read only if a point with that key was found.
        graphsHoldingIt += found != graph->data()->constEnd() && found->value == ringed->at(0)->value;
    }
    // One graph stands for one colour, so a galaxy split over graphs by mistake, or a point
    // repeated in two, would not give 1.
    QCOMPARE(graphsHoldingIt, 1);
}

void LabDiagramsTest::highlightRingsTheChosenGalaxy_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("onTullyFisher");
    // The galaxy without a flat speed is taken from the catalogue, not named here, so the row
    // stays right if the data change.
    const SparcEntry* noFlatSpeed = nullptr;
    for (const SparcEntry& entry : sparcCatalogue())
        if (entry.Galaxy.FlatSpeed <= 0 && !noFlatSpeed)
            noFlatSpeed = &entry;
    // On failure this leaves the function before the pointer is used in the row below.
    QVERIFY(noFlatSpeed);
    QTest::addRow("in both") << "NGC3198" << true;
    QTest::addRow("no flat speed") << QString::fromStdString(noFlatSpeed->Galaxy.Name) << false;
    QTest::addRow("unknown") << "NGC0000" << false;
    // An empty name asks for no highlight at all, which has to clear the one set before.
    QTest::addRow("none") << "" << false;
}

void LabDiagramsTest::highlightRingsTheChosenGalaxy() {
    QFETCH(QString, name);
    QFETCH(bool, onTullyFisher);
    const std::vector<AccelerationPoint> points = sparcAccelerationPoints(sparcCatalogue());
    const auto expected = std::count_if(points.begin(), points.end(), [&](const AccelerationPoint& p) {
        // Without the test for an empty name, points that carry no galaxy name would count as
        // chosen.
        return !name.isEmpty() && p.Galaxy == name.toStdString();
    });
    RarPage rar;
    // Another galaxy is ringed first, so the second call has to replace a highlight, not just set
    // one. A leftover ring would spoil the count here, and on the other page it would show in the
    // rows that expect none.
    rar.setHighlightedGalaxy("DDO154");
    rar.setHighlightedGalaxy(name);
    QCOMPARE(rar.highlightedPointCount(), int(expected));
    TullyFisherPage tullyFisher;
    tullyFisher.setHighlightedGalaxy("DDO154");
    tullyFisher.setHighlightedGalaxy(name);
    QCOMPARE(tullyFisher.highlightShown(), onTullyFisher);
}

void LabDiagramsTest::modelMeasurementsWithoutAPullAreLeftOut() {
    RarPage page;
    // The halo point has 6e-11 against 2e-11 and the bare one 1e-10 twice, while the centre has
    // zero for both. Of the three given, two are kept.
    AccelerationPoint halo{"", 5.0, 2e-11, 0, 6e-11, 0}, bare{"", 2.0, 1e-10, 0, 1e-10, 0},
        centre{"", 0.1, 0.0, 0, 0.0, 0};
    page.setModelMeasurements({halo, bare, centre});
    QCOMPARE(page.modelPointCount(), 2);
    // The newline in front ties the match to the start of a row, so the word elsewhere in the
    // table does not count. The export has to leave out the same point as the plot.
    QCOMPARE(page.csv().count("\nModell,"), 2);
    // Each call replaces the earlier measurements, so an empty list clears them.
    page.setModelMeasurements({});
    QCOMPARE(page.modelPointCount(), 0);
}

void LabDiagramsTest::tullyFisherPageSaysItsRegression() {
    TullyFisherPage page;
    const TullyFisherFit fit = fitTullyFisher(tullyFisherPoints(sparcCatalogue()));
    QCOMPARE(page.pointCount(), fit.Points);
    for (const QString& needle : {QString::number(fit.Slope, 'f', 2).replace('.', ','),
                                  QString("kleinste Quadrate"), QString("Lelli, McGaugh & Schombert 2016")})
        QVERIFY2(page.fitText().contains(needle), qPrintable(needle + " in " + page.fitText()));
    // The fitted line passes through the fit at both ends.
    QCPGraph* line = graphNamed(page.plot(), "Gerade");
    QVERIFY(line);
    // The graph stores plain values, while the fit is a straight line in their logarithms. With a
    // slope of 4, a key ten times larger needs a value 10,000 times larger.
    for (const auto& d : *line->data())
        QCOMPARE(std::log10(d.value), fit.Slope * std::log10(d.key) + fit.Intercept);
}

void LabDiagramsTest::plotsAndDataExportWithTheCredit() {
    QTemporaryDir dir;
    RarPage rar;
    TullyFisherPage tullyFisher;
    // The pages share no type here that offers exportTo, so each is wrapped in a function. The
    // wrappers hold references and must not outlive the pages.
    const std::pair<QString, std::function<bool(const QString&)>> pages[] = {
        {"rar", [&](const QString& path) { return rar.exportTo(path); }},
        {"btfr", [&](const QString& path) { return tullyFisher.exportTo(path); }}};
    for (const auto& [name, exportTo] : pages) {
        for (const QString suffix : {"png", "pdf", "csv"}) {
            const QString path = dir.filePath(name + "." + suffix);
            QVERIFY2(exportTo(path), qPrintable(path));
            // A size above 1000 bytes rules out an empty file or one with little more than its
            // heading.
            QVERIFY2(QFileInfo(path).size() > 1000, qPrintable(path));
        }
        QVERIFY(!QImage(dir.filePath(name + ".png")).isNull());
        QFile csv(dir.filePath(name + ".csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // The two reads follow each other: the first line has to be the credit, the second the
        // column names.
        QVERIFY(csv.readLine().startsWith("# Data: SPARC, Lelli, McGaugh & Schombert 2016"));
        QVERIFY(csv.readLine().startsWith("galaxy,"));
    }
    // The collector starts after the good exports, so the single message counted below belongs to
    // the failed one.
    window_test::WindowMessageCollector messages;
    QVERIFY(!rar.exportTo(dir.filePath("missing/folder/rar.csv")));
    QCOMPARE(messages.texts.size(), 1);
}

// The pages' own controls (a scroll bar inside a text field takes its name from the field).
void LabDiagramsTest::everyControlHasAnAccessibleName() {
    RarPage rar;
    TullyFisherPage tullyFisher;
    TeacherNotesPage notes;
    // Pages of different types are looped over as plain widgets. The name pattern picks the
    // controls whose object names begin with "Lab" and passes over the inner parts that Qt makes
    // itself.
    for (QWidget* page : std::initializer_list<QWidget*>{&rar, &tullyFisher, &notes})
        for (QWidget* child : page->findChildren<QWidget*>(QRegularExpression("^Lab")))
            if (qobject_cast<QAbstractButton*>(child) || qobject_cast<QAbstractSlider*>(child) ||
                qobject_cast<QComboBox*>(child) || qobject_cast<QCustomPlot*>(child) ||
                qobject_cast<QTextBrowser*>(child))
                QVERIFY2(!child->accessibleName().isEmpty(), qPrintable(child->objectName()));
}

void LabDiagramsTest::pagesSpeakEnglishAfterTheSwitch() {
    RarPage rar;
    TullyFisherPage tullyFisher;
    TeacherNotesPage notes;
    // The fit runs before the switch, so its text has to be rebuilt in English from a result that
    // already stands.
    rar.fitGDagger();
    const QString germanNotes = notes.text();
    QVERIFY(germanNotes.contains("Lehrkräfte"));
    {
        Translations translations;
        translations.apply(Language::English);
        // Widgets hear of a new language through events, so these have to be delivered before the
        // texts are read.
        QCoreApplication::processEvents();
        QVERIFY2(!rar.fitText().contains("ungewichtet"), qPrintable(rar.fitText()));
        QVERIFY2(!tullyFisher.fitText().contains("Steigung"), qPrintable(tullyFisher.fitText()));
        QVERIFY2(!notes.text().contains("Lehrkräfte"), qPrintable(notes.text().left(200)));
        // The English decimal point in the lab's numbers.
        QVERIFY2(rar.fitText().contains(QString::number(rar.gDagger() / 1e-10, 'f', 2)),
                 qPrintable(rar.fitText()));
        translations.apply(Language::German);
        QCoreApplication::processEvents();
    }
    // Going to English and back must give the very same notes, with nothing left over from the
    // other language.
    QCOMPARE(notes.text(), germanNotes);
}

void LabDiagramsTest::theLabRingsTheGalaxyChosenInItsList() {
    LabWindow lab;
    QVERIFY(lab.chooseGalaxy("NGC3198"));
    QVERIFY(lab.rarPage()->highlightedPointCount() > 0);
    QVERIFY(lab.tullyFisherPage()->highlightShown());
    QVERIFY(lab.chooseGalaxy("DDO154"));
    // After a second choice the ring's graph bears the new name and holds as many points as the
    // page reports.
    QCOMPARE(graphNamed(lab.rarPage()->plot(), "DDO154")->dataCount(),
             lab.rarPage()->highlightedPointCount());
    // The window has to hand the measurements on to its page; this point has a pull, so it is
    // kept.
    lab.setModelMeasurements({{"", 5.0, 2e-11, 0, 6e-11, 0}});
    QCOMPARE(lab.rarPage()->modelPointCount(), 1);
}

// The class declares Q_OBJECT in a .cpp file, so the code moc generates for it is included below,
// after the class is complete.
GALAXY_QTEST(LabDiagramsTest);
#include "test_lab_diagrams.moc"
