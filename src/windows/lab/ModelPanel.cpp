/*
 * Holds the controls for fitting one galaxy and runs the fits. The chosen model decides which
 * parameter rows exist, and buildRows() makes them anew when the galaxy, the model or the visible
 * matter changes. The rows are the panel's state: parameters() and request() read them on demand,
 * and runFit() writes a result back into them. lastFit_ and the report belong to that result, and
 * forgetFit() drops both. Handlers bring the rows up to date before they emit, so a listener that
 * asks for request() gets the new state.
 */
#include "windows/lab/ModelPanel.h"

#include "analysis/PublishedComparison.h"

#include "analysis/MaximumDisk.h"
#include "analysis/ModelDisk.h"
#include "windows/AccessibleText.h"
#include "windows/lab/LabText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <array>
#include <cmath>
#include <span>
#include <stdexcept>

namespace {
constexpr int SliderSteps = 1000;

// The table's distance goes before the curve's own. A curve that states none, or no curve at all,
// gives 1.0, so the distance row has a positive value to start from.
double tableDistance(const LabGalaxy& g) {
    if (g.Row)
        return g.Row->DistanceMpc;
    return g.Curve && g.Curve->DistanceMpc > 0 ? g.Curve->DistanceMpc : 1.0;
}
} // namespace

