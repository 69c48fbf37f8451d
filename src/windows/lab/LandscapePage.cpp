/*
 * Maps Δχ² over two free parameters of a galaxy fit and draws it in colour. start() fits once on
 * the event thread to find the ranges, then gives a worker thread a copy of the request; the
 * worker reports back through queued calls, and finish() joins it, keeps the result in map_ and
 * has show() draw it. stop_ asks the worker to end, and run_ tells a map still wanted from one
 * given up. A change of galaxy, model or visible matter goes through forgetMap(), which clears the
 * plot and reads the parameter choices again.
 */
#include "windows/lab/LandscapePage.h"

#include "analysis/ContourLines.h"
#include "analysis/ModelDisk.h"
#include "windows/AccessibleText.h"
#include "windows/FileExport.h"
#include "windows/RunButtons.h"
#include "windows/lab/LabExport.h"
#include "windows/lab/LabText.h"
#include "windows/lab/ModelPanel.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include <cmath>

namespace {

// A halo parameter brings its own LogScale from the profile in the panel's request. Keys the
// profile does not list fall through to the last line, where those not named there count as
// linear. start() and show() both ask here, so the range mapped and the axis drawn agree on the
// scale.
bool logScaled(const ModelPanel& panel, const std::string& key) {
    for (const FittedParameter& p : panel.parameters())
        if (p.Key == key) {
            const GalaxyFitRequest r = panel.request();
            for (const ProfileParameter& q : r.Halo->parameters())
                if (q.Key == key)
                    return q.LogScale;
        }
    return key == "ydisk" || key == "ybul" || key == "a0_ms2" || isModelDiskKey(key);
}

// The range mapped: four standard errors either side of the best fit, within the parameter's range.
std::pair<double, double> spanAround(const FittedParameter& p, bool log) {
    // The error is turned into decades: 10 ± 2.3 gives sigma 2.3 / (10 · 2.303) = 0.1 and a span
    // from 3.98 to 25.1. Without a finite error 0.3 stands in. The clamp keeps the reach between a
    // factor of 1.32 and one of 251 either side, so an error of zero still gives a map some width.
    if (log) {
        double sigma = p.Value > 0 && std::isfinite(p.Error) ? p.Error / (p.Value * std::log(10.0)) : 0.3;
        sigma = std::clamp(sigma, 0.03, 0.6);
        return {p.Value * std::pow(10.0, -4 * sigma), p.Value * std::pow(10.0, 4 * sigma)};
    }
    // At 100 ± 2 the span is 92 to 108; at 100 ± 50 sigma is cut to 25 and the span is 0 to 200,
    // so a positive value's span does not run noticeably below zero. The 1e-9 keeps the ends apart
    // when the value itself is zero.
    double sigma = std::isfinite(p.Error) && p.Error > 0 ? p.Error : 0.2 * std::fabs(p.Value);
    sigma = std::clamp(sigma, 0.01 * std::fabs(p.Value) + 1e-9, 0.25 * std::fabs(p.Value) + 1e-9);
    return {p.Value - 4 * sigma, p.Value + 4 * sigma};
}

double axisValue(double value, bool log) {
    return log ? std::log10(value) : value;
}

} // namespace

