/*
 * Plots baryonic mass against flat rotation speed on log-log axes, with a fitted line, error bars
 * and a ring around one chosen galaxy. The constructor takes the points from the catalogue, sorts
 * and fits them once, and fills the graphs; points and fit then stay as they are. Later calls
 * change the ring and the wording: setHighlightedGalaxy() and retranslate() both end by renewing
 * the spoken description and replotting. The CSV export is written from the same sorted points
 * that the graph shows.
 */
#include "windows/lab/TullyFisherPage.h"

#include "analysis/SparcCatalogue.h"
#include "windows/AccessibleText.h"
#include "windows/lab/LabExport.h"
#include "windows/lab/LabText.h"
#include "windows/lab/LogAxes.h"

#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include <algorithm>
#include <cmath>

TullyFisherPage::TullyFisherPage(QWidget* parent) : QWidget(parent) {
    setObjectName("LabTullyFisherPage");
    points_ = tullyFisherPoints(sparcCatalogue());
    // Ascending speed is required below: setData() is told that its keys are already sorted, and
    // the axis range takes front() and back() as the extremes. Being stable, the sort leaves
    // galaxies of equal speed in the order they came in.
    std::stable_sort(
        points_.begin(), points_.end(),
        [](const TullyFisherPoint& a, const TullyFisherPoint& b) { return a.FlatSpeed < b.FlatSpeed; });
    fit_ = fitTullyFisher(points_);

    plot_ = new QCustomPlot;
    plot_->setObjectName("LabTullyFisherPlot");
    plot_->setMinimumSize(360, 300);
    title_ = new QCPTextElement(plot_, QString(), QFont(plot_->font().family(), 10, QFont::Bold));
    // A new plot has its axis rect in cell (0, 0). Inserting a row moves it down and frees that
    // cell for the title.
    plot_->plotLayout()->insertRow(0);
    plot_->plotLayout()->addElement(0, 0, title_);
    labexport::addCredit(*plot_);
    makeLogAxis(*plot_->xAxis);
    makeLogAxis(*plot_->yAxis);
    // The speeds span little more than a decade: round speeds read better than one power of ten.
    QSharedPointer<QCPAxisTickerText> speedTicks(new QCPAxisTickerText);
    for (const double v : {20.0, 30.0, 50.0, 70.0, 100.0, 150.0, 200.0, 300.0})
        speedTicks->addTick(v, QString::number(v));
    plot_->xAxis->setTicker(speedTicks);

    galaxies_ = plot_->addGraph();
    galaxies_->setLineStyle(QCPGraph::lsNone);
    galaxies_->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, QColor(40, 90, 180), 6));
    QVector<double> speed, mass, speedLow, speedHigh;
    for (const TullyFisherPoint& p : points_) {
        speed << p.FlatSpeed;
        mass << p.BaryonicMass;
        // A logarithmic axis cannot show zero or less, so the lower bar is cut at 90 % of the
        // speed: 20 ± 25 km/s gets a lower bar of 18 and ends at 2. The upper bar needs no limit,
        // and csv() writes the uncut error.
        speedLow << std::min(p.FlatSpeedError, 0.9 * p.FlatSpeed);
        speedHigh << p.FlatSpeedError;
    }
    galaxies_->setData(speed, mass, true);
    auto* errors = new QCPErrorBars(plot_->xAxis, plot_->yAxis);
    errors->setErrorType(QCPErrorBars::etKeyError);
    // Error bars have no positions of their own: entry i belongs to point i of galaxies_. Both
    // must therefore be filled in the same order, as the loop above does.
    errors->setDataPlottable(galaxies_);
    errors->setData(speedLow, speedHigh);
    errors->setPen(QPen(QColor(150, 170, 210)));
    // Plottables join the legend by themselves; the name of galaxies_ already explains the bars.
    errors->removeFromLegend();

    // A factor on each side gives equal margins on a log axis: speeds from 20 to 300 give about 13
    // to 450. Without any points a fixed range stands in, since front() and back() need an
    // element.
    const double low = speed.isEmpty() ? 10 : speed.front() / 1.5;
    const double high = speed.isEmpty() ? 400 : speed.back() * 1.5;
    line_ = plot_->addGraph();
    line_->setPen(QPen(Qt::black, 2));
    // Two ends are enough, because a power law is straight on log-log axes. With slope 3.5 and
    // intercept 3, a speed of 100 gives 10^(3.5 · 2 + 3) = 10^10.
    QVector<double> lineSpeed{low, high}, lineMass;
    for (const double v : lineSpeed)
        lineMass << std::pow(10.0, fit_.Slope * std::log10(v) + fit_.Intercept);
    line_->setData(lineSpeed, lineMass, true);

    // Added after the other graphs, so the ring is drawn over the discs; without a brush the disc
    // inside stays visible.
    highlight_ = plot_->addGraph();
    highlight_->setLineStyle(QCPGraph::lsNone);
    highlight_->setScatterStyle(
        QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(QColor(200, 0, 0), 2), QBrush(Qt::NoBrush), 14));

    plot_->xAxis->setRange(low, high);
    // The points are sorted by speed, not by mass, so the extremes must be searched for. With no
    // points both iterators equal end() and must not be dereferenced.
    const auto [lightest, heaviest] = std::minmax_element(mass.begin(), mass.end());
    if (lightest != mass.end())
        plot_->yAxis->setRange(*lightest / 3, *heaviest * 3);
    plot_->legend->setVisible(true);
    plot_->legend->setFont(QFont(plot_->font().family(), 8));
    plot_->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignBottom | Qt::AlignRight);

    export_ = new QPushButton;
    export_->setObjectName("LabTullyFisherExport");
    auto* top = new QHBoxLayout;
    top->addStretch(1);
    top->addWidget(export_);
    fitLabel_ = new QLabel;
    fitLabel_->setObjectName("LabTullyFisherFit");
    fitLabel_->setWordWrap(true);
    fitLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    noteLabel_ = new QLabel;
    noteLabel_->setObjectName("LabTullyFisherNote");
    noteLabel_->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top);
    layout->addWidget(plot_, 1);
    layout->addWidget(fitLabel_);
    layout->addWidget(noteLabel_);

    connect(export_, &QPushButton::clicked, this, [this] {
        const QString path = labexport::askPath(this, "tully_fisher.png");
        if (!path.isEmpty())
            exportTo(path);
    });
    // Comes last because it sets texts on the graphs, labels and button created above.
    retranslate();
}

