/*
 * Fits one model to the whole SPARC catalogue on a worker thread and plots any fitted or
 * catalogued quantity against another, or as a histogram. The worker touches no widget: it posts
 * its progress and its finished rows to the event thread, which joins it, stores the rows, refills
 * the axis boxes and redraws. Quantities are functions of a galaxy's index, which must mean the
 * same galaxy in the rows and in the catalogue. The boxes hold language-independent keys beside
 * their labels, so a choice survives a new fit or a change of language.
 */
#include "windows/lab/SamplePage.h"

#include "analysis/SparcCatalogue.h"
#include "windows/AccessibleText.h"
#include "windows/FileExport.h"
#include "windows/lab/LabExport.h"
#include "windows/lab/LabModels.h"
#include "windows/lab/LabText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include <cmath>
#include <limits>
#include <optional>
#include <sstream>

namespace {
// Stands for a value that a galaxy does not have; redraw drops it with its test for finite
// numbers.
constexpr double Missing = std::numeric_limits<double>::quiet_NaN();
}

// Builds the widgets without words and without axis choices; the closing retranslate supplies both
// and draws the first state, so it has to come after everything it touches.
SamplePage::SamplePage(QWidget* parent) : QWidget(parent) {
    model_ = new QComboBox;
    model_->setObjectName("LabSampleModel");
    // The models' names change with the language; the box keeps the width of the longest one shown.
    model_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The key travels as item data: the label changes with the language, while start needs the
    // same key in each.
    for (const LabModel& m : labModels())
        model_->addItem(LabText::modelName(m.Key), QString::fromStdString(m.Key));
    priors_ = new QCheckBox;
    priors_->setObjectName("LabSamplePriors");
    priors_->setChecked(true);
    start_ = new QPushButton;
    start_->setObjectName("LabSampleStart");
    progress_ = new QProgressBar;
    progress_->setObjectName("LabSampleProgress");
    x_ = new QComboBox;
    x_->setObjectName("LabSampleX");
    y_ = new QComboBox;
    y_->setObjectName("LabSampleY");
    logX_ = new QCheckBox;
    logX_->setObjectName("LabSampleLogX");
    logY_ = new QCheckBox;
    logY_->setObjectName("LabSampleLogY");
    export_ = new QPushButton;
    export_->setObjectName("LabSampleExport");
    note_ = new QLabel;
    note_->setObjectName("LabSampleNote");
    note_->setWordWrap(true);
    plot_ = new QCustomPlot;
    plot_->setObjectName("LabSamplePlot");
    plot_->setMinimumSize(360, 280);
    labexport::addCredit(*plot_);

    auto* run = new QHBoxLayout;
    run->addWidget(model_);
    run->addWidget(priors_);
    run->addWidget(start_);
    run->addWidget(progress_, 1);
    auto* axes = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{x_, logX_, y_, logY_})
        axes->addWidget(w);
    axes->addStretch(1);
    axes->addWidget(export_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(run);
    layout->addLayout(axes);
    layout->addWidget(note_);
    layout->addWidget(plot_, 1);

    connect(start_, &QPushButton::clicked, this,
            [this] { start(model_->currentData().toString().toStdString(), priors_->isChecked()); });
    // Each change by the user redraws at once. Code that sets both boxes blocks their signals and
    // redraws once itself.
    for (QComboBox* box : {x_, y_})
        connect(box, &QComboBox::currentIndexChanged, this, &SamplePage::redraw);
    for (QCheckBox* box : {logX_, logY_})
        connect(box, &QCheckBox::toggled, this, &SamplePage::redraw);
    connect(export_, &QPushButton::clicked, this, [this] {
        // Named after the model last started, which may differ from the one now selected in the
        // box.
        const QString path = labexport::askPath(this, "sparc_" + QString::fromStdString(modelKey_) + ".png");
        if (!path.isEmpty())
            exportTo(path);
    });
    retranslate();
}

SamplePage::~SamplePage() {
    // A std::thread destroyed while joinable ends the program. The join waits until fitSample has
    // returned; calls still queued for this page are dropped with it.
    if (worker_.joinable())
        worker_.join();
}

