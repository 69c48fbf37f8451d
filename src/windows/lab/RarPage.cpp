/*
 * Plots observed against baryonic acceleration on log axes, with a g† that can be set by slider or
 * by a fit. The constructor loads the SPARC points and sorts them by g_bar once; the error bars,
 * the colour classes and the ring are then drawn from that one order. g† is stored only as the
 * slider's position, so setting it moves the slider, whose signal redraws the curve and rewrites
 * the texts. The fit result is kept apart from it and stays on show when the slider moves on.
 * Visible words are set in retranslate, which runs at the end of construction and again on a
 * language change.
 */
#include "windows/lab/RarPage.h"

#include "analysis/SparcCatalogue.h"
#include "windows/AccessibleText.h"
#include "windows/lab/LabExport.h"
#include "windows/lab/LabText.h"
#include "windows/lab/LogAxes.h"
#include "windows/lab/PointClasses.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {
// The slider counts g† in steps of 0.01e-10 m/s^2.
constexpr double SliderUnit = 1e-12;
// In slider steps, so g† runs from 50 × 1e-12 = 0.5e-10 to 300 × 1e-12 = 3.0e-10 m/s^2.
constexpr int SliderLow = 50, SliderHigh = 300;
// The slider starts at the published value (McGaugh, Lelli & Schombert 2016, PRL 117, 201101).
constexpr double PublishedGDagger = 1.20e-10;

// Indexed by the class number from densityClasses.
const QColor DensityColours[] = {QColor(70, 110, 200), QColor(50, 160, 200), QColor(60, 175, 120),
                                 QColor(160, 195, 50), QColor(240, 165, 40), QColor(215, 60, 30)};
// Indexed by the class number from galaxyClasses; with more galaxies than colours, several have to
// share one.
const QColor GalaxyColours[] = {QColor(31, 119, 180),  QColor(255, 127, 14),  QColor(44, 160, 44),
                                QColor(214, 39, 40),   QColor(148, 103, 189), QColor(140, 86, 75),
                                QColor(227, 119, 194), QColor(127, 127, 127), QColor(188, 189, 34),
                                QColor(23, 190, 207)};
// Also the number of class graphs, so a colour added to the table brings its graph with it.
constexpr int ClassCount = int(std::size(GalaxyColours));
// Must not exceed ClassCount: fillClasses sorts either colouring into ClassCount buckets, and a
// larger density class would index past them.
constexpr int DensityClassCount = int(std::size(DensityColours));

// The lower error reaches at most 90 % of the way to zero, which a logarithmic axis cannot show.
double lowerError(double value, double error) {
    // For a value of 1e-10 with an error of 1.5e-10 the bar goes down 0.9e-10 and ends at 1e-11,
    // one decade below the point; an error of 0.2e-10 is kept as it is.
    return std::min(error, 0.9 * value);
}

// A small smooth disc, drawn once: copying it to every point is far quicker than drawing thousands of
// smoothed circles.
QPixmap discPixmap(const QColor& colour) {
    // The disc is 4 pixels wide in a 5-pixel square, which leaves half a pixel on each side for
    // the smoothed edge.
    constexpr int Size = 5;
    QPixmap pixmap(Size, Size);
    // A new pixmap's contents are undefined; without this the corners around the disc would show
    // as a box.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(0.5, 0.5, Size - 1, Size - 1));
    return pixmap;
}

// Divides out the power that the labels print as × 10⁻¹⁰: 1.2e-10 goes into the text as 1.2.
QString tenToMinusTen(double value) {
    return LabText::decimal(value / 1e-10, 2);
}
} // namespace