// Looks the name up by exact match among the points. If nothing matches, the empty vectors clear
// the earlier ring, and the legend says that the galaxy has no flat speed; an unknown name gets
// the same words. highlighted_ and the ring's data must be set before describePlot(), which reads
// both.
void TullyFisherPage::setHighlightedGalaxy(const QString& name) {
    highlighted_ = name;
    QVector<double> speed, mass;
    const std::string key = name.toStdString();
    for (const TullyFisherPoint& p : points_)
        if (!key.empty() && p.Galaxy == key) {
            speed << p.FlatSpeed;
            mass << p.BaryonicMass;
        }
    highlight_->setData(speed, mass, true);
    highlight_->setName(speed.isEmpty() && !name.isEmpty() ? tr("%1: keine flache Geschwindigkeit").arg(name)
                        : name.isEmpty()                   ? tr("gewählte Galaxie")
                                                           : name);
    describePlot();
    plot_->replot();
}

bool TullyFisherPage::highlightShown() const {
    return highlight_->dataCount() > 0;
}

QString TullyFisherPage::fitText() const {
    return fitLabel_->text();
}

// QString::number() ignores the locale, so the decimal sign is a point and cannot clash with the
// commas. Six significant digits turn a mass of 45678901234 into 4.56789e+10.
QString TullyFisherPage::csv() const {
    QString text = "galaxy,vflat_kms,vflat_err_kms,mbar_msun\n";
    for (const TullyFisherPoint& p : points_)
        text += QString::fromStdString(p.Galaxy) + ',' + QString::number(p.FlatSpeed, 'g', 6) + ',' +
                QString::number(p.FlatSpeedError, 'g', 6) + ',' + QString::number(p.BaryonicMass, 'g', 6) +
                '\n';
    return text;
}