LandscapePage::LandscapePage(ModelPanel* model, QWidget* parent) : QWidget(parent), model_(model) {
    x_ = new QComboBox;
    x_->setObjectName("LabMapX");
    y_ = new QComboBox;
    y_->setObjectName("LabMapY");
    mode_ = new QComboBox;
    mode_->setObjectName("LabMapMode");
    mode_->addItems({"", ""});
    mode_->setCurrentIndex(1);
    count_ = new QSpinBox;
    count_->setObjectName("LabMapCount");
    count_->setRange(10, 200);
    count_->setValue(60);
    start_ = new QPushButton;
    start_->setObjectName("LabMapStart");
    cancel_ = new QPushButton;
    cancel_->setObjectName("LabMapCancel");
    cancel_->setEnabled(false);
    export_ = new QPushButton;
    export_->setObjectName("LabMapExport");
    progress_ = new QProgressBar;
    progress_->setObjectName("LabMapProgress");
    note_ = new QLabel;
    note_->setObjectName("LabMapNote");
    note_->setWordWrap(true);
    plot_ = new QCustomPlot;
    plot_->setObjectName("LabMapPlot");
    plot_->setMinimumSize(360, 300);
    colors_ = new QCPColorMap(plot_->xAxis, plot_->yAxis);
    auto* scale = new QCPColorScale(plot_);
    plot_->plotLayout()->addElement(0, 1, scale);
    colors_->setColorScale(scale);
    QCPColorGradient gradient(QCPColorGradient::gpThermal);
    gradient.setLevelCount(100);
    colors_->setGradient(gradient.inverted());
    scale->axis()->setLabel("Δχ²");
    auto* margins = new QCPMarginGroup(plot_);
    plot_->axisRect()->setMarginGroup(QCP::msBottom | QCP::msTop, margins);
    scale->setMarginGroup(QCP::msBottom | QCP::msTop, margins);
    labexport::addCredit(*plot_);

    // The parameter boxes are filled when the page is shown and again for each model: they take the
    // width of what they hold then, not of what they held at first.
    for (QComboBox* box : {x_, y_, mode_})
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // What to map on one line, how to run it on the next: in one line they need more than the page has
    // beside the galaxy list on a 1024-pixel screen.
    auto* choice = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{x_, y_, mode_})
        choice->addWidget(w);
    choice->addStretch(1);
    auto* run = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{count_, start_, cancel_})
        run->addWidget(w);
    run->addStretch(1);
    run->addWidget(export_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(choice);
    layout->addLayout(run);
    layout->addWidget(progress_);
    layout->addWidget(note_);
    layout->addWidget(plot_, 1);

    // Either signal means that the map on show belongs to another model. A moved slider or a
    // finished fit emits parametersChanged, which is not connected here, and leaves the map
    // standing.
    connect(model_, &ModelPanel::modelChanged, this, &LandscapePage::forgetMap);
    connect(model_, &ModelPanel::visibleMatterChanged, this, &LandscapePage::forgetMap);
    connect(start_, &QPushButton::clicked, this, &LandscapePage::start);
    connect(cancel_, &QPushButton::clicked, this, &LandscapePage::cancel);
    connect(export_, &QPushButton::clicked, this, [this] {
        const QString path = labexport::askPath(this, galaxy_.Name + "_chi2.png");
        if (!path.isEmpty())
            exportTo(path);
    });
    retranslate();
}

// The worker calls back into this page, so it must be gone before the members are. It sees stop_
// at its next progress call. Destroying a std::thread that is still joinable would end the
// program.
LandscapePage::~LandscapePage() {
    stop_ = true;
    if (worker_.joinable())
        worker_.join();
}

void LandscapePage::setGalaxy(const LabGalaxy& galaxy) {
    galaxy_ = galaxy;
    forgetMap();
}

// A running map is stopped and joined first. Its result is then already queued under the old
// number, and moving run_ on makes finish() turn it away; that is why the buttons are reset here
// and finished() is not emitted for it. describeMap() comes after the reset, as it must find map_
// empty.
void LandscapePage::forgetMap() {
    if (running()) {
        cancel();
        showRunning(false);
    }
    ++run_;
    map_.reset();
    colors_->data()->clear();
    plot_->clearGraphs();
    // clearGraphs() takes the best-fit marker but not the contours, which are QCPCurve plottables.
    // The loop counts down because each removal shifts the indices behind it, and it passes over
    // the colour map, a plottable that has to stay.
    for (int k = plot_->plottableCount() - 1; k >= 0; --k)
        if (qobject_cast<QCPCurve*>(plot_->plottable(k)))
            plot_->removePlottable(k);
    plot_->legend->setVisible(false);
    // Nothing of the forgotten map stays: not its axes' parameters, not its finished progress.
    plot_->xAxis->setLabel(QString());
    plot_->yAxis->setLabel(QString());
    progress_->setValue(0);
    accessible::showText(note_, QString());
    plot_->replot();
    describeMap();
    refreshChoices();
}

// The panel sends no signal when a parameter's box is ticked or cleared, so the lists are read
// anew as the page appears.
void LandscapePage::showEvent(QShowEvent* event) {
    refreshChoices();
    QWidget::showEvent(event);
}

