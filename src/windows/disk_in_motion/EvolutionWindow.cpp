/*
 * Runs a disk simulation on the event thread and shows it as a picture, three plots and captions.
 * setDisk and the controls lead to reset, which reads the model and builds a new evolution_; timer
 * ticks or advanceTo then step it, record diagnostics at each tenth of a rotation and draw.
 * evolution_ is null before the first disk and after a reset that could not build one, so the
 * methods check it before use, except recordDiagnostics, which relies on its callers. Texts are
 * written by retranslate at construction and at a language change, and describePlots keeps the
 * spoken descriptions in step with the plotted data.
 */
#include "windows/disk_in_motion/EvolutionWindow.h"

#include "evolution/MeasuredRotation.h"
#include "evolution/SimulationUnits.h"
#include "windows/AccessibleText.h"
#include "windows/ShownPartsOnly.h"
#include "windows/SingleTabStop.h"
#include "windows/disk_in_motion/EvolutionDiskView.h"
#include "windows/disk_in_motion/EvolutionNotes.h"
#include "windows/disk_in_motion/EvolutionTexts.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTextBrowser>
#include <qcustomplot.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// A frame every 30 ms at most: smooth enough for the eye, and the rest of the time is the steps'.
constexpr int FrameMilliseconds = 30;

// Graph 0 is coloured without a check, so graphs must be at least 1.
QCustomPlot* smallPlot(QWidget* parent, int graphs) {
    auto* plot = new QCustomPlot(parent);
    plot->setMinimumHeight(120);
    for (int g = 0; g < graphs; ++g)
        plot->addGraph();
    plot->graph(0)->setPen(QPen(QColor(30, 90, 200), 1.5));
    if (graphs > 1)
        plot->graph(1)->setPen(QPen(QColor(210, 60, 30), 1.5));
    plot->xAxis->setRange(0.0, 1.0);
    return plot;
}

// A small plot of one quantity over time says what it shows in a line above it: along its short upright
// axis the name would be cut, in one language or the other. Two or three ticks keep their labels apart
// there.
QCustomPlot* quantityPlot(QWidget* parent) {
    QCustomPlot* plot = smallPlot(parent, 1);
    // The new row 0 moves the axes down to row 1 and holds an empty title, which setQuantity finds
    // by its position.
    plot->plotLayout()->insertRow(0);
    plot->plotLayout()->addElement(0, 0, new QCPTextElement(plot, QString(), plot->font()));
    plot->yAxis->ticker()->setTickCount(2);
    return plot;
}

// A plot straight from smallPlot has its axes in that cell, not a title; the cast then gives null
// and nothing changes.
void setQuantity(QCustomPlot* plot, const QString& name) {
    if (auto* title = qobject_cast<QCPTextElement*>(plot->plotLayout()->element(0, 0)))
        title->setText(name);
}

} // namespace

