/*
 * Samples the posterior of the model panel's current fit on a worker thread and presents it as a
 * text summary, a corner plot and a CSV export. A run begins in start, which copies the request
 * and hands it to the worker; progress and the result come back as queued calls, so widgets are
 * touched only on the page's own thread, and finish stores the result and redraws. Stopping works
 * through the shared stop_ flag followed by a join. The counter run_ marks which run a queued
 * result belongs to, so that one from an abandoned run is dropped.
 */
#include "windows/lab/PosteriorPage.h"

#include "analysis/EnsembleSampler.h"
#include "analysis/PublishedFits.h"
#include "analysis/SampleFit.h"
#include "windows/AccessibleText.h"
#include "windows/FileExport.h"
#include "windows/RunButtons.h"
#include "windows/lab/LabExport.h"
#include "windows/lab/LabText.h"
#include "windows/lab/ModelPanel.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include <algorithm>
#include <cmath>

namespace {

// A run can be repeated: the same galaxy, model and walkers give the same chain.
constexpr std::uint64_t LabSeed = 1;
// Used for the histograms and for both directions of the density maps, because they share one bin
// function.
constexpr int HistogramBins = 30;

// The log form is for parameters that the chain holds as base-10 logarithms, so the name matches
// the numbers on the axis.
QString axisLabel(const std::string& key, bool log) {
    return log ? PosteriorPage::tr("log₁₀ %1").arg(LabText::parameterLabel(key))
               : LabText::parameterLabel(key);
}

} // namespace

// The model pointer is kept and used on every start, so it must be valid for as long as the page
// is in use.
PosteriorPage::PosteriorPage(ModelPanel* model, QWidget* parent) : QWidget(parent), model_(model) {
    walkers_ = new QSpinBox;
    walkers_->setObjectName("LabPosteriorWalkers");
    walkers_->setRange(16, 256);
    walkers_->setSingleStep(16);
    walkers_->setValue(32);
    start_ = new QPushButton;
    start_->setObjectName("LabPosteriorStart");
    cancel_ = new QPushButton;
    cancel_->setObjectName("LabPosteriorCancel");
    cancel_->setEnabled(false);
    export_ = new QPushButton;
    export_->setObjectName("LabPosteriorExport");
    progress_ = new QProgressBar;
    progress_->setObjectName("LabPosteriorProgress");
    summary_ = new QLabel;
    summary_->setObjectName("LabPosteriorSummary");
    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    plot_ = new QCustomPlot;
    plot_->setObjectName("LabPosteriorPlot");
    plot_->setMinimumSize(360, 320);
    labexport::addCredit(*plot_);

    auto* run = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{walkers_, start_, cancel_})
        run->addWidget(w);
    run->addStretch(1);
    run->addWidget(export_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(run);
    layout->addWidget(progress_);
    layout->addWidget(summary_);
    layout->addWidget(plot_, 1);

    // Both signals mean that the sampled model is no longer the panel's model. parametersChanged
    // is not connected: moving a slider leaves a finished posterior in place.
    connect(model_, &ModelPanel::modelChanged, this, &PosteriorPage::forget);
    connect(model_, &ModelPanel::visibleMatterChanged, this, &PosteriorPage::forget);
    connect(start_, &QPushButton::clicked, this, &PosteriorPage::start);
    connect(cancel_, &QPushButton::clicked, this, &PosteriorPage::cancel);
    connect(export_, &QPushButton::clicked, this, [this] {
        // The galaxy's name only suggests a file name. An empty path ends the export without a
        // message.
        const QString path = labexport::askPath(this, galaxy_.Name + "_posterior.csv");
        if (!path.isEmpty())
            exportTo(path);
    });
    retranslate();
}

// Destroying a std::thread that is still joinable ends the program, so the worker is told to stop
// and waited for first. Calls it has queued for this page are discarded by Qt along with the page.
PosteriorPage::~PosteriorPage() {
    stop_ = true;
    if (worker_.joinable())
        worker_.join();
}

// The summary, the plot's description and the suggested file name read galaxy_ when they are
// built, so a posterior kept across this change would carry the wrong name.
void PosteriorPage::setGalaxy(const LabGalaxy& galaxy) {
    galaxy_ = galaxy;
    forget();
}

// Only the number of walkers and the seed are set here; everything else stays at the defaults of
// PosteriorSettings.
PosteriorSettings PosteriorPage::settings() const {
    PosteriorSettings settings;
    settings.Walkers = walkers_->value();
    settings.Seed = LabSeed;
    return settings;
}

