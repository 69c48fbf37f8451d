// The rotation-curve page and the model panel as a keyboard user and a careful reader meet them: Tab in
// reading order, the focus kept through a map's run, fit results that go with their model, a speed axis
// that shows the curves (and marks where one runs off it), and sliders that say what the fit found.
#include "analysis/SparcCatalogue.h"
#include "support/QtTestRegistry.h"
#include "windows/lab/CurveAxes.h"
#include "windows/lab/CurvePage.h"
#include "windows/lab/LabText.h"
#include "windows/lab/LabWindow.h"
#include "windows/lab/LandscapePage.h"
#include "windows/lab/ModelPanel.h"
#include "windows/lab/RarPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

QString controlNames(const QList<QWidget*>& widgets) {
    QStringList names;
    for (const QWidget* w : widgets)
        names << (w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName());
    return names.join(", ");
}

// The controls Tab can reach on the page, in the order one reads them: column by column (the panes of a
// splitter, left to right; a page without one is one column), within a column line by line, within a line
// left to right. Controls whose middles lie within half a control's height of each other share a line.
QList<QWidget*> readingOrder(QWidget* page) {
    QList<QWidget*> columns{page};
    if (auto* split = page->findChild<QSplitter*>()) {
        columns.clear();
        for (int column = 0; column < split->count(); ++column)
            columns << split->widget(column);
    }
    QList<QWidget*> order;
    for (QWidget* column : columns) {
        QList<QWidget*> controls;
        for (QWidget* w : column->findChildren<QWidget*>())
            if (w->isVisibleTo(page->window()) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
                !w->focusProxy())
                controls << w;
        const auto middle = [page](const QWidget* w) { return w->mapTo(page, w->rect().center()); };
        std::sort(controls.begin(), controls.end(),
                  [&](const QWidget* a, const QWidget* b) { return middle(a).y() < middle(b).y(); });
        for (qsizetype first = 0; first < controls.size();) {
            qsizetype end = first + 1;
            while (end < controls.size() &&
                   middle(controls[end]).y() - middle(controls[first]).y() <=
                       std::min(controls[end]->height(), controls[first]->height()) / 2)
                ++end;
            std::sort(controls.begin() + first, controls.begin() + end,
                      [&](const QWidget* a, const QWidget* b) { return middle(a).x() < middle(b).x(); });
            first = end;
        }
        order << controls;
    }
    return order;
}

// Where Tab goes from the page's first control until it leaves the page (or comes round again).
QList<QWidget*> tabChain(QWidget* page, QWidget* first) {
    first->setFocus(Qt::TabFocusReason);
    QList<QWidget*> chain;
    for (QWidget* w = QApplication::focusWidget(); w && page->isAncestorOf(w) && !chain.contains(w);
         w = QApplication::focusWidget()) {
        chain << w;
        QTest::keyClick(w, Qt::Key_Tab);
    }
    return chain;
}

QString valueText(const ModelPanel& panel, const std::string& key) {
    return panel.findChild<QLabel*>(QString::fromStdString("LabValue_" + key))->text();
}

double fittedValue(const std::vector<FittedParameter>& list, const std::string& key) {
    for (const FittedParameter& p : list)
        if (p.Key == key)
            return p.Value;
    return std::nan("");
}

} // namespace

class LabCurvePageTest : public QObject {
    Q_OBJECT
private slots:
    void tabReadsTheCurvePageForEveryModel();
    void tabReadsTheAccelerationPage();
    void theFocusGoesToTheButtonThatCanBePressed();
    void aFitResultGoesWithItsModel_data();
    void aFitResultGoesWithItsModel();
    void aModelChangeStopsTheRunningMap();
    void theSpeedAxisHoldsTheCurvesUpToThreeTimesTheData_data();
    void theSpeedAxisHoldsTheCurvesUpToThreeTimesTheData();
    void aCurveLeavingTheAxisIsMarkedAtTheEdge_data();
    void aCurveLeavingTheAxisIsMarkedAtTheEdge();
    void aCurveBeyondTheAxisShowsItsMarkInThePlot();
    void theMaximumDiskShowsWhatItHeldAndFound();
};