bool TullyFisherPage::exportTo(const QString& path) {
    // The suffix decides the format regardless of case, so "data.CSV" also gives a table; any
    // other suffix is left to savePlot().
    if (QFileInfo(path).suffix().toLower() == "csv")
        return labexport::saveCsv(*this, path, csv());
    return labexport::savePlot(*this, *plot_, path);
}

void TullyFisherPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void TullyFisherPage::retranslate() {
    title_->setText(tr("Baryonische Tully-Fisher-Relation: %1 SPARC-Galaxien mit flacher Rotationskurve")
                        .arg(points_.size()));
    plot_->xAxis->setLabel(tr("V_flat: Geschwindigkeit im flachen Teil [km/s]"));
    plot_->yAxis->setLabel(tr("M_bar = 0,5 · L[3,6] + 1,33 · M_HI [M☉]"));
    galaxies_->setName(tr("Galaxien (V_flat ± 1σ)"));
    line_->setName(tr("Gerade: M_bar ∝ V_flat^%1").arg(LabText::decimal(fit_.Slope, 2)));
    // With a galaxy chosen, the legend entry set by setHighlightedGalaxy() must not be overwritten
    // by the general one.
    if (highlighted_.isEmpty())
        highlight_->setName(tr("gewählte Galaxie"));
    // The first arg() fills %1 to %3 in a single pass, and the second puts the count into the
    // remaining %4.
    accessible::showText(
        fitLabel_,
        tr("Steigung %1 ± %2, Streuung %3 dex um die Gerade (%4 Galaxien). Methode: gewöhnliche kleinste "
           "Quadrate von log M_bar auf log V_flat, jede Galaxie gleich gewichtet. Zum Vergleich Lelli, "
           "McGaugh & Schombert 2016 (ApJL 816, L14): 118 Galaxien mit den besten Daten, Anpassung mit den "
           "Fehlern beider Größen: Steigung nahe 4 und eine Streuung von nur etwa 0,1 dex. Die gewöhnliche "
           "Anpassung aller Galaxien, auch solcher mit unsicheren Daten, macht die Gerade flacher: Fehler "
           "in V_flat ziehen die Steigung nach unten.")
            .arg(LabText::decimal(fit_.Slope, 2), LabText::decimal(fit_.SlopeError, 2),
                 LabText::decimal(fit_.ScatterDex, 2))
            .arg(fit_.Points));
    fitLabel_->setAccessibleName(tr("Ergebnis der Anpassung"));
    accessible::showText(
        noteLabel_, tr("L[3,6] der Tabelle ist das Licht der ganzen Galaxie: Es zählt überall mit Υ = 0,5, "
                       "der höhere Wert des Bulges (0,7) bleibt unberücksichtigt. Der Faktor 1,33 rechnet "
                       "das Helium zum Wasserstoff."));
    noteLabel_->setAccessibleName(tr("Hinweise zu den Daten"));
    export_->setText(tr("Exportieren …"));
    export_->setAccessibleName(tr("Diagramm als PNG oder PDF, Daten als CSV exportieren"));
    plot_->setAccessibleName(tr("Diagramm der baryonischen Tully-Fisher-Relation"));
    describePlot();
    plot_->replot();
}

// Composed from the current fit and ring, so it has to run again after either the language or the
// ring changes. The ringed galaxy is named just when a ring is really drawn, not whenever a name
// is set.
void TullyFisherPage::describePlot() {
    QString words = tr("M_bar über V_flat, beide Achsen logarithmisch: %1 Galaxien und die Gerade mit der "
                       "Steigung %2.")
                        .arg(points_.size())
                        .arg(LabText::decimal(fit_.Slope, 2));
    if (highlightShown())
        words += ' ' + tr("Eingekreist: %1.").arg(highlighted_);
    accessible::describe(plot_, words);
}