void LandscapePage::refreshChoices() {
    const QString oldX = x_->currentData().toString(), oldY = y_->currentData().toString();
    x_->clear();
    y_->clear();
    for (const FittedParameter& p : model_->parameters())
        if (p.Free)
            for (QComboBox* box : {x_, y_})
                box->addItem(LabText::parameterLabel(p.Key), QString::fromStdString(p.Key));
    // By default the halo's first two parameters, which trade against each other most.
    const int halo = std::max(0, x_->count() - 2);
    // A former choice is found again by its key, so it survives a list that has grown or shrunk.
    // Otherwise the last two entries are taken: of five free parameters, indices 3 and 4. With one
    // free parameter both boxes land on it, and start() refuses the pair.
    x_->setCurrentIndex(x_->findData(oldX) >= 0 ? x_->findData(oldX) : halo);
    y_->setCurrentIndex(y_->findData(oldY) >= 0 ? y_->findData(oldY) : std::min(halo + 1, y_->count() - 1));
}

bool LandscapePage::choose(const std::string& keyX, const std::string& keyY, bool profiled, int count) {
    refreshChoices();
    const int ix = x_->findData(QString::fromStdString(keyX)),
              iy = y_->findData(QString::fromStdString(keyY));
    if (ix < 0 || iy < 0)
        return false;
    x_->setCurrentIndex(ix);
    y_->setCurrentIndex(iy);
    mode_->setCurrentIndex(profiled ? 1 : 0);
    count_->setValue(count);
    return true;
}

// running() stays true until finish() or cancel() has joined the worker, not just until the last
// point is computed. The check therefore keeps worker_ from being assigned over a joinable thread,
// which would end the program.
bool LandscapePage::start() {
    if (running() || !galaxy_.Curve)
        return false;
    keyX_ = x_->currentData().toString().toStdString();
    keyY_ = y_->currentData().toString().toStdString();
    if (keyX_.empty() || keyY_.empty() || keyX_ == keyY_) {
        accessible::showText(note_, tr("Wähle zwei verschiedene freie Parameter."));
        return false;
    }
    if (!galaxy_.Curve->HasErrors) {
        accessible::showText(note_, tr("Diese Daten haben keine Fehlerbalken: ohne sie gibt es kein χ²."));
        return false;
    }
    LandscapeRequest request;
    request.Fit = model_->request();
    try {
        // The best fit sets the ranges mapped.
        const GalaxyFitResult best = fitGalaxy(request.Fit);
        for (const FittedParameter& p : best.Parameters) {
            if (p.Key == keyX_)
                std::tie(request.LowX, request.HighX) = spanAround(p, logScaled(*model_, p.Key));
            if (p.Key == keyY_)
                std::tie(request.LowY, request.HighY) = spanAround(p, logScaled(*model_, p.Key));
        }
    } catch (const std::invalid_argument&) {
        accessible::showText(note_, tr("Für diese Auswahl ist keine Anpassung möglich."));
        return false;
    }
    request.KeyX = keyX_;
    request.KeyY = keyY_;
    mapModel_ = model_->model().Key;
    request.CountX = request.CountY = count_->value();
    request.Profiled = mode_->currentIndex() == 1;
    // Has to be cleared before the thread starts: a flag left by an earlier cancel() would stop
    // the new map at its first progress call.
    stop_ = false;
    progress_->setRange(0, request.CountY);
    progress_->setValue(0);
    showRunning(true);
    accessible::showText(note_, tr("Wird berechnet …"));
    // The page's destructor stops and joins the worker, so `this` outlives it.
    worker_ = std::thread([this, request, run = run_] {
        // From here on the code runs on the worker and leaves the widgets to the event thread
        // through queued calls. An exception escaping the thread function would end the program,
        // so it becomes a text; finish() reads an empty result without a text as a stop.
        std::optional<ChiSquaredLandscape> result;
        QString failure;
        try {
            result = chiSquaredLandscape(request, [this](int done, int) {
                QMetaObject::invokeMethod(
                    this, [this, done] { progress_->setValue(done); }, Qt::QueuedConnection);
                return !stop_.load();
            });
        } catch (const std::exception&) {
            failure = tr("Die Karte konnte nicht berechnet werden.");
        }
        QMetaObject::invokeMethod(
            this, [this, run, result, failure] { finish(run, result, failure); }, Qt::QueuedConnection);
    });
    return true;
}