// Returns true once the worker is started, not when it is done; the end is told by finished(). A
// false return leaves the page as it was, since the checks come before the first change.
bool SamplePage::start(const std::string& model, bool priors) {
    if (running())
        return false;
    SampleFitOptions options;
    for (const LabModel& m : labModels())
        if (m.Key == model) {
            options.Halo = m.Halo;
            options.Mond = m.Mond;
            options.CosmologicalPriors = m.Cosmological;
        }
    // An unknown key matched no model above and left this unset.
    if (!options.Halo)
        return false;
    options.WithPriors = priors;
    modelKey_ = model;
    start_->setEnabled(false);
    // One step for each catalogue entry; the worker reports how many are done.
    progress_->setRange(0, int(sparcCatalogue().size()));
    progress_->setValue(0);
    // The page's destructor joins the worker, so `this` outlives it.
    worker_ = std::thread([this, options] {
        // This callback runs on the worker thread, where widgets must not be touched, so it only
        // queues the new value for the event thread.
        std::vector<SampleFitRow> rows = fitSample(options, [this](int done, int) {
            QMetaObject::invokeMethod(
                this, [this, done] { progress_->setValue(done); }, Qt::QueuedConnection);
        });
        // The worker's last act. The rows are moved into the queued call and out of it again,
        // which is why the lambda is mutable; the table is never copied or shared between the
        // threads.
        QMetaObject::invokeMethod(
            this,
            [this, rows = std::move(rows)]() mutable {
                // Joined first: the worker has nothing left to do, so this hardly waits, and only
                // a joined worker_ may be given a new thread by the next start.
                worker_.join();
                rows_ = std::move(rows);
                start_->setEnabled(true);
                // Before redraw, because the new model can have other parameters, and redraw reads
                // its choice from the boxes.
                fillChoices();
                redraw();
                // Last, so that a listener finds the new rows in place and may start another run
                // straight away.
                emit finished();
            },
            Qt::QueuedConnection);
    });
    return true;
}

// Lists what can be plotted: the fit's columns once there are rows, then the catalogue's own. The
// value functions read rows_ and the catalogue when called and not when the list is made, so a
// list is meant for use at once and not for keeping.
std::vector<SamplePage::Quantity> SamplePage::quantities() const {
    std::vector<Quantity> list;
    const std::vector<SparcEntry>& catalogue = sparcCatalogue();
    if (!rows_.empty()) {
        for (const std::string& key : sampleParameterColumns()) {
            bool any = false;
            for (const FittedParameter& p :
                 rows_.front().Result ? rows_.front().Result->Parameters : std::vector<FittedParameter>{})
                any = any || p.Key == key;
            // Leaves out parameters that the fitted model does not have, so the boxes offer no
            // column that would be empty throughout.
            if (!any)
                continue;
            list.push_back({QString::fromStdString(key), tr("Fit: %1").arg(LabText::parameterLabel(key)),
                            [this, key](std::size_t k) {
                                // A galaxy whose fit gave no result keeps its index but yields no
                                // value, so it is left out of the plot without shifting the
                                // others.
                                if (!rows_[k].Result)
                                    return Missing;
                                for (const FittedParameter& p : rows_[k].Result->Parameters)
                                    if (p.Key == key)
                                        return p.Value;
                                return Missing;
                            }});
        }
        list.push_back({"chi2_red", tr("Fit: χ²/Freiheitsgrad"), [this](std::size_t k) {
                            return rows_[k].Result ? rows_[k].Result->ReducedChiSquared() : Missing;
                        }});
    }
    // Takes a pointer to a member, so one function serves each column of type double: it reads
    // that member from catalogue entry k.
    const auto table = [&](const char* key, const QString& label, double SparcGalaxy::*field) {
        list.push_back(
            {key, label, [&catalogue, field](std::size_t k) { return catalogue[k].Galaxy.*field; }});
    };
    table("luminosity", tr("Leuchtkraft L[3,6 µm] [10⁹ L☉]"), &SparcGalaxy::Luminosity);
    table("distance", tr("Entfernung [Mpc]"), &SparcGalaxy::DistanceMpc);
    table("scale_length", tr("Skalenlänge der Scheibe [kpc]"), &SparcGalaxy::DiskScaleLengthKpc);
    table("hi_mass", tr("HI-Masse [10⁹ M☉]"), &SparcGalaxy::HiMass);
    table("flat_speed", tr("V_flach [km/s]"), &SparcGalaxy::FlatSpeed);
    table("surface_brightness", tr("Flächenhelligkeit der Scheibe [L☉/pc²]"),
          &SparcGalaxy::DiskSurfaceBrightness);
    // Converted to double here, since table() takes members of that type only.
    list.push_back({"hubble_type", tr("Hubble-Typ (0 = S0 … 11 = BCD)"),
                    [&catalogue](std::size_t k) { return double(catalogue[k].Galaxy.HubbleType); }});
    return list;
}