// The sliders get their start values before their signals are connected, so setting them causes no
// reset. retranslate comes near the end because it writes to the widgets made here.
EvolutionWindow::EvolutionWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    readShownPartsOnly(*this);
    tabs_ = new QTabWidget(this);
    auto* page = new QWidget(tabs_);
    view_ = new EvolutionDiskView(page);

    auto* panel = new QWidget(page);
    panel->setFixedWidth(380);
    start_ = new QPushButton(panel);
    reset_ = new QPushButton(panel);
    speedLabel_ = new QLabel(panel);
    speed_ = new QSlider(Qt::Horizontal, panel);
    speed_->setRange(1, 20);
    speed_->setValue(4);
    toomreLabel_ = new QLabel(panel);
    toomre_ = new QSlider(Qt::Horizontal, panel);
    toomre_->setRange(10, 25); // Q from 1.0 to 2.5 in tenths
    toomre_->setValue(12);
    halo_ = new QCheckBox(panel);
    haloValues_ = new QLabel(panel);
    time_ = new QLabel(panel);
    time_->setWordWrap(true);
    barPlot_ = quantityPlot(panel);
    // These are the smallest ranges: recordDiagnostics widens them when the data need it and does
    // not go below them.
    barPlot_->yAxis->setRange(0.0, 0.3);
    energyPlot_ = quantityPlot(panel);
    energyPlot_->yAxis->setRange(-0.1, 0.1);
    curvePlot_ = smallPlot(panel, 2);
    curvePlot_->setMinimumHeight(170);
    curvePlot_->legend->setVisible(true);
    curvePlot_->legend->setFont(QFont(font().family(), 8));
    // A rotation curve rises from the centre and stays up: the corner below its outer part is empty.
    curvePlot_->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignBottom | Qt::AlignRight);
    measure_ = new QPushButton(panel);
    // A screen reader names each slider by its quantity and relates it to the caption above it.
    speedLabel_->setBuddy(speed_);
    toomreLabel_->setBuddy(toomre_);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(start_);
    buttons->addWidget(reset_);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(buttons);
    column->addWidget(speedLabel_);
    column->addWidget(speed_);
    column->addWidget(toomreLabel_);
    column->addWidget(toomre_);
    column->addWidget(halo_);
    column->addWidget(haloValues_);
    column->addWidget(time_);
    column->addWidget(barPlot_, 1);
    column->addWidget(energyPlot_, 1);
    column->addWidget(curvePlot_, 2);
    column->addWidget(measure_);

    // Only the view has a stretch factor, so a wider window gives its extra space to the picture.
    auto* row = new QHBoxLayout(page);
    row->addWidget(view_, 1);
    row->addWidget(panel);

    notes_ = new QTextBrowser(tabs_);
    notes_->setOpenExternalLinks(false);
    makeSingleTabStop(*notes_);
    // retranslate titles the tabs by index, 0 for the disk and 1 for the notes, so this order has
    // to stay.
    tabs_->addTab(page, QString());
    tabs_->addTab(notes_, QString());
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(tabs_);

    timer_.setInterval(FrameMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &EvolutionWindow::tick);
    connect(start_, &QPushButton::clicked, this, [this] { setRunning(!running()); });
    connect(reset_, &QPushButton::clicked, this, &EvolutionWindow::reset);
    connect(measure_, &QPushButton::clicked, this, &EvolutionWindow::measureRotationCurve);
    // A new Q or halo is a new disk: the motion starts again from the model's stars.
    connect(toomre_, &QSlider::valueChanged, this, [this] {
        showToomre();
        reset();
    });
    connect(halo_, &QCheckBox::toggled, this, &EvolutionWindow::reset);
    // The view's own size, not the window's: the view is laid out inside the tabs, and at the first
    // showing it gets its size after the window's resize event, so a frame drawn then would stay at the
    // size the view had before it was laid out (smaller, so the disk would look narrower and brighter).
    connect(view_, &EvolutionDiskView::resized, this, [this] {
        if (view_->fitFrame())
            drawFrame();
    });
    connect(speed_, &QSlider::valueChanged, this, &EvolutionWindow::describeSpeed);

    retranslate();
    setMinimumSize(900, 640);
    resize(1000, 720);
}

EvolutionWindow::~EvolutionWindow() = default;

void EvolutionWindow::setDisk(const ModelState* model, std::uint64_t seed, std::uint64_t galaxyNumber) {
    // A null evolution_ counts as a different galaxy, so a disk that could not be built is tried
    // again at the next call. The model is compared by address: changes inside the same
    // ModelState, with seed and number unchanged, do not restart a run.
    const bool sameGalaxy = evolution_ && model == model_ && seed == seed_ && galaxyNumber == galaxyNumber_;
    model_ = model;
    seed_ = seed;
    galaxyNumber_ = galaxyNumber;
    if (!sameGalaxy)
        reset();
}

const QImage& EvolutionWindow::diskPicture() const {
    return view_->frame();
}

// Without an evolution, a request to run ends as a pause. The button's text follows the timer's
// real state, so it then reads Start.
void EvolutionWindow::setRunning(bool running) {
    if (running && evolution_)
        timer_.start();
    else
        timer_.stop();
    start_->setText(timer_.isActive() ? tr("Anhalten") : tr("Start"));
}