// Returns the page to its empty state, stopping a run first. The buttons are reset here because
// finish will ignore the stopped run and so never reach its own reset.
void PosteriorPage::forget() {
    if (running()) {
        cancel();
        showRunning(false);
    }
    // The stopped worker may already have queued its finish call; raising the number after the
    // join makes that call stale when it arrives.
    ++run_;
    posterior_.reset();
    progress_->setValue(0);
    accessible::showText(summary_, QString());
    drawCorner();
}

// Returns true once the worker has been launched, not when a result exists; finished() reports the
// end. A refusal for missing error bars or for no free parameter leaves its reason in the summary.
bool PosteriorPage::start() {
    if (running() || !galaxy_.Curve)
        return false;
    if (!galaxy_.Curve->HasErrors) {
        accessible::showText(summary_,
                             tr("Diese Daten haben keine Fehlerbalken: ohne sie gibt es keine Posterior."));
        return false;
    }
    // The worker gets its own copy of this request, so sliders moved during the run do not change
    // what is being sampled.
    const GalaxyFitRequest request = model_->request();
    if (request.Free.empty()) {
        accessible::showText(summary_, tr("Kein Parameter ist frei: nichts abzutasten."));
        return false;
    }
    // Remembered for the summary and the plot's description, which may be rebuilt later by a
    // change of language.
    sampledModel_ = model_->model().Key;
    const PosteriorSettings chosen = settings();
    // An earlier cancel leaves the flag set, and the new run would then stop at its first progress
    // callback.
    stop_ = false;
    progress_->setRange(0, chosen.MaxSteps);
    progress_->setValue(0);
    showRunning(true);
    accessible::showText(summary_, tr("Wird abgetastet …"));
    // The page's destructor stops and joins the worker, so `this` outlives it.
    worker_ = std::thread([this, request, chosen, run = run_] {
        std::optional<PosteriorResult> result;
        QString failure;
        // An exception that leaves a thread's function ends the program, so it is turned into a
        // message that finish can show.
        try {
            // Posting only every fiftieth step keeps the event queue short: 1000 steps bring 20
            // updates. The return value is checked on every callback, so a cancel does not wait
            // for the next update.
            result = samplePosterior(request, chosen, [this](int done, int total) {
                if (done % 50 == 0)
                    QMetaObject::invokeMethod(
                        this,
                        [this, done, total] {
                            progress_->setRange(0, total);
                            progress_->setValue(done);
                        },
                        Qt::QueuedConnection);
                return !stop_.load();
            });
        } catch (const std::exception&) {
            failure = tr("Für diese Auswahl lässt sich keine Posterior abtasten.");
        }
        // Queued even when the run failed or was stopped, because finish also joins the thread and
        // resets the buttons.
        QMetaObject::invokeMethod(
            this, [this, run, result = std::move(result), failure] { finish(run, result, failure); },
            Qt::QueuedConnection);
    });
    return true;
}

// Blocks the caller until the worker has returned. The buttons and the summary are left to the
// queued finish call, or to forget when the run is being abandoned.
void PosteriorPage::cancel() {
    stop_ = true;
    if (worker_.joinable())
        worker_.join();
}

void PosteriorPage::finish(unsigned run, std::optional<PosteriorResult> result, QString failure) {
    // This test must come before the join: by now worker_ may hold a newer run, and joining that
    // would freeze the interface until it ended.
    if (run != run_)
        return;
    // The worker has nothing left to do after queuing this call, so the wait is short. Without the
    // join, the next start would assign to a joinable thread, which ends the program.
    if (worker_.joinable())
        worker_.join();
    showRunning(false);
    // No result and no failure text means that the sampling was stopped. finished() is emitted in
    // this case too, so a listener must not take it as proof of a posterior.
    if (!result) {
        accessible::showText(summary_, failure.isEmpty() ? tr("Abgebrochen.") : failure);
        emit finished();
        return;
    }
    posterior_ = std::move(result);
    // The range becomes the length of the chain itself, so the bar ends full even if the chain has
    // fewer steps than the maximum set at the start.
    progress_->setRange(0, posterior_->Chain.Steps);
    progress_->setValue(posterior_->Chain.Steps);
    showSummary();
    drawCorner();
    emit finished();
}

void PosteriorPage::showRunning(bool running) {
    showRunningButtons(*start_, *cancel_, running);
}