void LabCurvePageTest::tabReadsTheCurvePageForEveryModel() {
    LabWindow lab;
    lab.show();
    QVERIFY(QTest::qWaitForWindowActive(&lab));
    QVERIFY(lab.chooseGalaxy("NGC2841"));
    CurvePage* page = lab.curvePage();
    // The start's model, then models with fewer and more rows, each made anew on the switch; MOND shows
    // its interpolation beside the model.
    for (const char* key : {"iso", "mond", "einasto", "nfw"}) {
        page->panel()->chooseModel(key);
        QCoreApplication::processEvents();
        const QList<QWidget*> expected = readingOrder(page);
        QVERIFY2(expected.size() > 12, qPrintable(controlNames(expected)));
        const QList<QWidget*> chain = tabChain(page, expected.front());
        QVERIFY2(chain == expected, qPrintable(QString("%1\nTab:      %2\nreading:  %3")
                                                   .arg(key, controlNames(chain), controlNames(expected))));
    }
}

void LabCurvePageTest::tabReadsTheAccelerationPage() {
    LabWindow lab;
    lab.show();
    QVERIFY(QTest::qWaitForWindowActive(&lab));
    QWidget* page = lab.rarPage();
    lab.pages()->setCurrentWidget(page);
    QCoreApplication::processEvents();
    const QList<QWidget*> expected = readingOrder(page);
    QVERIFY2(expected.size() >= 4, qPrintable(controlNames(expected)));
    const QList<QWidget*> chain = tabChain(page, expected.front());
    QVERIFY2(
        chain == expected,
        qPrintable(QString("Tab:      %1\nreading:  %2").arg(controlNames(chain), controlNames(expected))));
}

void LabCurvePageTest::theFocusGoesToTheButtonThatCanBePressed() {
    LabWindow lab;
    lab.show();
    QVERIFY(QTest::qWaitForWindowActive(&lab));
    QVERIFY(lab.chooseGalaxy("DDO154"));
    lab.curvePage()->panel()->chooseModel("iso");
    LandscapePage* page = lab.landscapePage();
    lab.pages()->setCurrentWidget(page);
    auto* start = page->findChild<QPushButton*>("LabMapStart");
    auto* cancel = page->findChild<QPushButton*>("LabMapCancel");
    auto* count = page->findChild<QSpinBox*>("LabMapCount");
    QSignalSpy done(page, &LandscapePage::finished);

    // "Berechnen" pressed from the keyboard greys out: the focus is on "Abbrechen", and a press there
    // stops the map and brings the focus back.
    QVERIFY(page->choose("rho0_msun_pc3", "rc_kpc", true, 120));
    start->setFocus(Qt::TabFocusReason);
    QTest::keyClick(start, Qt::Key_Space);
    QVERIFY(page->running());
    QVERIFY(!start->isEnabled());
    QCOMPARE(QApplication::focusWidget(), cancel);
    QTest::keyClick(cancel, Qt::Key_Space);
    QVERIFY(done.count() == 1 || done.wait(30000));
    QVERIFY(!page->running());
    QVERIFY(!cancel->isEnabled());
    QCOMPARE(QApplication::focusWidget(), start);

    // With the focus elsewhere, the map's start and end leave it there.
    count->setFocus(Qt::TabFocusReason);
    QVERIFY(page->choose("rho0_msun_pc3", "rc_kpc", false, 10));
    QVERIFY(page->start());
    QCOMPARE(QApplication::focusWidget(), count);
    QVERIFY(done.count() == 2 || done.wait(30000));
    QVERIFY(page->map());
    QCOMPARE(QApplication::focusWidget(), count);
}

void LabCurvePageTest::aFitResultGoesWithItsModel_data() {
    QTest::addColumn<QString>("galaxy");
    QTest::addColumn<QString>("fitted");
    QTest::addColumn<int>("fittedInterpolation");
    QTest::addColumn<QString>("then");
    QTest::addColumn<int>("thenInterpolation");
    QTest::addColumn<QString>("reported"); // a symbol the first model's report gives

    QTest::addRow("iso to nfw") << "DDO154"
                                << "iso" << 0 << "nfw" << 0 << "r_c";
    QTest::addRow("mond to einasto") << "NGC3198"
                                     << "mond" << 0 << "einasto" << 0 << "Υ_Scheibe";
    QTest::addRow("nfw to iso") << "NGC3198"
                                << "nfw" << 0 << "iso" << 0 << "V₂₀₀";
    QTest::addRow("burkert to mond") << "DDO154"
                                     << "burkert" << 0 << "mond" << 0 << "r_s";
    QTest::addRow("mond, another interpolation") << "NGC3198"
                                                 << "mond" << 1 << "mond" << 2 << "Υ_Scheibe";
}