// Blocks the event thread until the worker has noticed stop_. On return running() is false, while
// the buttons and the note wait for the queued finish().
void LandscapePage::cancel() {
    stop_ = true;
    if (worker_.joinable())
        worker_.join();
}

// The worker posts this as its last act, so the join is short; it is also what makes running()
// false and a new start() possible. The result alone decides what follows: a map completed before
// a cancel took effect is still shown.
void LandscapePage::finish(unsigned run, std::optional<ChiSquaredLandscape> map, QString failure) {
    // A forgotten map's end: its buttons were reset then, and a later map may be running now.
    if (run != run_)
        return;
    if (worker_.joinable())
        worker_.join();
    showRunning(false);
    if (!map) {
        accessible::showText(note_, failure.isEmpty() ? tr("Abgebrochen.") : failure);
        emit finished();
        return;
    }
    map_ = std::move(map);
    show(*map_);
    emit finished();
}

void LandscapePage::showRunning(bool running) {
    showRunningButtons(*start_, *cancel_, running);
}

void LandscapePage::show(const ChiSquaredLandscape& map) {
    const bool logX = logScaled(*model_, keyX_), logY = logScaled(*model_, keyY_);
    const int nx = int(map.X.size()), ny = int(map.Y.size());
    colors_->data()->setSize(nx, ny);
    colors_->data()->setRange(QCPRange(axisValue(map.X.front(), logX), axisValue(map.X.back(), logX)),
                              QCPRange(axisValue(map.Y.front(), logY), axisValue(map.Y.back(), logY)));
    // Values lie row by row with X running fastest: for nx = 60 the cell i = 5, j = 2 is number
    // 125. A point slightly better than the reference is negative and is coloured as zero; the
    // contours and the CSV take the value unaltered.
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            colors_->data()->setCell(i, j, std::max(0.0, map.DeltaChiSquared[std::size_t(j * nx + i)]));
    colors_->setDataRange(QCPRange(0.0, 25.0));
    plot_->clearGraphs();
    for (int k = plot_->plottableCount() - 1; k >= 0; --k)
        if (qobject_cast<QCPCurve*>(plot_->plottable(k)))
            plot_->removePlottable(k);
    // The levels are those of χ² with two degrees of freedom: 1 - exp(-2.30 / 2) = 0.683 and 1 -
    // exp(-6.18 / 2) = 0.954. They bound joint regions only where the other parameters are
    // refitted at each point, so a slice gets no contours.
    if (map.Profiled) {
        std::vector<double> ax, ay;
        for (double v : map.X)
            ax.push_back(axisValue(v, logX));
        for (double v : map.Y)
            ay.push_back(axisValue(v, logY));
        // The map runs from white (best) to dark: the inner contour is drawn dark and solid, the outer one
        // dark and dashed, so both stand out where the map is pale.
        const std::pair<double, QPen> levels[] = {{2.30, QPen(QColor(0, 40, 120), 2, Qt::SolidLine)},
                                                  {6.18, QPen(QColor(0, 40, 120), 2, Qt::DashLine)}};
        for (const auto& [level, pen] : levels) {
            auto* curve = new QCPCurve(plot_->xAxis, plot_->yAxis);
            curve->setPen(pen);
            curve->setName(tr("Δχ² = %1").arg(LabText::decimal(level, 2)));
            // t numbers the points so that QCPCurve keeps them in the order given. Each segment
            // adds three: for two segments t runs from 0 to 5, with the breaks at 2 and 5.
            QVector<double> t, xs, ys;
            for (const ContourSegment& s : contourSegments(ax, ay, map.DeltaChiSquared, level)) {
                // A gap between segments: the curve breaks at a NaN.
                for (const auto& [px, py] :
                     {std::pair{s.X1, s.Y1}, std::pair{s.X2, s.Y2}, std::pair{std::nan(""), std::nan("")}}) {
                    t << t.size();
                    xs << px;
                    ys << py;
                }
            }
            curve->setData(t, xs, ys, true);
        }
    }
    QCPGraph* best = plot_->addGraph();
    best->setLineStyle(QCPGraph::lsNone);
    best->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCrossCircle, Qt::black, Qt::white, 12));
    best->setData({axisValue(map.BestX, logX)}, {axisValue(map.BestY, logY)});
    best->setName(tr("bester Fit"));
    const auto axisLabel = [](const std::string& key, bool log) {
        return log ? tr("log₁₀ %1").arg(LabText::parameterLabel(key)) : LabText::parameterLabel(key);
    };
    plot_->xAxis->setLabel(axisLabel(keyX_, logX));
    plot_->yAxis->setLabel(axisLabel(keyY_, logY));
    plot_->rescaleAxes();
    plot_->legend->setVisible(map.Profiled);
    accessible::showText(
        note_, map.Profiled
                   ? tr("%1 – profiliert: die übrigen freien Parameter an jedem Punkt neu angepasst; "
                        "Konturen Δχ² = 2,30 und 6,18 umschließen die gemeinsamen 68-%- und "
                        "95-%-Bereiche.")
                         .arg(galaxy_.Name)
                   : tr("%1 – Schnitt: die übrigen Parameter am besten Fit festgehalten.").arg(galaxy_.Name));
    describeMap();
    plot_->replot();
}