// Needs a stored posterior. Each line is escaped by itself because the joined text is HTML, and
// names could contain characters that HTML treats as markup.
void PosteriorPage::showSummary() {
    const PosteriorResult& p = *posterior_;
    QStringList lines;
    lines << tr("%1 – %2: %3 Walker × %4 Schritte, die ersten %5 verworfen.")
                 .arg(galaxy_.Name, LabText::modelName(sampledModel_))
                 .arg(p.Chain.Walkers)
                 .arg(p.Chain.Steps)
                 .arg(p.BurnIn)
                 .toHtmlEscaped();
    // The percentiles are shown as distances from the median: with P16 = 8, a median of 10 and P84
    // = 13 the line reads 10 (+3 / −2).
    for (const PosteriorParameter& q : p.Parameters)
        lines << tr("%1 = %2 (+%3 / −%4), bester Fit %5")
                     .arg(LabText::parameterLabel(q.Key), LabText::significant(q.Median),
                          LabText::significant(q.P84 - q.Median), LabText::significant(q.Median - q.P16),
                          LabText::significant(q.BestFit))
                     .toHtmlEscaped();
    lines << tr("Akzeptanz %1; Autokorrelationszeit %2 Schritte.")
                 .arg(LabText::decimal(p.Acceptance, 2), std::isfinite(p.AutocorrelationSteps)
                                                             ? LabText::decimal(p.AutocorrelationSteps, 0)
                                                             : QStringLiteral("?"))
                 .toHtmlEscaped();
    if (!p.ChainLongEnough)
        lines
            << "<b>" +
                   tr("Die Kette ist kürzer als 50 Autokorrelationszeiten (nach 20000 Schritten): τ und die "
                      "Perzentile sind unsicher.")
                       .toHtmlEscaped() +
                   "</b>";
    lines << "<i>" +
                 tr("Median und 16./84. Perzentil jeder Größe über alle Walker, wie in den veröffentlichten "
                    "Katalogen (Li et al. 2020).")
                     .toHtmlEscaped() +
                 "</i>";
    accessible::showText(summary_, lines.join("<br>"));
}