void LabCurvePageTest::aFitResultGoesWithItsModel() {
    QFETCH(QString, galaxy);
    QFETCH(QString, fitted);
    QFETCH(int, fittedInterpolation);
    QFETCH(QString, then);
    QFETCH(int, thenInterpolation);
    QFETCH(QString, reported);
    LabWindow lab;
    QVERIFY(lab.chooseGalaxy(galaxy));
    ModelPanel* panel = lab.curvePage()->panel();
    auto* interpolation = panel->findChild<QComboBox*>("LabInterpolation");
    auto* report = panel->findChild<QLabel*>("LabFitReport");
    panel->chooseModel(fitted.toStdString());
    interpolation->setCurrentIndex(fittedInterpolation);
    QVERIFY(panel->fit());
    QVERIFY2(report->text().contains(reported + " = "), qPrintable(report->text()));

    // The map of the same fit, on its page.
    LandscapePage* map = lab.landscapePage();
    map->refreshChoices();
    std::vector<std::string> free;
    for (const FittedParameter& p : panel->parameters())
        if (p.Free)
            free.push_back(p.Key);
    QVERIFY(free.size() >= 2);
    QVERIFY(map->choose(free[free.size() - 2], free.back(), false, 10));
    QSignalSpy done(map, &LandscapePage::finished);
    QVERIFY(map->start());
    QVERIFY(done.wait(30000));
    QVERIFY(map->map());

    panel->chooseModel(then.toStdString());
    interpolation->setCurrentIndex(thenInterpolation);
    // Nothing of the other model's fit is left to be read as this one's.
    QVERIFY(!panel->lastFit());
    QVERIFY2(report->text().isEmpty(), qPrintable(report->text()));
    QVERIFY(!map->map());
    QCOMPARE(map->plot()->graphCount(), 0);
    QVERIFY(map->findChild<QLabel*>("LabMapNote")->text().isEmpty());
    // Nor its axes, named after the other model's parameters, nor a finished progress bar beside no map.
    QVERIFY2(map->plot()->xAxis->label().isEmpty(), qPrintable(map->plot()->xAxis->label()));
    QVERIFY2(map->plot()->yAxis->label().isEmpty(), qPrintable(map->plot()->yAxis->label()));
    QCOMPARE(map->findChild<QProgressBar*>("LabMapProgress")->value(), 0);
    // A fit of the new model reports it.
    QVERIFY(panel->fit());
    QVERIFY(panel->lastFit());
    QVERIFY(!report->text().isEmpty());
}

void LabCurvePageTest::aModelChangeStopsTheRunningMap() {
    LabWindow lab;
    QVERIFY(lab.chooseGalaxy("DDO154"));
    ModelPanel* panel = lab.curvePage()->panel();
    panel->chooseModel("iso");
    LandscapePage* page = lab.landscapePage();
    QSignalSpy done(page, &LandscapePage::finished);
    QVERIFY(page->choose("rho0_msun_pc3", "rc_kpc", true, 120));
    QVERIFY(page->start());
    panel->chooseModel("burkert");
    QVERIFY(!page->running());
    QVERIFY(page->findChild<QPushButton*>("LabMapStart")->isEnabled());
    QVERIFY(!page->findChild<QPushButton*>("LabMapCancel")->isEnabled());
    // A map of the new model, started before the old one's end is delivered, is the one that ends and
    // is shown; the old one's end neither waits for it nor shows a word of its own.
    QVERIFY(page->choose("rhos_msun_pc3", "rs_kpc", false, 10));
    QVERIFY(page->start());
    QVERIFY(done.wait(30000));
    QCOMPARE(done.count(), 1);
    QVERIFY(page->map());
    QCOMPARE(page->map()->X.size(), std::size_t(10));
    QVERIFY(page->findChild<QLabel*>("LabMapNote")->text().contains("Schnitt"));
}