// Stops the run, empties the plots and, if a model is set, builds a new evolution from its stars
// and the present controls. The new disk stays paused, with its first curve, diagnostics and frame
// shown.
void EvolutionWindow::reset() {
    setRunning(false);
    // The old evolution goes first: if building the new one throws, evolution_ stays null and
    // setRunning will not start the timer.
    evolution_.reset();
    barPlot_->graph(0)->data()->clear();
    energyPlot_->graph(0)->data()->clear();
    curvePlot_->graph(0)->data()->clear();
    curvePlot_->graph(1)->data()->clear();
    measuredAt_.reset();
    curvePlot_->graph(1)->setName(tr("jetzt"));
    // Needed this early because the returns below would otherwise leave the old values in the
    // descriptions.
    describePlots();
    if (!model_)
        return;
    // Taken and shown even with the halo switched off; the settings get them only if the box is
    // checked. The copy lets retranslate rewrite the label with this run's values after the
    // sliders have moved.
    haloTaken_ = HaloSliders::parameters(model_->Halo.DensityPosition, model_->Halo.CoreRadiusPosition);
    haloValues_->setText(EvolutionTexts::halo(haloTaken_));
    evolution::EvolutionSettings settings;
    settings.ToomreQ = toomre_->value() / 10.0;
    if (halo_->isChecked())
        settings.Halo = haloTaken_;
    try {
        evolution_ = std::make_unique<evolution::DiskEvolution>(
            *model_, settings, evolution::evolutionDraws(seed_, galaxyNumber_));
    } catch (const std::invalid_argument&) {
        time_->setText(tr("Diese Galaxie hat zu wenige Sterne, um sie in Bewegung zu setzen."));
        // drawFrame draws no stars without an evolution, so the previous disk is wiped here.
        view_->frame().fill(Qt::black);
        view_->update();
        return;
    }
    // The rotation curve over the disk that the mesh holds, in half kiloparsecs.
    curveRadii_.clear();
    // The limit is 0.45 of the mesh's half width in kiloparsecs, but at most 25: a half width of
    // 40 kpc gives 18 kpc and 36 radii, one of 60 kpc gives 25 kpc and 50 radii.
    const double outermost =
        std::min(25.0, 0.45 * evolution_->mesh().halfWidth() / evolution::gridUnitsPerKiloparsec());
    // The 1e-9 keeps the last radius when rounding leaves outermost just below a multiple of 0.5.
    for (double r = 0.5; r <= outermost + 1e-9; r += 0.5)
        curveRadii_.push_back(r);
    // measureRotationCurve samples the same curveRadii_ later, so the two curves can be compared
    // point by point.
    const auto& stars = evolution_->stars();
    for (const double r : curveRadii_)
        curvePlot_->graph(0)->addData(
            r, evolution::measuredCircularSpeed(stars.X, stars.Y, evolution_->halo(),
                                                r * evolution::gridUnitsPerKiloparsec()));
    curvePlot_->rescaleAxes();
    // Has to follow rescaleAxes, which would start the axis at the smallest speed and exaggerate
    // the curve's rise.
    curvePlot_->yAxis->setRangeLower(0.0);
    curvePlot_->replot();
    recordDiagnostics();
    drawFrame();
    showTime();
}

void EvolutionWindow::tick() {
    if (!evolution_) {
        setRunning(false);
        return;
    }
    for (int s = 0; s < speed_->value(); ++s) {
        evolution_->step();
        // Tested after each single step, so a high speed skips no record: with 50 steps to a tenth
        // and 20 per tick, the record falls after the tenth step of the third tick.
        if (evolution_->stepCount() % evolution_->stepsPerTenthOfRotation() == 0)
            recordDiagnostics();
    }
    drawFrame();
    showTime();
}

// Blocks until the target is reached. A target already passed takes no step but still draws.
// Diagnostics are recorded at the same steps as in tick, so the plots do not depend on which of
// the two moved the disk.
void EvolutionWindow::advanceTo(double rotations) {
    if (!evolution_)
        return;
    // The tolerance avoids one step too many when rotations() misses the target only by rounding.
    while (evolution_->rotations() < rotations - 1e-9) {
        evolution_->step();
        if (evolution_->stepCount() % evolution_->stepsPerTenthOfRotation() == 0)
            recordDiagnostics();
    }
    drawFrame();
    showTime();
}