// Refills both boxes and restores the selection by key. It does not redraw, so the caller must.
void SamplePage::fillChoices() {
    const QString oldX = x_->currentData().toString(), oldY = y_->currentData().toString();
    // Clearing and filling change the current index several times; unblocked, each change would
    // redraw from half-filled boxes.
    const QSignalBlocker bx(x_), by(y_);
    x_->clear();
    y_->clear();
    // Carries no key, so redraw finds no quantity for y and counts instead.
    y_->addItem(tr("Anzahl (Histogramm)"), QString());
    for (const Quantity& q : quantities()) {
        x_->addItem(q.Label, q.Key);
        y_->addItem(q.Label, q.Key);
    }
    // findData gives -1 for a key that is gone, such as a parameter of the previous model; the
    // maximum turns it into entry 0, which for y is the histogram.
    x_->setCurrentIndex(std::max(0, x_->findData(oldX)));
    y_->setCurrentIndex(std::max(0, y_->findData(oldY)));
}

bool SamplePage::plotQuantities(const QString& x, const QString& y) {
    const int ix = x_->findData(x), iy = y_->findData(y);
    // Both keys are checked before either box moves, so a failed call leaves the selection as it
    // was.
    if (ix < 0 || iy < 0)
        return false;
    const QSignalBlocker bx(x_), by(y_);
    x_->setCurrentIndex(ix);
    y_->setCurrentIndex(iy);
    // Called directly because the signals are blocked; the plot is drawn once, and also when both
    // choices were already set.
    redraw();
    return true;
}