ModelPanel::ModelPanel(QWidget* parent)
    : QWidget(parent), models_(labModels()), diskScrollBar5_(DiskSliders::ScaleLengthStart),
      diskScrollBar6_(DiskSliders::DensityStart) {
    model_ = new QComboBox(this);
    model_->setObjectName("LabModel");
    for (const LabModel& m : models_)
        model_->addItem(LabText::modelName(m.Key));
    interpolation_ = new QComboBox(this);
    interpolation_->setObjectName("LabInterpolation");
    // model() casts the index of this box to Interpolation, so the order of the entries has to
    // follow the enumeration. The texts come from retranslate().
    interpolation_->addItems({"", "", ""});
    // Shown only for a curve without mass components: what stands for its visible matter.
    visibleRow_ = new QWidget(this);
    visibleLabel_ = new QLabel(visibleRow_);
    visible_ = new QComboBox(visibleRow_);
    visible_->setObjectName("LabVisibleMatter");
    visible_->addItems({"", ""});
    visibleLabel_->setBuddy(visible_);
    auto* visibleLayout = new QHBoxLayout(visibleRow_);
    visibleLayout->setContentsMargins(0, 0, 0, 0);
    visibleLayout->addWidget(visibleLabel_);
    visibleLayout->addWidget(visible_, 1);
    visibleRow_->hide();
    grid_ = new QGridLayout;
    grid_->setColumnStretch(1, 1);
    priors_ = new QCheckBox(this);
    priors_->setObjectName("LabPriors");
    priors_->setChecked(true);
    fit_ = new QPushButton(this);
    fit_->setObjectName("LabFit");
    posterior_ = new QPushButton(this);
    posterior_->setObjectName("LabPosterior");
    maximumDisk_ = new QPushButton(this);
    maximumDisk_->setObjectName("LabMaximumDisk");
    report_ = new QLabel(this);
    report_->setObjectName("LabFitReport");
    report_->setWordWrap(true);
    report_->setTextFormat(Qt::RichText);
    report_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    report_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // MOND's interpolation box goes below the model, not beside it: side by side the two need more than
    // the column beside the plot has on a 1024-pixel screen.
    auto* top = new QVBoxLayout;
    top->addWidget(model_);
    top->addWidget(interpolation_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(fit_);
    buttons->addWidget(posterior_);
    buttons->addWidget(maximumDisk_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(visibleRow_);
    layout->addLayout(grid_);
    layout->addWidget(priors_);
    layout->addLayout(buttons);
    layout->addWidget(report_, 1);

    retranslate();
    // A result belongs to the model it was fitted with: a report of ρ₀ and r_c beside NFW's sliders would
    // pass the old fit off as the new model's.
    connect(model_, &QComboBox::currentIndexChanged, this, [this] {
        // The rows must be those of the new model before either signal goes out: LandscapePage
        // answers modelChanged by reading parameters() for its choices.
        forgetFit();
        buildRows(true);
        emit modelChanged();
        emit parametersChanged();
    });
    // Another interpolation function leaves the model and its parameters as they are, so the rows
    // keep their values and boxes and only the old result goes.
    connect(interpolation_, &QComboBox::currentIndexChanged, this, [this] {
        forgetFit();
        emit modelChanged();
        emit parametersChanged();
    });
    connect(visible_, &QComboBox::currentIndexChanged, this, [this] {
        // A galaxy with its own mass components keeps them whatever the hidden box says. Otherwise the
        // halo's values stay where they were, and a fit made with the other visible matter is gone.
        if (!modelDiskOffered())
            return;
        forgetFit();
        buildRows(true, true);
        emit parametersChanged();
        emit visibleMatterChanged();
    });
    connect(fit_, &QPushButton::clicked, this, &ModelPanel::fit);
    connect(maximumDisk_, &QPushButton::clicked, this, &ModelPanel::fitMaximumDisk);
    connect(posterior_, &QPushButton::clicked, this, &ModelPanel::posteriorAsked);
    buildRows(false);
}

// Returns a copy of the chosen entry, with the interpolation box filled in where the entry is a
// MOND model; for the others Mond stays empty, and that is how callers tell them apart. An index
// of -1, an empty selection, counts as the first model.
LabModel ModelPanel::model() const {
    LabModel m = models_.at(std::size_t(std::max(model_->currentIndex(), 0)));
    if (m.Mond)
        m.Mond = Interpolation(interpolation_->currentIndex());
    return m;
}

// An unknown key changes nothing. Choosing the model already shown changes nothing either, since
// the box emits no signal for the same index: rows, values and report stay.
void ModelPanel::chooseModel(const std::string& key) {
    for (std::size_t k = 0; k < models_.size(); ++k)
        if (models_[k].Key == key)
            model_->setCurrentIndex(int(k));
}

// Emits none of the panel's signals, so whoever sets the galaxy has to tell the pages as well;
// LandscapePage has a setGalaxy() of its own. galaxy_ must be assigned first, because
// modelDiskOffered() and buildRows() read it. The choice in the visible matter box is kept from
// galaxy to galaxy, even while the box is hidden.
void ModelPanel::setGalaxy(const LabGalaxy& galaxy) {
    galaxy_ = galaxy;
    forgetFit();
    visibleRow_->setVisible(modelDiskOffered());
    buildRows(false);
}

bool ModelPanel::modelDiskOffered() const {
    return galaxy_.Curve && !galaxy_.hasVisibleMatter();
}

bool ModelPanel::usesModelDisk() const {
    return modelDiskOffered() && visible_->currentIndex() == 1;
}

void ModelPanel::chooseModelDisk(bool on) {
    visible_->setCurrentIndex(on ? 1 : 0);
}

// The positions are stored even when the model disk is not in use, so that buildRows() can start
// from them later. When it is in use, its rows take the new values at once, freed or not, and
// their boxes stay as they are. setValue() is silent, hence one parametersChanged for the whole
// change instead of one per row. Equal positions return early and so keep the last fit.
void ModelPanel::setModelDisk(double scrollBar5Position, double scrollBar6Position) {
    if (scrollBar5Position == diskScrollBar5_ && scrollBar6Position == diskScrollBar6_)
        return;
    diskScrollBar5_ = scrollBar5Position;
    diskScrollBar6_ = scrollBar6Position;
    if (!usesModelDisk())
        return;
    for (const ProfileParameter& p : modelDiskParametersAtSliders(diskScrollBar5_, diskScrollBar6_))
        for (Row& row : rows_)
            if (row.Parameter.Key == p.Key)
                setValue(row, p.Start);
    forgetFit();
    emit parametersChanged();
    emit visibleMatterChanged();
}

// The callers differ in what they carry over: the constructor and setGalaxy() nothing, a change of
// model some of the boxes, a change of visible matter boxes and values. No parametersChanged goes
// out from here, since setValue() blocks the sliders' signals; the caller emits where it is
// wanted.
void ModelPanel::buildRows(bool keepGalaxyFreedom, bool keepValues) {
    // Which boxes were free survives a change of model for the galaxy's four parameters and the model
    // disk's, and a change of the visible matter (the same model) for every parameter; a new galaxy starts
    // from what the published fits free.
    std::vector<std::pair<std::string, bool>> wasFree;
    // Has to be read before the loop below deletes the widgets, because parameters() takes its
    // numbers from them.
    const std::vector<FittedParameter> wasValue = keepValues ? parameters() : std::vector<FittedParameter>{};
    for (const Row& row : rows_) {
        wasFree.emplace_back(std::string(row.Parameter.Key), row.Free->isChecked());
        delete row.Name;
        delete row.Slider;
        delete row.Value;
        delete row.Free;
    }
    rows_.clear();
    const LabModel m = model();
    interpolation_->setVisible(m.Mond.has_value());
    const double distance = tableDistance(galaxy_);
    const double inclination = galaxy_.Row ? galaxy_.Row->InclinationDeg : 90.0;
    const std::vector<std::string> published =
        publishedFreeKeys(m, galaxy_.hasBulge(), galaxy_.Row.has_value(), galaxy_.hasVisibleMatter());
    // The model disk starts where the main window's sliders stand, and is held there until freed.
    const std::array<ProfileParameter, 2> disk =
        modelDiskParametersAtSliders(diskScrollBar5_, diskScrollBar6_);
    // The span only points into disk, so disk has to live until the loop over labParameters() has
    // ended. An empty span means no rows for the model disk.
    const std::span<const ProfileParameter> visibleModel =
        usesModelDisk() ? std::span<const ProfileParameter>(disk) : std::span<const ProfileParameter>();
    int line = 0;
    for (const ProfileParameter& p : labParameters(m, distance, inclination, visibleModel)) {
        Row row{p, new QLabel(LabText::parameterLabel(p.Key), this), new QSlider(Qt::Horizontal, this),
                new QLabel(this), new QCheckBox(tr("frei"), this)};
        const QString key = QString::fromUtf8(p.Key.data(), qsizetype(p.Key.size()));
        row.Slider->setObjectName("LabSlider_" + key);
        row.Free->setObjectName("LabFree_" + key);
        row.Value->setObjectName("LabValue_" + key);
        row.Slider->setRange(0, SliderSteps);
        row.Value->setMinimumWidth(fontMetrics().horizontalAdvance("0,000e-10 "));
        row.Slider->setAccessibleName(tr("Wert von %1").arg(LabText::parameterSymbol(p.Key)));
        row.Free->setAccessibleName(tr("%1 frei anpassen").arg(LabText::parameterSymbol(p.Key)));
        row.Value->setAccessibleName(tr("%1, Wert").arg(LabText::parameterSymbol(p.Key)));
        row.Name->setBuddy(row.Slider);
        // A part the galaxy does not have cannot be fitted: no bulge, no visible matter, no table row.
        const bool usable = (p.Key != "ybul" || galaxy_.hasBulge()) &&
                            ((p.Key != "ydisk" && p.Key != "ybul") || galaxy_.hasVisibleMatter()) &&
                            (p.Key != "inclination_deg" || galaxy_.Row);
        // A disabled row stays in the list. Its box ends up cleared, so request() passes the
        // parameter on as held at the row's value: a galaxy without a bulge holds ybul where its
        // row starts.
        row.Free->setEnabled(usable);
        row.Slider->setEnabled(usable);
        // The published choice is the default, and a remembered box overrides it. Comparing line
        // with GalaxyParameterCount relies on labParameters() listing the galaxy's parameters
        // first. On a change of model a halo parameter goes back to the published choice, even if
        // the old model had one with the same key.
        bool free = std::find(published.begin(), published.end(), std::string(p.Key)) != published.end();
        for (const auto& [key, was] : wasFree)
            if (keepGalaxyFreedom && key == p.Key &&
                (keepValues || line < GalaxyParameterCount || isModelDiskKey(p.Key)))
                free = was;
        row.Free->setChecked(usable && free);
        grid_->addWidget(row.Name, line, 0);
        grid_->addWidget(row.Slider, line, 1);
        grid_->addWidget(row.Value, line, 2);
        grid_->addWidget(row.Free, line, 3);
        rows_.push_back(row);
        Row& placed = rows_.back();
        // Remembered values replace the start value except for the model disk, whose rows begin at
        // the main window's sliders again.
        double value = p.Start;
        for (const FittedParameter& was : wasValue)
            if (was.Key == p.Key && !isModelDiskKey(p.Key))
                value = was.Value;
        setValue(placed, value);
        QSlider* slider = placed.Slider;
        // The handler captures the slider and looks its row up, because a reference into rows_
        // would dangle once push_back() moves the vector's elements. Deleting the slider with its
        // row also ends the connection.
        connect(slider, &QSlider::valueChanged, this, [this, slider] {
            for (Row& r : rows_)
                if (r.Slider == slider)
                    showValue(r);
            emit parametersChanged();
        });
        ++line;
    }
    orderTabStops();
}

void ModelPanel::orderTabStops() {
    // Rows made anew join the end of the focus chain, behind the fit buttons: Tab walks the panel as it
    // reads, the choices on top, each row's slider and box, then the priors and the buttons.
    std::vector<QWidget*> chain{model_, interpolation_, visible_};
    for (const Row& row : rows_) {
        chain.push_back(row.Slider);
        chain.push_back(row.Free);
    }
    chain.insert(chain.end(), {priors_, fit_, posterior_, maximumDisk_});
    for (std::size_t k = 1; k < chain.size(); ++k)
        setTabOrder(chain[k - 1], chain[k]);
}

void ModelPanel::forgetFit() {
    lastFit_.reset();
    accessible::showText(report_, QString());
}

double ModelPanel::valueAt(const Row& row) const {
    const ProfileParameter& p = row.Parameter;
    const double t = double(row.Slider->value()) / SliderSteps;
    if (p.LogScale)
        return p.Lower * std::pow(p.Upper / p.Lower, t);
    return p.Lower + t * (p.Upper - p.Lower);
}

void ModelPanel::setValue(Row& row, double value) {
    const ProfileParameter& p = row.Parameter;
    value = std::clamp(value, p.Lower, p.Upper);
    const double t = p.LogScale ? std::log(value / p.Lower) / std::log(p.Upper / p.Lower)
                                : (value - p.Lower) / (p.Upper - p.Lower);
    const QSignalBlocker quiet(row.Slider);
    row.Slider->setValue(int(std::lround(t * SliderSteps)));
    // The slider's steps are coarse; the value shown and used is the exact one until the slider moves, so
    // that the label beside it and the fit's report give the same number.
    row.Slider->setProperty("exact", value);
    row.Slider->setProperty("exactAt", row.Slider->value());
    showValue(row);
}

void ModelPanel::showValue(Row& row) {
    row.Value->setText(LabText::significant(currentValue(row)));
    // The listener hears the value with its unit, on the slider as on its label.
    const QString spoken = accessible::withUnit(row.Value->text(), LabText::parameterUnit(row.Parameter.Key));
    accessible::describe(row.Value, spoken);
    accessible::describe(row.Slider, spoken);
}

// The exact value counts while the slider stands at the step it was stored for, so moving away and
// back to that step brings it back. The isValid() test is needed for a slider not yet set: its
// missing exactAt reads as 0, which is also its position.
double ModelPanel::currentValue(const Row& row) const {
    if (row.Slider->property("exactAt").toInt() == row.Slider->value() &&
        row.Slider->property("exact").isValid())
        return row.Slider->property("exact").toDouble();
    return valueAt(row);
}

std::vector<FittedParameter> ModelPanel::parameters() const {
    std::vector<FittedParameter> list;
    for (const Row& row : rows_)
        list.push_back(
            {std::string(row.Parameter.Key), currentValue(row), 0.0, row.Free->isChecked(), false});
    return list;
}

// Each row goes one of two ways: a free parameter is passed by key alone, a held one with its
// value. Where the slider of a free parameter stands therefore does not reach the fit, while
// moving a held one changes it.
GalaxyFitRequest ModelPanel::request() const {
    const LabModel m = model();
    GalaxyFitRequest request;
    request.Curve = galaxy_.Curve;
    request.Galaxy = galaxy_.Row;
    request.Halo = m.Halo;
    request.Mond = m.Mond;
    request.WithPriors = priors_->isChecked();
    request.WithModelDisk = usesModelDisk();
    request.CosmologicalPriors = m.Cosmological;
    for (const FittedParameter& p : parameters()) {
        if (p.Free)
            request.Free.push_back(p.Key);
        else
            request.Held.emplace_back(p.Key, p.Value);
    }
    return request;
}

// Changes the box and nothing else: the panel emits no signal, and the last report stays.
// LandscapePage sees the change when it next refreshes its choices.
void ModelPanel::setFree(const std::string& key, bool free) {
    for (Row& row : rows_)
        if (row.Parameter.Key == key)
            row.Free->setChecked(free);
}

void ModelPanel::setPriors(bool on) {
    priors_->setChecked(on);
}

bool ModelPanel::priors() const {
    return priors_->isChecked();
}

bool ModelPanel::fit() {
    return runFit(false);
}

bool ModelPanel::fitMaximumDisk() {
    return runFit(true);
}

// A fit that throws does so before a row is touched, so sliders and boxes stay as the user left
// them and only the message changes. Without a curve the method returns false and writes no
// message.
bool ModelPanel::runFit(bool maximumDisk) {
    if (!galaxy_.Curve)
        return false;
    if (!galaxy_.Curve->HasErrors) {
        accessible::showText(
            report_, tr("Diese Daten haben keine Fehlerbalken: ohne sie ist keine Anpassung möglich."));
        return false;
    }
    try {
        const GalaxyFitRequest r = request();
        // The leading :: picks the free function; inside the class the name alone would find the
        // button's handler.
        const GalaxyFitResult result = maximumDisk ? ::fitMaximumDisk(r) : fitGalaxy(r);
        // The boxes say what the fit did: the maximum disk holds the disk's ratio whatever its box said.
        for (const FittedParameter& p : result.Parameters)
            for (Row& row : rows_)
                if (row.Parameter.Key == p.Key) {
                    // setValue() is silent, so listeners hear one parametersChanged below, after
                    // the rows and lastFit_ agree. modelChanged is not emitted: the model is the
                    // same and only its values moved.
                    setValue(row, p.Value);
                    row.Free->setChecked(p.Free);
                }
        lastFit_ = result;
        report(result, maximumDisk);
        emit parametersChanged();
        return true;
    } catch (const std::invalid_argument&) {
        accessible::showText(
            report_, maximumDisk ? tr("Die maximale Scheibe braucht eine Sternscheibe: eine Galaxie "
                                      "mit Sternscheibe oder die Modellscheibe als sichtbare Materie.")
                                 : tr("Diese Anpassung ist nicht möglich: zu wenige Messpunkte für "
                                      "die freien Parameter, oder keiner ist frei."));
        return false;
    }
}

void ModelPanel::report(const GalaxyFitResult& result, bool maximumDisk) {
    QStringList lines;
    double diskScale = 0.0, diskDensity = 0.0;
    for (const FittedParameter& p : result.Parameters) {
        if (p.Key == ModelDiskKeys::ScaleLength)
            diskScale = p.Value;
        if (p.Key == ModelDiskKeys::Density)
            diskDensity = p.Value;
    }
    // diskScale stays zero unless the result lists the model disk's scale length, so it also tells
    // which kind of disk was held. In the other case the mass-to-light ratio is read by position,
    // which needs the result's parameters to keep the order of the galaxy's indices.
    if (maximumDisk && diskScale > 0.0)
        lines << tr("Maximale Scheibe: Σ₀ = %1 kg/m² bei a_D = %2 kpc festgehalten.")
                     .arg(LabText::significant(diskDensity), LabText::significant(diskScale))
                     .toHtmlEscaped();
    else if (maximumDisk)
        lines << tr("Maximale Scheibe: Υ_Scheibe = %1 festgehalten.")
                     .arg(LabText::significant(result.Parameters[DiskMassToLightRatio].Value));
    if (diskScale > 0.0)
        lines << tr("Sichtbare Materie: die Modellscheibe, a_D = %1 kpc, Σ₀ = %2 kg/m².")
                     .arg(LabText::significant(diskScale), LabText::significant(diskDensity))
                     .toHtmlEscaped();
    lines << tr("χ² = %1 (Daten %2 + Priors %3)")
                 .arg(LabText::decimal(result.ChiSquaredData + result.ChiSquaredPrior, 2),
                      LabText::decimal(result.ChiSquaredData, 2),
                      LabText::decimal(result.ChiSquaredPrior, 2));
    lines << tr("χ²/Freiheitsgrad = %1 (%2 Punkte, %3 frei), RMS = %4 km/s")
                 .arg(LabText::decimal(result.ReducedChiSquared(), 2))
                 .arg(result.PointCount)
                 .arg(result.FreeCount)
                 .arg(LabText::decimal(result.RmsKmPerS, 1));
    // Held parameters are left out, as they have no error to show. An error that is not finite is
    // written as a question mark, and a value at its bound is marked as such.
    for (const FittedParameter& p : result.Parameters) {
        if (!p.Free)
            continue;
        QString line = QString("%1 = %2 ± %3")
                           .arg(LabText::parameterSymbol(p.Key), LabText::significant(p.Value),
                                std::isfinite(p.Error) ? LabText::significant(p.Error) : QString("?"));
        if (p.AtBound)
            line += tr(" (am Rand des Bereichs)");
        lines << line.toHtmlEscaped();
    }
    lines << "<i>" + tr("Fehler: 1σ aus der Kovarianz am besten Fit, nicht mit χ²/Freiheitsgrad skaliert.") +
                 "</i>";
    lines << publishedLines(result);
    accessible::showText(report_, lines.join("<br>"));
}

// The published fit of the same galaxy and model beside the lab's, with the paper to credit: the median
// and 1σ of the published posterior, and whether the lab's value lies within it.
QStringList ModelPanel::publishedLines(const GalaxyFitResult& result) const {
    // The list is empty, and the report ends without this section, when there is nothing to set
    // the fit against: no table for the model, no table row to give the galaxy's name, an
    // interpolation other than Rar, or no entry for the galaxy. Halo models pass the interpolation
    // test because their Mond is empty.
    const LabModel chosen = model();
    const std::optional<PublishedFitTable> table = publishedTableFor(chosen.Key);
    if (!table || !galaxy_.Row || (chosen.Mond && *chosen.Mond != Interpolation::Rar))
        return {};
    const PublishedFit* published = publishedFit(*table, galaxy_.Row->Name);
    if (!published)
        return {};
    const std::vector<PublishedCheck> checks = compareWithPublished(result, chosen.Key, *published);
    if (checks.empty())
        return {};
    QStringList lines;
    lines
        << "<b>" +
               (*table == PublishedFitTable::Rar
                    ? tr("Veröffentlicht (Li et al. 2018, A&A 615, A3; a₀ = 1,2 × 10⁻¹⁰ m/s² festgehalten):")
                    : tr("Veröffentlicht (Li et al. 2020, ApJS 247, 31; Median der Posterior):"))
                   .toHtmlEscaped() +
               "</b>";
    // The density is compared as a logarithm and so gets a label of its own. It has two decimals,
    // as have values below 100 in size; larger ones get one, so 87.25 stays and 143.27 becomes
    // 143.3.
    for (const PublishedCheck& c : checks) {
        const bool logarithm = c.Key == "rho0_msun_pc3";
        const QString symbol = logarithm ? tr("log ρ₀ [M☉/pc³]") : LabText::parameterLabel(c.Key);
        const int decimals = logarithm || std::fabs(c.Published.Value) < 100.0 ? 2 : 1;
        lines << tr("%1 = %2 ± %3 (hier %4: %5)")
                     .arg(symbol, LabText::decimal(c.Published.Value, decimals),
                          LabText::decimal(c.Published.Error, decimals), LabText::decimal(c.Ours, decimals),
                          c.Within ? tr("innerhalb 1σ") : tr("außerhalb 1σ"))
                     .toHtmlEscaped();
    }
    return lines;
}

void ModelPanel::retranslate() {
    for (int k = 0; k < int(models_.size()); ++k)
        model_->setItemText(k, LabText::modelName(models_[std::size_t(k)].Key));
    interpolation_->setItemText(0, tr("ν der Beschleunigungsrelation"));
    interpolation_->setItemText(1, tr("ν „einfach“"));
    interpolation_->setItemText(2, tr("ν „Standard“"));
    visibleLabel_->setText(tr("Sichtbare Materie:"));
    visible_->setItemText(0, tr("nur Halo"));
    visible_->setItemText(1, tr("Modellscheibe"));
    visible_->setAccessibleName(tr("Sichtbare Materie"));
    const QString why =
        tr("Diese Daten haben keine Spalten für Gas, Scheibe und Bulge. Als sichtbare Materie "
           "dient dann nichts (nur Halo) oder die Modellscheibe mit Skalenlänge und Dichte der "
           "Scheibenregler des Hauptfensters.");
    visible_->setToolTip(why);
    visible_->setAccessibleDescription(why);
    priors_->setText(tr("Priors wie Li et al. 2020"));
    fit_->setText(tr("Anpassen"));
    maximumDisk_->setText(tr("Maximale Scheibe"));
    posterior_->setText(tr("Posterior"));
    posterior_->setToolTip(tr("Die Posterior dieser Anpassung mit einem Ensemble-Sampler abtasten (Seite "
                              "„Posterior“)."));
    model_->setAccessibleName(tr("Modell"));
    interpolation_->setAccessibleName(tr("Interpolationsfunktion von MOND"));
    priors_->setAccessibleName(tr("Priors wie Li et al. 2020"));
    fit_->setAccessibleName(tr("Anpassen"));
    maximumDisk_->setAccessibleName(tr("Maximale Scheibe anpassen"));
    posterior_->setAccessibleName(tr("Posterior abtasten"));
    posterior_->setAccessibleDescription(posterior_->toolTip());
    report_->setAccessibleName(tr("Ergebnis der Anpassung"));
    // showValue() reads currentValue() again, so the number is written anew without losing the
    // exact value behind it. On the constructor's call there are no rows yet.
    for (Row& row : rows_) {
        row.Free->setText(tr("frei"));
        showValue(row); // the decimal separator is the language's
    }
}