void LabCurvePageTest::theSpeedAxisHoldsTheCurvesUpToThreeTimesTheData_data() {
    QTest::addColumn<QVector<double>>("speed");
    QTest::addColumn<QVector<double>>("error");
    QTest::addColumn<QVector<double>>("curve"); // one curve shown
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");

    const QVector<double> speed{40.0, 50.0, 60.0}, error{5.0, 6.0, 4.0}; // fastest 60, top of the data 64
    QTest::addRow("curve below the data")
        << speed << error << QVector<double>{20, 30, 35} << 0.0 << 64 * 1.08;
    QTest::addRow("curve above the data")
        << speed << error << QVector<double>{60, 90, 150} << 0.0 << 150 * 1.08;
    QTest::addRow("curve at three times")
        << speed << error << QVector<double>{60, 90, 180} << 0.0 << 180 * 1.08;
    QTest::addRow("curve above three times")
        << speed << error << QVector<double>{60, 400, 900} << 0.0 << 180 * 1.08;
    QTest::addRow("no curve shown") << speed << error << QVector<double>{} << 0.0 << 64 * 1.08;
    QTest::addRow("gas pulling outward")
        << speed << error << QVector<double>{-10, 5, 20} << -11.0 << 64 * 1.08;
    QTest::addRow("deep below, held at 0.3")
        << speed << error << QVector<double>{-200, 5, 20} << -0.3 * 64 * 1.1 << 64 * 1.08;
    QTest::addRow("no data: the curve sets it")
        << QVector<double>{} << QVector<double>{} << QVector<double>{30, 500} << 0.0 << 500 * 1.08;
    QTest::addRow("no data, no curve")
        << QVector<double>{} << QVector<double>{} << QVector<double>{} << 0.0 << 10 * 1.08;
    QTest::addRow("slow data: at least 10 km/s") << QVector<double>{2.0, 3.0} << QVector<double>{1.0, 1.0}
                                                 << QVector<double>{4, 5} << 0.0 << 10 * 1.08;
}

void LabCurvePageTest::theSpeedAxisHoldsTheCurvesUpToThreeTimesTheData() {
    QFETCH(QVector<double>, speed);
    QFETCH(QVector<double>, error);
    QFETCH(QVector<double>, curve);
    QFETCH(double, low);
    QFETCH(double, high);
    std::vector<std::span<const double>> curves;
    if (!curve.isEmpty())
        curves.emplace_back(curve.constData(), std::size_t(curve.size()));
    // A curve of the parts hidden is not passed; an empty one passed changes nothing either.
    const std::vector<double> none;
    curves.emplace_back(none);
    const SpeedAxis axis = speedAxis({speed.constData(), std::size_t(speed.size())},
                                     {error.constData(), std::size_t(error.size())}, curves);
    QVERIFY2(
        std::fabs(axis.Low - low) < 1e-9 && std::fabs(axis.High - high) < 1e-9,
        qPrintable(
            QString("axis %1 .. %2, expected %3 .. %4").arg(axis.Low).arg(axis.High).arg(low).arg(high)));
}

void LabCurvePageTest::aCurveLeavingTheAxisIsMarkedAtTheEdge_data() {
    QTest::addColumn<QVector<double>>("value"); // at radii 1, 2, 3, 4 kpc; the axis from -20 to 100
    QTest::addColumn<QVector<double>>("markRadius");
    QTest::addColumn<QVector<int>>("markTop"); // 1 top, 0 bottom

    QTest::addRow("inside") << QVector<double>{10, 50, 99, 100} << QVector<double>{} << QVector<int>{};
    QTest::addRow("out through the top")
        << QVector<double>{50, 90, 130, 200} << QVector<double>{2.25} << QVector<int>{1};
    QTest::addRow("out and back") << QVector<double>{50, 150, 150, 50} << QVector<double>{1.5, 3.5}
                                  << QVector<int>{1, 1};
    QTest::addRow("above from the start")
        << QVector<double>{300, 400, 500, 600} << QVector<double>{1.0} << QVector<int>{1};
    QTest::addRow("out through the bottom")
        << QVector<double>{10, -50, -50, -50} << QVector<double>{1.5} << QVector<int>{0};
    QTest::addRow("from above straight to below")
        << QVector<double>{50, 180, -60, 0}
        << QVector<double>{1.0 + 50.0 / 130.0, 2.0 + 1.0 / 3.0, 2.0 + 5.0 / 6.0, 3.0 + 2.0 / 3.0}
        << QVector<int>{1, 1, 0, 0};
}