// Rebuilds the whole plot each time, since the number of panels follows the number of sampled
// parameters. Without a posterior it leaves one empty panel, which is how forget clears the
// picture.
void PosteriorPage::drawCorner() {
    plot_->clearPlottables();
    plot_->clearItems();
    plot_->plotLayout()->clear();
    auto* grid = new QCPLayoutGrid;
    plot_->plotLayout()->addElement(0, 0, grid);
    labexport::addCredit(*plot_);
    if (!posterior_) {
        grid->addElement(0, 0, new QCPAxisRect(plot_));
        describePlot();
        plot_->replot();
        return;
    }
    const PosteriorResult& p = *posterior_;
    const SampledChain& chain = p.Chain;
    const int d = chain.Dimensions;
    const QFont small(plot_->font().family(), 7);
    std::vector<QCPRange> ranges;
    // The ranges come from the samples after the burn-in only, so the walkers' early wandering
    // does not stretch the axes. They are in the chain's own units, logarithmic for some
    // parameters.
    for (int k = 0; k < d; ++k) {
        double low = INFINITY, high = -INFINITY;
        for (int step = p.BurnIn; step < chain.Steps; ++step)
            for (int w = 0; w < chain.Walkers; ++w) {
                low = std::min(low, chain.value(step, w, k));
                high = std::max(high, chain.value(step, w, k));
            }
        // If all samples of a parameter coincide, the range would have no width and bin would
        // divide by zero. At 200 it is widened by 2e-7.
        if (!(high > low))
            high = low + 1e-9 * std::max(1.0, std::fabs(low));
        ranges.emplace_back(low, high);
    }
    // For a range of 2 to 5, x = 2.52 gives 5.2 and so bin 5. The largest sample gives exactly 30,
    // which the clamp puts into the last bin, 29.
    auto bin = [&](int k, double x) {
        const double t = (x - ranges[std::size_t(k)].lower) / ranges[std::size_t(k)].size();
        return std::clamp(int(t * HistogramBins), 0, HistogramBins - 1);
    };
    // The panels of a column share their side margins and those of a row their top and bottom ones, so
    // the panels line up although only the outer ones carry tick labels and names.
    std::vector<QCPMarginGroup*> columns, rows;
    for (int k = 0; k < d; ++k) {
        columns.push_back(new QCPMarginGroup(plot_));
        rows.push_back(new QCPMarginGroup(plot_));
    }
    grid->setColumnSpacing(2);
    grid->setRowSpacing(2);
    // Only the lower triangle is filled, as the upper one would repeat the same pairs with swapped
    // axes: three parameters give six panels.
    for (int row = 0; row < d; ++row)
        for (int column = 0; column <= row; ++column) {
            auto* rect = new QCPAxisRect(plot_);
            grid->addElement(row, column, rect);
            rect->setMarginGroup(QCP::msLeft | QCP::msRight, columns[std::size_t(column)]);
            rect->setMarginGroup(QCP::msTop | QCP::msBottom, rows[std::size_t(row)]);
            QCPAxis* x = rect->axis(QCPAxis::atBottom);
            QCPAxis* y = rect->axis(QCPAxis::atLeft);
            for (QCPAxis* axis : {x, y}) {
                axis->setTickLabelFont(small);
                axis->setLabelFont(small);
                axis->ticker()->setTickCount(2);
            }
            // Slanted, the numbers of neighbouring panels leave each other room.
            x->setTickLabelRotation(30);
            x->setRange(ranges[std::size_t(column)]);
            x->setTickLabels(row == d - 1);
            if (row == d - 1)
                x->setLabel(
                    axisLabel(p.Parameters[std::size_t(column)].Key, p.Logarithmic[std::size_t(column)]));
            // BestFit is a physical value while the axis may be logarithmic, so a best fit of 100
            // is marked at 2.
            const double bestColumn = p.Logarithmic[std::size_t(column)]
                                          ? std::log10(p.Parameters[std::size_t(column)].BestFit)
                                          : p.Parameters[std::size_t(column)].BestFit;
            if (row == column) {
                // The one-dimensional marginal: a histogram of the samples after the burn-in.
                QVector<double> centres(HistogramBins), counts(HistogramBins, 0.0);
                // The step style draws each step around its key, so the keys must be bin centres:
                // for 2 to 5 the bins are 0.1 wide and the first centre is 2.05.
                for (int b = 0; b < HistogramBins; ++b)
                    centres[b] = ranges[std::size_t(column)].lower +
                                 (b + 0.5) * ranges[std::size_t(column)].size() / HistogramBins;
                for (int step = p.BurnIn; step < chain.Steps; ++step)
                    for (int w = 0; w < chain.Walkers; ++w)
                        counts[bin(column, chain.value(step, w, column))] += 1.0;
                auto* graph = new QCPGraph(x, y);
                graph->setLineStyle(QCPGraph::lsStepCenter);
                graph->setPen(QPen(QColor(30, 60, 140), 1.5));
                graph->setData(centres, counts, true);
                y->setTickLabels(false);
                y->setRange(0.0, *std::max_element(counts.begin(), counts.end()) * 1.1);
                auto* best = new QCPItemStraightLine(plot_);
                best->setClipAxisRect(rect);
                // The line runs without end through its two points, so the heights 0 and 1 only
                // make it vertical. Its points must be tied to this panel's axes, and the clipping
                // keeps it out of the neighbouring panels.
                for (QCPItemPosition* end : {best->point1, best->point2})
                    end->setAxes(x, y);
                best->point1->setCoords(bestColumn, 0.0);
                best->point2->setCoords(bestColumn, 1.0);
                best->setPen(QPen(QColor(200, 40, 40), 1.5));
            } else {
                // The joint marginal of two parameters: the samples' density, darker where they crowd.
                y->setRange(ranges[std::size_t(row)]);
                y->setTickLabels(column == 0);
                if (column == 0)
                    y->setLabel(
                        axisLabel(p.Parameters[std::size_t(row)].Key, p.Logarithmic[std::size_t(row)]));
                auto* map = new QCPColorMap(x, y);
                map->data()->setSize(HistogramBins, HistogramBins);
                map->data()->setRange(ranges[std::size_t(column)], ranges[std::size_t(row)]);
                for (int step = p.BurnIn; step < chain.Steps; ++step)
                    for (int w = 0; w < chain.Walkers; ++w) {
                        const int i = bin(column, chain.value(step, w, column)),
                                  j = bin(row, chain.value(step, w, row));
                        // The cells start at zero after setSize and serve as counters.
                        map->data()->setCell(i, j, map->data()->cell(i, j) + 1.0);
                    }
                QCPColorGradient gradient(QCPColorGradient::gpGrayscale);
                // The plain gradient runs from black to white; inverted, empty cells are white and
                // the fullest are black.
                map->setGradient(gradient.inverted());
                // Has to follow the counting, since the colour scale is taken from the cells'
                // final values.
                map->rescaleDataRange(true);
                const double bestRow = p.Logarithmic[std::size_t(row)]
                                           ? std::log10(p.Parameters[std::size_t(row)].BestFit)
                                           : p.Parameters[std::size_t(row)].BestFit;
                // Created after the map so that the cross is drawn on top of it.
                auto* best = new QCPGraph(x, y);
                best->setLineStyle(QCPGraph::lsNone);
                best->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCross, QColor(200, 40, 40), 9));
                best->setData({bestColumn}, {bestRow});
            }
        }
    describePlot();
    plot_->replot();
}