// Chained arg() calls fill the lowest numbers still open: the first takes %1 to %4 wherever they
// recur, the sizes take %5 and %6, the last call %7 to %9. The best fit is given as a plain value,
// also on a logarithmic axis.
void LandscapePage::describeMap() {
    if (!map_) {
        accessible::describe(plot_, tr("Noch keine Karte berechnet."));
        return;
    }
    accessible::describe(
        plot_, tr("%1 – %2: Δχ² über %3 und %4, %5 × %6 Punkte, %7; bester Fit bei %3 = %8, %4 = %9.")
                   .arg(galaxy_.Name, LabText::modelName(mapModel_), LabText::parameterLabel(keyX_),
                        LabText::parameterLabel(keyY_))
                   .arg(map_->X.size())
                   .arg(map_->Y.size())
                   .arg(map_->Profiled ? tr("profiliert") : tr("Schnitt"), LabText::significant(map_->BestX),
                        LabText::significant(map_->BestY)));
}

bool LandscapePage::exportTo(const QString& path) {
    if (QFileInfo(path).suffix().compare("csv", Qt::CaseInsensitive) != 0)
        return labexport::savePlot(*this, *plot_, path);
    if (!map_)
        return fileexport::exportFile(*this, path, [this] {
            return fileexport::Content{{}, tr("noch keine Karte: erst „Berechnen“")};
        });
    // Rows keep the storage order and plain values even where the axis shows logarithms; 60 × 60
    // points give 3600 rows below the header. arg() with %1 writes a decimal point in any
    // language, so the commas remain separators.
    QString csv = QString::fromStdString(keyX_ + "," + keyY_ + ",delta_chi2\n");
    for (std::size_t j = 0; j < map_->Y.size(); ++j)
        for (std::size_t i = 0; i < map_->X.size(); ++i)
            csv += QString("%1,%2,%3\n")
                       .arg(map_->X[i], 0, 'g', 8)
                       .arg(map_->Y[j], 0, 'g', 8)
                       .arg(map_->DeltaChiSquared[j * map_->X.size() + i], 0, 'g', 8);
    return labexport::saveCsv(*this, path, csv);
}

void LandscapePage::retranslate() {
    mode_->setItemText(0, tr("Schnitt (übrige festgehalten)"));
    mode_->setItemText(1, tr("profiliert (übrige angepasst)"));
    start_->setText(tr("Berechnen"));
    cancel_->setText(tr("Abbrechen"));
    export_->setText(tr("Exportieren …"));
    count_->setSuffix(tr(" × Gitter"));
    x_->setAccessibleName(tr("Parameter der waagerechten Achse"));
    y_->setAccessibleName(tr("Parameter der senkrechten Achse"));
    mode_->setAccessibleName(tr("Schnitt oder profiliert"));
    count_->setAccessibleName(tr("Gitterpunkte je Achse"));
    start_->setAccessibleName(tr("χ²-Landschaft berechnen"));
    cancel_->setAccessibleName(tr("Berechnung abbrechen"));
    export_->setAccessibleName(tr("χ²-Landschaft exportieren"));
    progress_->setAccessibleName(tr("Fortschritt der Berechnung"));
    note_->setAccessibleName(tr("Erläuterung der Karte"));
    plot_->setAccessibleName(tr("Karte von Δχ²"));
    describeMap();
}