// Builds the diagram from nothing at each call: reads boxes and checks, collects the usable
// galaxies, draws points or bars, sets the axes and then writes the note and the description.
void SamplePage::redraw() {
    // The plot owns its graphs and bars and deletes them here, so no pointer to one may be kept
    // between calls.
    plot_->clearPlottables();
    const std::vector<Quantity> list = quantities();
    // Returns a pointer into list, which stays unchanged until the end of this method.
    const auto find = [&](const QString& key) -> const Quantity* {
        for (const Quantity& q : list)
            if (q.Key == key)
                return &q;
        return nullptr;
    };
    const Quantity* qx = find(x_->currentData().toString());
    const Quantity* qy = find(y_->currentData().toString());
    if (!qx) {
        accessible::describe(plot_, tr("Nichts gezeigt."));
        plot_->replot();
        return;
    }
    const bool logX = logX_->isChecked(), logY = logY_->isChecked();
    std::optional<QCPRange> binEdges; // a histogram's
    const std::size_t count = sparcCatalogue().size();
    QVector<double> xs, ys;
    for (std::size_t k = 0; k < count; ++k) {
        const double vx = qx->Value(k), vy = qy ? qy->Value(k) : 0.0;
        // A galaxy counts only if both values are finite and can stand on their axes. The y test
        // asks for qy first: a histogram's y is a placeholder of 0 and would fail on a logarithmic
        // axis.
        if (!std::isfinite(vx) || !std::isfinite(vy) || (logX && vx <= 0) || (qy && logY && vy <= 0))
            continue;
        xs << vx;
        ys << vy;
    }
    plot_->xAxis->setScaleType(logX ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
    // The ticker has to change with the scale: the linear one puts its ticks at even steps, which
    // crowd together on a logarithmic axis.
    plot_->xAxis->setTicker(logX ? QSharedPointer<QCPAxisTicker>(new QCPAxisTickerLog)
                                 : QSharedPointer<QCPAxisTicker>(new QCPAxisTicker));
    plot_->xAxis->setLabel(qx->Label);
    if (qy) {
        auto* points = plot_->addGraph();
        points->setLineStyle(QCPGraph::lsNone);
        points->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, QColor(0, 90, 170), 5));
        points->setData(xs, ys);
        plot_->yAxis->setScaleType(logY ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
        plot_->yAxis->setTicker(logY ? QSharedPointer<QCPAxisTicker>(new QCPAxisTickerLog)
                                     : QSharedPointer<QCPAxisTicker>(new QCPAxisTicker));
        plot_->yAxis->setLabel(qy->Label);
    } else if (!xs.isEmpty()) {
        // Twenty bins across the values (in the logarithm on a log axis).
        const auto t = [logX](double v) { return logX ? std::log10(v) : v; };
        double low = t(xs.front()), high = low;
        for (double v : xs) {
            low = std::min(low, t(v));
            high = std::max(high, t(v));
        }
        const int bins = 20;
        // Values all alike (a parameter held, or every fit at one bound) still get bins of a width to see.
        if (high - low < 1e-9 * std::max(1.0, std::fabs(low))) {
            // Puts the value in the middle of a made-up range: 0.5 gives 0 to 1, and 200 gives 100
            // to 300. On a log axis 100 has logarithm 2 and gets 1.5 to 2.5, one decade.
            low -= logX ? 0.5 : 0.5 * std::max(std::fabs(low), 1.0);
            // Mirrors low about the value. xs.front() can stand for the rest, as they are
            // practically equal here.
            high = 2 * t(xs.front()) - low;
        }
        const double width = (high - low) / bins;
        QVector<double> centres(bins), counts(bins, 0.0);
        // The largest value falls on the upper edge and would open a bin of its own: from 0 to 10
        // the width is 0.5, and 10 / 0.5 = 20 is held to bin 19.
        for (double v : xs)
            counts[std::min(bins - 1, int((t(v) - low) / width))] += 1;
        // Back in the axis's own units: with logarithms from 0 to 2 the width is 0.1, and the
        // first bar stands at 10^0.05, about 1.12.
        for (int b = 0; b < bins; ++b)
            centres[b] = logX ? std::pow(10.0, low + (b + 0.5) * width) : low + (b + 0.5) * width;
        auto* bars = new QCPBars(plot_->xAxis, plot_->yAxis);
        bars->setData(centres, counts, true);
        // A fixed width in plot units would look uneven on a log axis, so there the bar takes a
        // share of the axis rect: 0.8 / 20 = 4 % of its width. On a linear axis it fills 90 % of
        // its bin.
        bars->setWidthType(logX ? QCPBars::wtAxisRectRatio : QCPBars::wtPlotCoords);
        bars->setWidth(logX ? 0.8 / bins : 0.9 * width);
        bars->setBrush(QColor(0, 90, 170, 120));
        // Linear whatever the log y box says: empty bins have the count 0, which a logarithmic
        // axis cannot show. It also undoes the scale of an earlier point diagram.
        plot_->yAxis->setScaleType(QCPAxis::stLinear);
        plot_->yAxis->setTicker(QSharedPointer<QCPAxisTicker>(new QCPAxisTicker));
        plot_->yAxis->setLabel(tr("Anzahl der Galaxien"));
        // The axis spans the bins' outer edges and a little more, so the bins at either end, where fits at a
        // parameter's bound pile up, stand whole inside it (the plot's own rescaling measures a bar's width
        // at the old scale and cuts them).
        const double margin = 0.02 * (high - low);
        const auto x = [logX](double v) { return logX ? std::pow(10.0, v) : v; };
        // On a linear axis, bins from 0 to 10 give -0.2 to 10.2. On a log axis the margin is added
        // to the logarithm and then raised to its power, so the lower edge stays positive.
        binEdges = QCPRange(x(low - margin), x(high + margin));
    }
    // Sets both axes from the data; for a histogram only the x range is then replaced, and the
    // height still comes from here.
    plot_->rescaleAxes();
    if (binEdges)
        plot_->xAxis->setRange(*binEdges);
    int failed = 0;
    // rfind from position 0 tests only the start of the text, so a status counts when it begins
    // with "failed", whatever follows.
    for (const SampleFitRow& row : rows_)
        failed += row.Status.rfind("failed", 0) == 0;
    accessible::showText(note_, rows_.empty()
                                    ? tr("Noch nichts angepasst: wähle ein Modell und „Alle anpassen“.")
                                    : tr("%1: %2 Galaxien angepasst, %3 gescheitert; gezeigt %4.")
                                          .arg(LabText::modelName(modelKey_))
                                          .arg(rows_.size())
                                          .arg(failed)
                                          .arg(xs.size()));
    const QString shown =
        qy ? tr("%1 über %2").arg(qy->Label, qx->Label) : tr("Histogramm: %1").arg(qx->Label);
    // The same facts as the picture in words; the model is named only once there are rows.
    accessible::describe(
        plot_,
        tr("%1; %2 Galaxien gezeigt.").arg(shown).arg(xs.size()) +
            (rows_.empty() ? QString() : ' ' + tr("Angepasst: %1.").arg(LabText::modelName(modelKey_))));
    plot_->replot();
}