void EvolutionWindow::recordDiagnostics() {
    const evolution::EvolutionDiagnostics d = evolution_->diagnostics();
    barPlot_->graph(0)->addData(d.Rotations, d.BarAmplitude);
    energyPlot_->graph(0)->addData(d.Rotations, 100.0 * d.EnergyError);
    // The time axis ends at a whole rotation, at least 1, so it grows in jumps: 2.3 rotations give
    // an axis to 3.
    const double shownRotations = std::max(1.0, std::ceil(d.Rotations));
    for (QCustomPlot* plot : {barPlot_, energyPlot_}) {
        plot->xAxis->setRange(0.0, shownRotations);
        bool found = false;
        // Spans the points since the last reset, so the axes do not shrink back within a run: a
        // largest bar amplitude of 0.4 keeps the axis at 0.44 even after the bar weakens.
        const QCPRange values = plot->graph(0)->getValueRange(found);
        if (plot == barPlot_)
            plot->yAxis->setRange(0.0, std::max(0.3, 1.1 * values.upper));
        else
            plot->yAxis->setRange(std::min(-0.1, 1.2 * values.lower), std::max(0.1, 1.2 * values.upper));
        // A queued replot waits for the event loop and merges repeated requests, so advanceTo does
        // not paint once per record.
        plot->replot(QCustomPlot::rpQueuedReplot);
    }
    describePlots();
}

void EvolutionWindow::drawFrame() {
    view_->fitFrame();
    if (evolution_)
        frame_.draw(view_->frame(), evolution_->stars().X, evolution_->stars().Y,
                    0.5 * evolution_->mesh().halfWidth());
    view_->update();
}

// Replaces the second curve with one from the stars' present positions; the first stays as reset
// measured it. The run need not be paused, since this is called between ticks on the same thread.
void EvolutionWindow::measureRotationCurve() {
    if (!evolution_)
        return;
    curvePlot_->graph(1)->data()->clear();
    const auto& stars = evolution_->stars();
    for (const double r : curveRadii_)
        curvePlot_->graph(1)->addData(
            r, evolution::measuredCircularSpeed(stars.X, stars.Y, evolution_->halo(),
                                                r * evolution::gridUnitsPerKiloparsec()));
    // Kept so that retranslate can write the legend again in another language.
    measuredAt_ = evolution_->rotations();
    curvePlot_->graph(1)->setName(EvolutionTexts::measuredAfter(*measuredAt_));
    curvePlot_->rescaleAxes();
    curvePlot_->yAxis->setRangeLower(0.0);
    curvePlot_->replot();
    describePlots();
}

void EvolutionWindow::showTime() {
    if (!evolution_)
        return;
    time_->setText(EvolutionTexts::time(evolution_->timeMyr(), evolution_->rotations()));
}

void EvolutionWindow::showToomre() {
    toomreLabel_->setText(EvolutionTexts::toomre(toomre_->value() / 10.0));
    accessible::describe(toomre_, EvolutionTexts::numbers().toString(toomre_->value() / 10.0, 'f', 1));
}

void EvolutionWindow::describeSpeed() {
    accessible::describe(speed_, tr("%1 Schritte je Bild").arg(speed_->value()));
}

// Reads back what the plots hold, so it has to be called after a change of their data, of the
// second curve's name or of the language.
void EvolutionWindow::describePlots() {
    const QLocale locale = EvolutionTexts::numbers();
    const auto number = [&locale](double value, int decimals) {
        return locale.toString(value, 'f', decimals);
    };
    bool found = false;
    // The data are sorted by key and constEnd lies past the last point, so the one before it is
    // the newest; an empty container has none, hence the test first.
    const QCPGraphDataContainer& bar = *barPlot_->graph(0)->data();
    accessible::describe(barPlot_, bar.isEmpty()
                                       ? tr("Noch keine Werte.")
                                       : tr("A2 = %1 nach %2 Umläufen, bisher höchstens %3.")
                                             .arg(number((bar.constEnd() - 1)->value, 2),
                                                  number((bar.constEnd() - 1)->key, 1),
                                                  number(barPlot_->graph(0)->getValueRange(found).upper, 2)));
    const QCPGraphDataContainer& energy = *energyPlot_->graph(0)->data();
    accessible::describe(energyPlot_, energy.isEmpty() ? tr("Noch keine Werte.")
                                                       : tr("ΔE = %1 % nach %2 Umläufen.")
                                                             .arg(number((energy.constEnd() - 1)->value, 3),
                                                                  number((energy.constEnd() - 1)->key, 1)));
    QString curve = tr("Noch keine Werte.");
    if (!curvePlot_->graph(0)->data()->isEmpty()) {
        curve = tr("Am Anfang gemessen: bis %1 km/s, von %2 bis %3 kpc.")
                    .arg(number(curvePlot_->graph(0)->getValueRange(found).upper, 0),
                         number(curvePlot_->graph(0)->getKeyRange(found).lower, 1),
                         number(curvePlot_->graph(0)->getKeyRange(found).upper, 1));
        if (!curvePlot_->graph(1)->data()->isEmpty())
            curve += ' ' + tr("Erneut gemessen (%1): bis %2 km/s.")
                               .arg(curvePlot_->graph(1)->name(),
                                    number(curvePlot_->graph(1)->getValueRange(found).upper, 0));
    }
    accessible::describe(curvePlot_, curve);
}

void EvolutionWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void EvolutionWindow::hideEvent(QHideEvent* event) {
    // Closed or minimised, nobody watches: the motion pauses instead of spending the processor on frames
    // no one sees, and waits for Start where it was.
    setRunning(false);
    QWidget::hideEvent(event);
}

// Rewrites the texts from the present state and leaves the run alone, so a language change in
// mid-run moves nothing. The constructor calls it before a disk is set, so it has to cope with no
// model and no evolution.
void EvolutionWindow::retranslate() {
    setWindowTitle(tr("Scheibe in Bewegung"));
    // The key that CompanionWindows gives every window beside the main one (windows/WindowsEntry.h).
    setAccessibleDescription(tr("Strg+Umschalt+H holt das Hauptfenster nach vorn."));
    tabs_->setTabText(0, tr("Scheibe"));
    tabs_->setTabText(1, tr("Für Lehrkräfte"));
    start_->setText(running() ? tr("Anhalten") : tr("Start"));
    reset_->setText(tr("Zurücksetzen"));
    speedLabel_->setText(tr("Geschwindigkeit (Schritte je Bild)"));
    showToomre();
    halo_->setText(tr("Halo aus Dunkler Materie (Werte der Halo-Regler)"));
    measure_->setText(tr("Rotationskurve jetzt messen"));
    barPlot_->xAxis->setLabel(tr("Umläufe"));
    setQuantity(barPlot_, tr("Balkenstärke A2"));
    energyPlot_->xAxis->setLabel(tr("Umläufe"));
    setQuantity(energyPlot_, tr("ΔE (%)"));
    curvePlot_->xAxis->setLabel(tr("Radius (kpc)"));
    curvePlot_->yAxis->setLabel(tr("v (km/s)"));
    curvePlot_->graph(0)->setName(tr("am Anfang"));
    curvePlot_->graph(1)->setName(measuredAt_ ? EvolutionTexts::measuredAfter(*measuredAt_) : tr("jetzt"));
    // Before the first disk haloTaken_ holds nothing read from a model, so the label stays empty.
    if (model_)
        haloValues_->setText(EvolutionTexts::halo(haloTaken_));
    start_->setAccessibleName(tr("Bewegung starten oder anhalten"));
    speed_->setAccessibleName(tr("Geschwindigkeit"));
    toomre_->setAccessibleName(tr("Toomre-Q"));
    describeSpeed();
    tabs_->setAccessibleName(tr("Seiten der Scheibe in Bewegung"));
    view_->setAccessibleName(tr("Die Sternscheibe von oben"));
    barPlot_->setAccessibleName(tr("Balkenstärke über der Zeit"));
    energyPlot_->setAccessibleName(tr("Energiefehler über der Zeit"));
    curvePlot_->setAccessibleName(tr("Rotationskurve am Anfang und jetzt"));
    notes_->setAccessibleName(tr("Hinweise für Lehrkräfte"));
    // Comes after the graphs are named, because the curve's description quotes the second graph's
    // name.
    describePlots();
    accessible::nameQtParts(*this);
    // The axes' numbers with the same separator as the texts beside them.
    for (QCustomPlot* plot : {barPlot_, energyPlot_, curvePlot_}) {
        plot->setLocale(EvolutionTexts::numbers());
        plot->replot();
    }
    notes_->setHtml(evolutionTeacherNotes());
    showTime();
}