// The order matters. The points must be there before buildPlot takes its ranges from them, and the
// widgets get their items and values before the signals are connected, so no slot runs on a
// half-built page.
RarPage::RarPage(QWidget* parent) : QWidget(parent) {
    setObjectName("LabRarPage");
    points_ = sparcAccelerationPoints(sparcCatalogue());
    // The graphs are later told that their data is already sorted, and the error bars find their
    // point by index, so this order must not change afterwards. The stable sort keeps points of
    // equal g_bar in the order they came in.
    std::stable_sort(
        points_.begin(), points_.end(),
        [](const AccelerationPoint& a, const AccelerationPoint& b) { return a.Baryonic < b.Baryonic; });

    plot_ = new QCustomPlot;
    plot_->setObjectName("LabRarPlot");
    plot_->setMinimumSize(360, 300);
    buildPlot();

    colouringBox_ = new QComboBox;
    colouringBox_->setObjectName("LabRarColouring");
    // Two nameless entries hold the places: retranslate only renames items 0 and 1, and the signal
    // below reads index 1 as colouring by galaxy.
    colouringBox_->addItems({QString(), QString()});
    export_ = new QPushButton;
    export_->setObjectName("LabRarExport");
    auto* top = new QHBoxLayout;
    top->addWidget(colouringBox_);
    top->addStretch(1);
    top->addWidget(export_);

    gDaggerLabel_ = new QLabel;
    gDaggerLabel_->setObjectName("LabRarGDaggerValue");
    gDaggerLabel_->setMinimumWidth(180);
    gDaggerSlider_ = new QSlider(Qt::Horizontal);
    gDaggerSlider_->setObjectName("LabRarGDagger");
    gDaggerSlider_->setRange(SliderLow, SliderHigh);
    // Rounded, not cut off: the quotient of the two doubles may fall just short of 120, and a
    // plain cast would then give 119.
    gDaggerSlider_->setValue(int(std::lround(PublishedGDagger / SliderUnit)));
    fitButton_ = new QPushButton;
    fitButton_->setObjectName("LabRarFit");
    auto* relationRow = new QHBoxLayout;
    relationRow->addWidget(gDaggerLabel_);
    relationRow->addWidget(gDaggerSlider_, 1);
    relationRow->addWidget(fitButton_);

    fitLabel_ = new QLabel;
    fitLabel_->setObjectName("LabRarFitResult");
    fitLabel_->setWordWrap(true);
    fitLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    noteLabel_ = new QLabel;
    noteLabel_->setObjectName("LabRarNote");
    noteLabel_->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top);
    layout->addWidget(plot_, 1);
    layout->addLayout(relationRow);
    layout->addWidget(fitLabel_);
    layout->addWidget(noteLabel_);

    connect(colouringBox_, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { setColouring(index == 1 ? Colouring::Galaxy : Colouring::Density); });
    // Runs for a drag and for setGDagger alike, but only when the slider's whole number changes.
    connect(gDaggerSlider_, &QSlider::valueChanged, this, [this] {
        sayGDagger();
        drawRelation();
        plot_->replot();
    });
    connect(fitButton_, &QPushButton::clicked, this, &RarPage::fitGDagger);
    connect(export_, &QPushButton::clicked, this, [this] {
        const QString path = labexport::askPath(this, "beschleunigungsrelation.png");
        if (!path.isEmpty())
            exportTo(path);
    });

    fillClasses();
    drawRelation();
    retranslate();
}