void LabCurvePageTest::aCurveLeavingTheAxisIsMarkedAtTheEdge() {
    QFETCH(QVector<double>, value);
    QFETCH(QVector<double>, markRadius);
    QFETCH(QVector<int>, markTop);
    const std::vector<double> radius{1, 2, 3, 4};
    const std::vector<EdgeMark> marks =
        edgeMarks(radius, {value.constData(), std::size_t(value.size())}, -20.0, 100.0);
    QString found;
    for (const EdgeMark& m : marks)
        found += QString(" %1%2").arg(m.RadiusKpc).arg(m.Top ? "^" : "v");
    QVERIFY2(marks.size() == std::size_t(markRadius.size()), qPrintable(found));
    for (std::size_t k = 0; k < marks.size(); ++k) {
        QVERIFY2(std::fabs(marks[k].RadiusKpc - markRadius[qsizetype(k)]) < 1e-12, qPrintable(found));
        QVERIFY2(marks[k].Top == bool(markTop[qsizetype(k)]), qPrintable(found));
    }
}

void LabCurvePageTest::aCurveBeyondTheAxisShowsItsMarkInThePlot() {
    LabWindow lab;
    lab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lab));
    QVERIFY(lab.chooseGalaxy("DDO154"));
    ModelPanel* panel = lab.curvePage()->panel();
    CurvePlot* plot = lab.curvePage()->plot();
    double fastest = 0.0;
    for (const ObservedPoint& p : findSparcGalaxy("DDO154")->Curve.Points)
        fastest = std::max(fastest, p.Speed);
    const auto highestTotal = [plot] {
        double highest = 0.0;
        const QStringList lines = plot->csv().split('\n', Qt::SkipEmptyParts);
        const qsizetype column = lines.front().split(',').indexOf("v_model_kms");
        for (qsizetype k = 1; k < lines.size(); ++k)
            highest = std::max(highest, lines[k].split(',').at(column).toDouble());
        return highest;
    };

    // Einasto at its starting values, before a fit: above the data, but within three times their speed;
    // the axis holds the whole curve and nothing is marked.
    panel->chooseModel("einasto");
    const double before = highestTotal();
    QVERIFY2(before > 1.3 * fastest && before < 3 * fastest, qPrintable(QString::number(before)));
    QVERIFY(plot->yAxis->range().upper >= before);
    QVERIFY(plot->edgeArrows(CurvePlot::Total).empty());

    // The halo's speed at its largest: the axis stops at three times the data, and the curves that leave
    // it are marked where they do, on the top edge within the plot's radii.
    panel->findChild<QSlider*>("LabSlider_v200_kms")->setValue(1000);
    QVERIFY(highestTotal() > 3 * fastest);
    QCOMPARE(plot->yAxis->range().upper, 3 * fastest * 1.08);
    const QRect frame = plot->axisRect()->rect();
    for (const CurvePlot::Part part : {CurvePlot::Halo, CurvePlot::Total}) {
        QVERIFY(!plot->edgeArrows(part).empty());
        for (const QCPItemLine* arrow : plot->edgeArrows(part)) {
            const QPointF tip = arrow->end->pixelPosition(), tail = arrow->start->pixelPosition();
            QVERIFY2(std::fabs(tip.y() - frame.top()) < 1.0 && tip.x() >= frame.left() &&
                         tip.x() <= frame.right(),
                     qPrintable(QString("tip (%1, %2)").arg(tip.x()).arg(tip.y())));
            QVERIFY(tail.y() > tip.y()); // pointing up, out of the plot
        }
    }
    // On screen: the arrows change the pixels just below the top edge at their radius, and nowhere else.
    plot->replot();
    const QImage marked = plot->grab().toImage();
    for (QCPItemLine* arrow : plot->edgeArrows(CurvePlot::Total))
        arrow->setVisible(false);
    for (QCPItemLine* arrow : plot->edgeArrows(CurvePlot::Halo))
        arrow->setVisible(false);
    plot->replot();
    const QImage bare = plot->grab().toImage();
    QCOMPARE(marked.size(), bare.size());
    const QPointF tip = plot->edgeArrows(CurvePlot::Total).front()->end->pixelPosition();
    const qreal ratio = marked.devicePixelRatio();
    int changedNear = 0, changedAway = 0;
    for (int y = 0; y < marked.height(); ++y)
        for (int x = 0; x < marked.width(); ++x)
            if (marked.pixel(x, y) != bare.pixel(x, y)) {
                const bool near = y / ratio >= frame.top() - 2 && y / ratio <= frame.top() + 20;
                (near ? changedNear : changedAway) += 1;
            }
    QVERIFY2(changedNear >= 20 && changedAway == 0,
             qPrintable(QString("%1 pixels changed below the edge, %2 elsewhere; tip at x = %3")
                            .arg(changedNear)
                            .arg(changedAway)
                            .arg(tip.x())));
    // A part switched off takes its marks along.
    plot->setPartShown(CurvePlot::Halo, false);
    QVERIFY(plot->edgeArrows(CurvePlot::Halo).empty());
    QVERIFY(!plot->edgeArrows(CurvePlot::Total).empty());
}

