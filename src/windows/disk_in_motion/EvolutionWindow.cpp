#include "windows/disk_in_motion/EvolutionWindow.h"

#include "evolution/MeasuredRotation.h"
#include "evolution/SimulationUnits.h"
#include "windows/SingleTabStop.h"
#include "windows/disk_in_motion/EvolutionDiskView.h"
#include "windows/disk_in_motion/EvolutionNotes.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLocale>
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

QLocale shownLocale() {
    return QLocale();
}

} // namespace

EvolutionWindow::EvolutionWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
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
    barPlot_ = smallPlot(panel, 1);
    barPlot_->yAxis->setRange(0.0, 0.3);
    energyPlot_ = smallPlot(panel, 1);
    energyPlot_->yAxis->setRange(-0.1, 0.1);
    curvePlot_ = smallPlot(panel, 2);
    curvePlot_->setMinimumHeight(170);
    curvePlot_->legend->setVisible(true);
    curvePlot_->legend->setFont(QFont(font().family(), 8));
    measure_ = new QPushButton(panel);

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

    auto* row = new QHBoxLayout(page);
    row->addWidget(view_, 1);
    row->addWidget(panel);

    notes_ = new QTextBrowser(tabs_);
    notes_->setOpenExternalLinks(false);
    makeSingleTabStop(*notes_);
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

    retranslate();
    setMinimumSize(900, 640);
    resize(1000, 720);
}

EvolutionWindow::~EvolutionWindow() = default;

void EvolutionWindow::setDisk(const ModelState* model, std::uint64_t seed, std::uint64_t galaxyNumber,
                              HaloParameters halo) {
    const bool sameGalaxy = evolution_ && model == model_ && seed == seed_ && galaxyNumber == galaxyNumber_;
    model_ = model;
    seed_ = seed;
    galaxyNumber_ = galaxyNumber;
    haloSliders_ = halo;
    const QLocale locale = shownLocale();
    haloValues_->setText(tr("Dichte %1 M☉/pc³, Kernradius %2 kpc")
                             .arg(locale.toString(halo.CentralDensity, 'f', 3))
                             .arg(locale.toString(halo.CoreRadius, 'f', 1)));
    if (!sameGalaxy)
        reset();
}

void EvolutionWindow::setRunning(bool running) {
    if (running && evolution_)
        timer_.start();
    else
        timer_.stop();
    start_->setText(timer_.isActive() ? tr("Anhalten") : tr("Start"));
}

void EvolutionWindow::reset() {
    setRunning(false);
    evolution_.reset();
    barPlot_->graph(0)->data()->clear();
    energyPlot_->graph(0)->data()->clear();
    curvePlot_->graph(0)->data()->clear();
    curvePlot_->graph(1)->data()->clear();
    if (!model_)
        return;
    evolution::EvolutionSettings settings;
    settings.ToomreQ = toomre_->value() / 10.0;
    if (halo_->isChecked())
        settings.Halo = haloSliders_;
    try {
        evolution_ = std::make_unique<evolution::DiskEvolution>(
            *model_, settings, evolution::evolutionDraws(seed_, galaxyNumber_));
    } catch (const std::invalid_argument&) {
        time_->setText(tr("Diese Galaxie hat zu wenige Sterne, um sie in Bewegung zu setzen."));
        view_->frame().fill(Qt::black);
        view_->update();
        return;
    }
    // The rotation curve over the disk that the mesh holds, in half kiloparsecs.
    curveRadii_.clear();
    const double outermost =
        std::min(25.0, 0.45 * evolution_->mesh().halfWidth() / evolution::gridUnitsPerKiloparsec());
    for (double r = 0.5; r <= outermost + 1e-9; r += 0.5)
        curveRadii_.push_back(r);
    const auto& stars = evolution_->stars();
    for (const double r : curveRadii_)
        curvePlot_->graph(0)->addData(
            r, evolution::measuredCircularSpeed(stars.X, stars.Y, evolution_->halo(),
                                                r * evolution::gridUnitsPerKiloparsec()));
    curvePlot_->rescaleAxes();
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
        if (evolution_->stepCount() % evolution_->stepsPerTenthOfRotation() == 0)
            recordDiagnostics();
    }
    drawFrame();
    showTime();
}

void EvolutionWindow::advanceTo(double rotations) {
    if (!evolution_)
        return;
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
    const double shownRotations = std::max(1.0, std::ceil(d.Rotations));
    for (QCustomPlot* plot : {barPlot_, energyPlot_}) {
        plot->xAxis->setRange(0.0, shownRotations);
        bool found = false;
        const QCPRange values = plot->graph(0)->getValueRange(found);
        if (plot == barPlot_)
            plot->yAxis->setRange(0.0, std::max(0.3, 1.1 * values.upper));
        else
            plot->yAxis->setRange(std::min(-0.1, 1.2 * values.lower), std::max(0.1, 1.2 * values.upper));
        plot->replot(QCustomPlot::rpQueuedReplot);
    }
}

void EvolutionWindow::drawFrame() {
    view_->fitFrame();
    if (evolution_)
        frame_.draw(view_->frame(), evolution_->stars().X, evolution_->stars().Y,
                    0.5 * evolution_->mesh().halfWidth());
    view_->update();
}

void EvolutionWindow::measureRotationCurve() {
    if (!evolution_)
        return;
    curvePlot_->graph(1)->data()->clear();
    const auto& stars = evolution_->stars();
    for (const double r : curveRadii_)
        curvePlot_->graph(1)->addData(
            r, evolution::measuredCircularSpeed(stars.X, stars.Y, evolution_->halo(),
                                                r * evolution::gridUnitsPerKiloparsec()));
    curvePlot_->graph(1)->setName(
        tr("nach %1 Umläufen").arg(shownLocale().toString(evolution_->rotations(), 'f', 1)));
    curvePlot_->rescaleAxes();
    curvePlot_->yAxis->setRangeLower(0.0);
    curvePlot_->replot();
}

void EvolutionWindow::showTime() {
    if (!evolution_)
        return;
    const QLocale locale = shownLocale();
    time_->setText(tr("t = %1 Mio. Jahre, %2 Umläufe bei zwei Skalenlängen")
                       .arg(locale.toString(evolution_->timeMyr(), 'f', 0))
                       .arg(locale.toString(evolution_->rotations(), 'f', 2)));
}

void EvolutionWindow::showToomre() {
    toomreLabel_->setText(tr("Toomre-Q: %1").arg(shownLocale().toString(toomre_->value() / 10.0, 'f', 1)));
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

void EvolutionWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (view_->fitFrame())
        drawFrame();
}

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
    barPlot_->yAxis->setLabel(tr("Balkenstärke A2"));
    energyPlot_->xAxis->setLabel(tr("Umläufe"));
    energyPlot_->yAxis->setLabel(tr("ΔE (%)"));
    curvePlot_->xAxis->setLabel(tr("Radius (kpc)"));
    curvePlot_->yAxis->setLabel(tr("v (km/s)"));
    curvePlot_->graph(0)->setName(tr("am Anfang"));
    if (curvePlot_->graph(1)->data()->isEmpty())
        curvePlot_->graph(1)->setName(tr("jetzt"));
    start_->setAccessibleName(tr("Bewegung starten oder anhalten"));
    speed_->setAccessibleName(tr("Geschwindigkeit"));
    toomre_->setAccessibleName(tr("Toomre-Q"));
    for (QCustomPlot* plot : {barPlot_, energyPlot_, curvePlot_})
        plot->replot();
    notes_->setHtml(evolutionTeacherNotes());
    showTime();
}