// Creates the plottables once; later calls only replace their data, pens or names. They are drawn
// in the order they are added, which puts the error bars at the bottom, then the coloured points,
// the two lines, the model's diamonds and the ring on top.
void RarPage::buildPlot() {
    title_ = new QCPTextElement(plot_, QString(), QFont(plot_->font().family(), 10, QFont::Bold));
    // Moves the axis rect down from row 0, where QCustomPlot puts it, to free the top row for the
    // title.
    plot_->plotLayout()->insertRow(0);
    plot_->plotLayout()->addElement(0, 0, title_);
    labexport::addCredit(*plot_);
    makeLogAxis(*plot_->xAxis);
    makeLogAxis(*plot_->yAxis);

    // One graph carries every point for the two sets of error bars; the coloured classes draw over it.
    errorCarrier_ = plot_->addGraph();
    // With neither line nor symbol this graph is invisible; it only lends its positions to the
    // error bars.
    errorCarrier_->setLineStyle(QCPGraph::lsNone);
    errorCarrier_->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
    errorCarrier_->removeFromLegend();
    QVector<double> gbar, gobs, gbarLow, gbarHigh, gobsLow, gobsHigh;
    // Start values outside the data on the far side: accelerations here are positive and far below
    // 1 m/s^2, so the first point replaces all four.
    double lowX = 1, highX = 0, lowY = 1, highY = 0;
    for (const AccelerationPoint& p : points_) {
        gbar << p.Baryonic;
        gobs << p.Observed;
        gbarLow << lowerError(p.Baryonic, p.BaryonicError);
        gbarHigh << p.BaryonicError;
        gobsLow << lowerError(p.Observed, p.ObservedError);
        gobsHigh << p.ObservedError;
        lowX = std::min(lowX, p.Baryonic);
        highX = std::max(highX, p.Baryonic);
        lowY = std::min(lowY, p.Observed);
        highY = std::max(highY, p.Observed);
    }
    // The last argument promises data sorted by key, which skips the sort; the error arrays below
    // are matched to this graph by index.
    errorCarrier_->setData(gbar, gobs, true);
    const QPen errorPen(QColor(200, 200, 200));
    baryonicErrors_ = new QCPErrorBars(plot_->xAxis, plot_->yAxis);
    baryonicErrors_->setErrorType(QCPErrorBars::etKeyError);
    observedErrors_ = new QCPErrorBars(plot_->xAxis, plot_->yAxis);
    observedErrors_->setErrorType(QCPErrorBars::etValueError);
    for (QCPErrorBars* bars : {baryonicErrors_, observedErrors_}) {
        // Error bars have no positions of their own; entry k of the bars belongs to point k of
        // this graph.
        bars->setDataPlottable(errorCarrier_);
        bars->setPen(errorPen);
        bars->setWhiskerWidth(0);
        // Thousands of one-pixel bars: smoothing them costs most of a redraw and shows nothing.
        bars->setAntialiased(false);
        bars->removeFromLegend();
    }
    baryonicErrors_->setData(gbarLow, gbarHigh);
    observedErrors_->setData(gobsLow, gobsHigh);

    // The graphs exist for both colourings. Only the first keeps its legend entry, so the points
    // appear there once instead of ten times.
    for (int c = 0; c < ClassCount; ++c) {
        QCPGraph* graph = plot_->addGraph();
        graph->setLineStyle(QCPGraph::lsNone);
        if (c > 0)
            graph->removeFromLegend();
        classGraphs_.push_back(graph);
    }

    // Both lines span the whole diagram, a decade beyond the points either way.
    const double lineLow = std::min(lowX, lowY) / 10, lineHigh = std::max(highX, highY) * 10;
    // y = x is straight on two logarithmic axes of any range, so its two end points are enough;
    // the relation is curved and gets its samples in drawRelation.
    unity_ = plot_->addGraph();
    unity_->setData({lineLow, lineHigh}, {lineLow, lineHigh}, true);
    unity_->setPen(QPen(Qt::black, 1.2, Qt::DashLine));
    relation_ = plot_->addGraph();
    relation_->setPen(QPen(QColor(0, 0, 0), 2.2));

    modelGraph_ = plot_->addGraph();
    modelGraph_->setLineStyle(QCPGraph::lsNone);
    modelGraph_->setScatterStyle(
        QCPScatterStyle(QCPScatterStyle::ssDiamond, QPen(Qt::black, 1.2), QBrush(QColor(255, 230, 0)), 9));
    highlightGraph_ = plot_->addGraph();
    highlightGraph_->setLineStyle(QCPGraph::lsNone);
    highlightGraph_->setScatterStyle(
        QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(QColor(200, 0, 0), 1.8), QBrush(Qt::NoBrush), 10));

    // A factor, not a sum, because the axes are logarithmic: 1.6 leaves the same gap of about 0.2
    // decades at both ends.
    const double pad = 1.6;
    plot_->xAxis->setRange(lowX / pad, highX * pad);
    plot_->yAxis->setRange(lowY / pad, highY * pad);
    plot_->legend->setVisible(true);
    plot_->legend->setFont(QFont(plot_->font().family(), 8));
    plot_->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignBottom | Qt::AlignRight);
}