void LabCurvePageTest::theMaximumDiskShowsWhatItHeldAndFound() {
    LabWindow lab;
    QVERIFY(lab.chooseGalaxy("NGC6503"));
    ModelPanel* panel = lab.curvePage()->panel();
    panel->chooseModel("iso");
    auto* diskFree = panel->findChild<QCheckBox*>("LabFree_ydisk");
    QVERIFY(diskFree->isChecked()); // the published fits free it
    QVERIFY(panel->fitMaximumDisk());
    const GalaxyFitResult fit = *panel->lastFit();
    const QString report = panel->findChild<QLabel*>("LabFitReport")->text();

    // The disk's ratio was held: its box says so, and its label gives the report's number.
    QVERIFY(!diskFree->isChecked());
    const QString disk = valueText(*panel, "ydisk");
    QCOMPARE(disk, LabText::significant(fittedValue(fit.Parameters, "ydisk")));
    QVERIFY2(report.contains("Υ_Scheibe = " + disk + " festgehalten"), qPrintable(report + " / " + disk));
    // Every fitted parameter: ticked, and the same number beside the slider as in the report.
    int fitted = 0;
    for (const FittedParameter& p : fit.Parameters) {
        if (!p.Free)
            continue;
        ++fitted;
        QVERIFY(panel->findChild<QCheckBox*>(QString::fromStdString("LabFree_" + p.Key))->isChecked());
        const QString shown = valueText(*panel, p.Key);
        QVERIFY2(report.contains(LabText::parameterSymbol(p.Key) + " = " + shown + " ± "),
                 qPrintable(QString::fromStdString(p.Key) + ": " + shown + " / " + report));
    }
    QVERIFY(fitted >= 3);

    // Once its slider moves, the label gives the slider's value, the one the model then uses.
    auto* core = panel->findChild<QSlider*>("LabSlider_rc_kpc");
    core->setValue(core->value() + 1);
    QCOMPARE(valueText(*panel, "rc_kpc"), LabText::significant(fittedValue(panel->parameters(), "rc_kpc")));
    QVERIFY(fittedValue(panel->parameters(), "rc_kpc") != fittedValue(fit.Parameters, "rc_kpc"));
    // A fit after it keeps the disk where the maximum disk put it, as its box says.
    QVERIFY(panel->fit());
    QVERIFY(!panel->findChild<QCheckBox*>("LabFree_ydisk")->isChecked());
    QCOMPARE(fittedValue(panel->lastFit()->Parameters, "ydisk"), fittedValue(fit.Parameters, "ydisk"));
}

GALAXY_QTEST(LabCurvePageTest);
#include "test_lab_curve_page.moc"