bool SamplePage::exportTo(const QString& path) {
    // The suffix decides, in upper or lower case: csv writes the table of fits, anything else goes
    // to the plot export.
    if (QFileInfo(path).suffix().compare("csv", Qt::CaseInsensitive) != 0)
        return labexport::savePlot(*this, *plot_, path);
    // Without rows there is no table, so the export gets empty content together with a message
    // that says what to do first.
    if (rows_.empty())
        return fileexport::exportFile(*this, path, [this] {
            return fileexport::Content{{}, tr("noch keine Werte: erst „Alle anpassen“")};
        });
    std::ostringstream table;
    writeSampleFitCsv(table, modelKey_, rows_);
    // The table's own first line is the credit already.
    std::string text = table.str();
    // Dropped so that the credit does not stand in the file twice. Without a line break find gives
    // npos, npos + 1 wraps to 0, and nothing is erased.
    if (text.rfind("#", 0) == 0)
        text.erase(0, text.find('\n') + 1);
    return labexport::saveCsv(*this, path, QString::fromStdString(text));
}

void SamplePage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void SamplePage::retranslate() {
    // Renames the entries in place by their keys, so the selected model stays selected.
    for (int k = 0; k < model_->count(); ++k)
        model_->setItemText(k, LabText::modelName(model_->itemData(k).toString().toStdString()));
    priors_->setText(tr("Priors wie Li et al. 2020"));
    start_->setText(tr("Alle anpassen"));
    logX_->setText(tr("log x"));
    logY_->setText(tr("log y"));
    export_->setText(tr("Exportieren …"));
    model_->setAccessibleName(tr("Modell für alle Galaxien"));
    priors_->setAccessibleName(tr("Priors wie Li et al. 2020"));
    start_->setAccessibleName(tr("Alle Galaxien anpassen"));
    progress_->setAccessibleName(tr("Fortschritt der Anpassungen"));
    x_->setAccessibleName(tr("Größe der waagerechten Achse"));
    y_->setAccessibleName(tr("Größe der senkrechten Achse"));
    logX_->setAccessibleName(tr("Waagerechte Achse logarithmisch"));
    logY_->setAccessibleName(tr("Senkrechte Achse logarithmisch"));
    export_->setAccessibleName(tr("Stichprobe exportieren"));
    note_->setAccessibleName(tr("Stand der Anpassungen"));
    plot_->setAccessibleName(tr("Diagramm der Stichprobe"));
    // The labels in the axis boxes are translated when quantities() makes them, so the boxes are
    // refilled; redraw then renews the axis titles, the note and the description.
    fillChoices();
    redraw();
}