// Sorts the points into one bucket for each class and hands each bucket to its graph. It does not
// replot; the caller does.
void RarPage::fillClasses() {
    const std::vector<int> classes = colouring_ == Colouring::Density
                                         ? densityClasses(points_, DensityClassCount)
                                         : galaxyClasses(points_, ClassCount);
    // Sized for the larger class count in both colourings. By density the buckets from 6 on stay
    // empty, and setting them still clears the points that a colouring by galaxy left in those
    // graphs.
    std::vector<QVector<double>> keys(ClassCount), values(ClassCount);
    // classes[k] belongs to points_[k]. Walking in that order keeps each bucket sorted by g_bar,
    // which the setData below relies on.
    for (std::size_t k = 0; k < points_.size(); ++k) {
        keys[std::size_t(classes[k])] << points_[k].Baryonic;
        values[std::size_t(classes[k])] << points_[k].Observed;
    }
    for (int c = 0; c < ClassCount; ++c) {
        // The clamp keeps the index inside the six density colours for graphs 6 to 9, which hold
        // no points in that colouring.
        const QColor colour = colouring_ == Colouring::Density
                                  ? DensityColours[std::min(c, DensityClassCount - 1)]
                                  : GalaxyColours[c];
        QCPGraph* graph = classGraphs_[std::size_t(c)];
        graph->setScatterStyle(QCPScatterStyle(discPixmap(colour)));
        graph->setData(keys[std::size_t(c)], values[std::size_t(c)], true);
    }
}

// Samples the relation at 201 values of g_bar, evenly spaced in the logarithm, and puts the
// present g† into the legend. The axis range must be set before, and the caller replots.
void RarPage::drawRelation() {
    const double g = gDagger();
    const QCPRange range = plot_->xAxis->range();
    constexpr int Steps = 200;
    QVector<double> x, y;
    // A decade beyond the axis on each side, so the curve leaves the frame instead of ending in
    // it. An axis from 1e-12 to 1e-8 gives exponents -13 to -7, in steps of 0.03.
    const double low = std::log10(range.lower / 10), high = std::log10(range.upper * 10);
    for (int k = 0; k <= Steps; ++k) {
        const double gbar = std::pow(10.0, low + (high - low) * k / Steps);
        x << gbar;
        y << relationObserved(gbar, g);
    }
    relation_->setData(x, y, true);
    relation_->setName(tr("Beziehung mit g† = %1 × 10⁻¹⁰ m/s²").arg(tenToMinusTen(g)));
}

double RarPage::gDagger() const {
    // Position 120 gives 1.2e-10 m/s^2; the value is exact only to the slider's step.
    return gDaggerSlider_->value() * SliderUnit;
}

void RarPage::setGDagger(double value) {
    // Rounds to the step and is held to the slider's range: 1.204e-10 is stored as 120 and read
    // back as 1.20e-10, and 5e-10 ends at 3.0e-10.
    gDaggerSlider_->setValue(int(std::lround(value / SliderUnit)));
}

// fit_ and fitted_ are set before the slider moves, since its signal already writes the result
// text from them.
void RarPage::fitGDagger() {
    fit_ = fitRelation(points_);
    fitted_ = true;
    setGDagger(fit_.GDagger);
    // Needed when the fit lands on the step where the slider stands: it then sends no signal, and
    // the result would not appear.
    sayGDagger();
}

void RarPage::setColouring(Colouring colouring) {
    // Stored before the box is changed: a new index sends the box's signal, which calls this
    // method again with the same colouring. That inner call finds the index in place, so it goes
    // no deeper.
    colouring_ = colouring;
    colouringBox_->setCurrentIndex(colouring == Colouring::Galaxy ? 1 : 0);
    fillClasses();
    plot_->replot();
}