// Puts the picture into words for assistive technology. It has to run again whenever the posterior
// or the language changes, so both drawCorner and retranslate call it.
void PosteriorPage::describePlot() {
    if (!posterior_) {
        accessible::describe(plot_, tr("Noch keine Posterior abgetastet."));
        return;
    }
    QStringList names;
    for (const PosteriorParameter& q : posterior_->Parameters)
        names << LabText::parameterLabel(q.Key);
    accessible::describe(plot_,
                         tr("%1 – %2: Eckdiagramm der Posterior über %3; Histogramme auf der Diagonale, "
                            "darunter die gemeinsamen Verteilungen je zweier Größen, der beste Fit rot.")
                             .arg(galaxy_.Name, LabText::modelName(sampledModel_), names.join(", ")));
}

// The file suffix decides: csv in any letter case writes the samples, and everything else saves
// the plot as it is shown.
bool PosteriorPage::exportTo(const QString& path) {
    if (QFileInfo(path).suffix().compare("csv", Qt::CaseInsensitive) != 0)
        return labexport::savePlot(*this, *plot_, path);
    // There are no samples to write, so the content is empty and comes with the reason as its
    // message.
    if (!posterior_)
        return fileexport::exportFile(*this, path, [this] {
            return fileexport::Content{{}, tr("noch keine Posterior: erst „Abtasten“")};
        });
    const PosteriorResult& p = *posterior_;
    QString csv =
        "# " + QString::fromUtf8(HaloCatalogueCredit.data(), qsizetype(HaloCatalogueCredit.size())) +
        " (priors)\n# " +
        tr("Kette nach den ersten %1 verworfenen Schritten; Akzeptanz %2, Autokorrelationszeit %3 Schritte")
            .arg(p.BurnIn)
            .arg(p.Acceptance, 0, 'g', 4)
            .arg(p.AutocorrelationSteps, 0, 'g', 4) +
        "\nstep,walker";
    for (const PosteriorParameter& q : p.Parameters)
        csv += "," + QString::fromStdString(q.Key);
    csv += ",log_posterior\n";
    // Steps keep their numbers from the full chain, so after a burn-in of 500 the first row has
    // step 500.
    for (int step = p.BurnIn; step < p.Chain.Steps; ++step)
        for (int w = 0; w < p.Chain.Walkers; ++w) {
            csv += QString::number(step) + "," + QString::number(w);
            for (int k = 0; k < p.Chain.Dimensions; ++k)
                csv += "," + QString::number(p.value(step, w, k), 'g', 10);
            // The log probabilities lie in one flat list, step by step: with 32 walkers, step 10
            // and walker 3 are at 323. The factors are widened before multiplying so that a long
            // chain cannot overflow an int.
            csv += "," +
                   QString::number(p.Chain.LogProbabilities[std::size_t(step) * std::size_t(p.Chain.Walkers) +
                                                            std::size_t(w)],
                                   'g', 10) +
                   "\n";
        }
    return labexport::saveCsv(*this, path, csv);
}

// The constructor calls this last, because every widget must exist by then.
void PosteriorPage::retranslate() {
    walkers_->setSuffix(tr(" Walker"));
    start_->setText(tr("Abtasten"));
    cancel_->setText(tr("Abbrechen"));
    export_->setText(tr("Exportieren …"));
    walkers_->setAccessibleName(tr("Zahl der Walker"));
    start_->setAccessibleName(tr("Posterior abtasten"));
    cancel_->setAccessibleName(tr("Abtasten abbrechen"));
    export_->setAccessibleName(tr("Posterior exportieren"));
    progress_->setAccessibleName(tr("Fortschritt des Abtastens"));
    summary_->setAccessibleName(tr("Ergebnis der Posterior"));
    plot_->setAccessibleName(tr("Eckdiagramm der Posterior"));
    // The summary and the plot's axis names are in the interface's language too.
    if (posterior_) {
        showSummary();
        drawCorner();
    }
    describePlot();
}