void RarPage::setHighlightedGalaxy(const QString& name) {
    highlighted_ = name;
    QVector<double> x, y;
    const std::string key = name.toStdString();
    for (const AccelerationPoint& p : points_)
        if (!key.empty() && p.Galaxy == key) {
            x << p.Baryonic;
            y << p.Observed;
        }
    highlightGraph_->setData(x, y, true);
    highlightGraph_->setName(x.isEmpty() ? tr("gewählte Galaxie: keine Punkte") : name);
    describePlot();
    plot_->replot();
}

void RarPage::setModelMeasurements(const std::vector<AccelerationPoint>& points) {
    model_.clear();
    // Filtered into model_ and not just into the graph, so the drawn points, the spoken count and
    // the CSV rows agree.
    for (const AccelerationPoint& p : points)
        if (p.Baryonic > 0 && p.Observed > 0)
            model_.push_back(p);
    QVector<double> x, y;
    for (const AccelerationPoint& p : model_) {
        x << p.Baryonic;
        y << p.Observed;
    }
    // Without the sorted flag, unlike the SPARC graphs: measurements come in any order of g_bar,
    // and the graph has to sort them.
    modelGraph_->setData(x, y);
    describePlot();
    plot_->replot();
}

int RarPage::highlightedPointCount() const {
    return highlightGraph_->dataCount();
}

int RarPage::modelPointCount() const {
    return modelGraph_->dataCount();
}

QString RarPage::fitText() const {
    return fitLabel_->text();
}

// Writes g† into the label, the slider's description and the plot's description, then either a
// hint or the result of the last fit. That result comes from fit_, so moving the slider leaves it
// unchanged.
void RarPage::sayGDagger() {
    gDaggerLabel_->setText(tr("g† = %1 × 10⁻¹⁰ m/s²").arg(tenToMinusTen(gDagger())));
    accessible::describe(gDaggerSlider_, gDaggerLabel_->text());
    describePlot();
    if (!fitted_) {
        accessible::showText(fitLabel_,
                             tr("„g† anpassen“ sucht den Wert, um den die Punkte am engsten liegen."));
        return;
    }
    accessible::showText(
        fitLabel_,
        tr("Angepasst: g† = (%1 ± %2) × 10⁻¹⁰ m/s², Streuung um die Beziehung %3 dex, %4 Punkte. Methode: "
           "kleinste Quadrate in log g_obs, ungewichtet (jeder Punkt zählt gleich). Veröffentlicht (McGaugh, "
           "Lelli & Schombert 2016, mit allen Fehlern gewichtet): 1,20 ± 0,02 (stat.) ± 0,24 (syst.) × "
           "10⁻¹⁰ m/s².")
            .arg(tenToMinusTen(fit_.GDagger), tenToMinusTen(fit_.GDaggerError),
                 LabText::decimal(fit_.ScatterDex, 3))
            .arg(fit_.Points));
}

// Rebuilt from the current state at each call, so whoever changes g†, the ring or the model's
// points has to call it afterwards.
void RarPage::describePlot() {
    std::set<std::string> galaxies;
    for (const AccelerationPoint& p : points_)
        galaxies.insert(p.Galaxy);
    QString words = tr("g_obs über g_bar, beide Achsen logarithmisch: %1 Punkte aus %2 SPARC-Galaxien, die "
                       "Einheitslinie und die Beziehung mit g† = %3 × 10⁻¹⁰ m/s².")
                        .arg(points_.size())
                        .arg(galaxies.size())
                        .arg(tenToMinusTen(gDagger()));
    if (highlightGraph_->dataCount() > 0)
        words +=
            ' ' + tr("Eingekreist: %1 mit %2 Punkten.").arg(highlighted_).arg(highlightGraph_->dataCount());
    if (!model_.empty())
        words += ' ' + tr("Eigene Messungen im Modell: %1.").arg(model_.size());
    accessible::describe(plot_, words);
}

QString RarPage::csv() const {
    // The column names carry the units: radii in kpc, accelerations and their errors in m/s^2.
    QString text = "galaxy,r_kpc,gbar_ms2,gbar_err_ms2,gobs_ms2,gobs_err_ms2\n";
    const auto row = [&text](const QString& name, const AccelerationPoint& p) {
        // QString::number writes a decimal point in any language, so the comma stays free as the
        // separator. Six significant digits suit values near 1e-10, where fixed decimals would
        // give zeros.
        text += name + ',' + QString::number(p.RadiusKpc, 'g', 6) + ',' +
                QString::number(p.Baryonic, 'g', 6) + ',' + QString::number(p.BaryonicError, 'g', 6) + ',' +
                QString::number(p.Observed, 'g', 6) + ',' + QString::number(p.ObservedError, 'g', 6) + '\n';
    };
    for (const AccelerationPoint& p : points_)
        row(QString::fromStdString(p.Galaxy), p);
    for (const AccelerationPoint& p : model_)
        row(tr("Modell"), p);
    return text;
}

bool RarPage::exportTo(const QString& path) {
    // Lower case first, so that ".CSV" counts too; any other suffix goes to the plot export.
    if (QFileInfo(path).suffix().toLower() == "csv")
        return labexport::saveCsv(*this, path, csv());
    return labexport::savePlot(*this, *plot_, path);
}

void RarPage::changeEvent(QEvent* event) {
    // Qt sends this event when a translator is installed or removed.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void RarPage::retranslate() {
    std::set<std::string> galaxies;
    for (const AccelerationPoint& p : points_)
        galaxies.insert(p.Galaxy);
    title_->setText(tr("Radiale Beschleunigungsrelation: %1 Punkte aus %2 SPARC-Galaxien")
                        .arg(points_.size())
                        .arg(galaxies.size()));
    plot_->xAxis->setLabel(tr("g_bar: Beschleunigung durch die sichtbare Materie [m/s²]"));
    plot_->yAxis->setLabel(tr("g_obs: beobachtete Beschleunigung [m/s²]"));
    classGraphs_[0]->setName(tr("SPARC-Punkte ± 1σ"));
    unity_->setName(tr("Einheitslinie g_obs = g_bar (keine Dunkle Materie)"));
    modelGraph_->setName(tr("eigene Messungen im Modell"));
    // With a galaxy chosen the legend shows its name, which must not be overwritten by the general
    // wording.
    if (highlighted_.isEmpty())
        highlightGraph_->setName(tr("gewählte Galaxie"));
    colouringBox_->setItemText(0, tr("Farbe nach Punktdichte"));
    colouringBox_->setItemText(1, tr("Farbe nach Galaxie"));
    colouringBox_->setAccessibleName(tr("Färbung der Punkte"));
    gDaggerSlider_->setAccessibleName(tr("Beschleunigungsskala g†"));
    fitButton_->setText(tr("g† anpassen"));
    fitButton_->setAccessibleName(tr("g† an alle Punkte anpassen"));
    export_->setText(tr("Exportieren …"));
    export_->setAccessibleName(tr("Diagramm als PNG oder PDF, Daten als CSV exportieren"));
    plot_->setAccessibleName(tr("Diagramm der radialen Beschleunigungsrelation"));
    fitLabel_->setAccessibleName(tr("Ergebnis der Anpassung"));
    accessible::showText(
        noteLabel_,
        tr("Auswahl wie veröffentlicht: Qualität 1 oder 2, Neigung ab 30°, Geschwindigkeitsfehler unter 10 "
           "%, "
           "nur Radien mit V_bar² > 0; Υ_Scheibe = 0,5, Υ_Bulge = 0,7. Fehler: δg_obs aus Geschwindigkeit, "
           "Neigung und Entfernung, δg_bar aus 0,1 dex Unsicherheit von Υ. Ohne Dunkle Materie lägen alle "
           "Punkte auf der gestrichelten Linie."));
    noteLabel_->setAccessibleName(tr("Hinweise zu den Daten"));
    // The relation's legend entry and the texts with g† are put together from translated words and
    // numbers, so their own methods write them anew; one replot then shows everything.
    drawRelation();
    sayGDagger();
    plot_->replot();
}
