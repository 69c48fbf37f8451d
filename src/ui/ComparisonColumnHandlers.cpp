// The comparison column's handlers: the observed curves, the fitted dark halo, the automatic fit, own
// data, the export and the further windows. With no galaxy chosen and the halo off, the fit panel draws
// exactly what it always drew.
#include "analysis/BundledGalaxies.h"
#include "analysis/ClipboardCopy.h"
#include "analysis/FitOverlay.h"
#include "analysis/MeasuredAccelerations.h"
#include "analysis/MeasurementExport.h"
#include "analysis/RotationCurveFile.h"
#include "analysis/RotationFit.h"
#include "analysis/RotationModel.h"
#include "model/ModelState.h"
#include "model/PseudoIsothermalHalo.h"
#include "platform/DisplayStyles.h"
#include "ui/AccessibleValues.h"
#include "ui/ComparisonColumn.h"
#include "ui/UserMessageText.h"
#include "ui/WindowServices.h"
#include "view/DiagramGeometry.h"
#include "view/Surfaces.h"
#include "windows/WindowsEntry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {
QString columnNumber(long double value, int precision, int decimals, char separator) {
    return QString::fromStdString(formatFixed(value, precision, decimals, separator));
}
} // namespace

// Runs near the constructor's end, after the choice has been filled and the first texts set. An
// empty combo box makes its first added entry current and signals it, so wiring any earlier would
// run GalaxyChoiceChange in the middle of construction. The tooltip's lambda from buildControls is
// connected before this and so still runs first on a change of galaxy.
void ComparisonColumn::wire() {
    connect(Galaxy, &QComboBox::currentIndexChanged, this, &ComparisonColumn::GalaxyChoiceChange);
    connect(Halo, &QCheckBox::toggled, this, &ComparisonColumn::FitHaloSwitchClick);
    connect(HaloDensity, &QScrollBar::valueChanged, this, &ComparisonColumn::FitHaloSliderChange);
    connect(HaloCore, &QScrollBar::valueChanged, this, &ComparisonColumn::FitHaloSliderChange);
    connect(AutoFit, &QPushButton::clicked, this, &ComparisonColumn::AutoFitClick);
    connect(LoadData, &QPushButton::clicked, this, &ComparisonColumn::LoadDataClick);
    connect(Export, &QPushButton::clicked, this, &ComparisonColumn::ExportClick);
    connect(OpenLab, &QPushButton::clicked, this, &ComparisonColumn::openLab);
    connect(OpenEvolution, &QPushButton::clicked, this, &ComparisonColumn::evolutionRequested);
}

void ComparisonColumn::openLab() {
    // The lab's window is made on first use, so the start does not wait for it.
    services_.guarded([this] {
        LabOpening opening;
        opening.ModelMeasurements = measuredAccelerations(state_);
        // Both sliders stay null until attachToFitPanel hands them over; until then the lab is
        // opened without a model disk.
        if (scaleLength5_ && density6_)
            opening.ModelDisk = LabOpening::DiskSliders{scaleLength5_->value(), density6_->value()};
        // Going through curves() matters: it reads the bundled galaxies if that has not happened
        // yet, so stepping bundledGalaxyCount() entries in stays within the list. On the bare
        // member, still empty before the first choice, that step would run past the end.
        const std::vector<ObservedCurve>& all = curves();
        // What follows the bundled galaxies are the user's files, in the order loaded. The lab
        // gets copies, so a file loaded later does not disturb what it was given.
        opening.OwnCurves = std::vector<ObservedCurve>(all.begin() + bundledGalaxyCount(), all.end());
        if (const ObservedCurve* shown = shownCurve())
            opening.ShownGalaxy = QString::fromStdString(shown->Name);
        services_.prepareQtTexts();
        windowsTable().OpenLab(parentWidget(), opening);
    });
}

// Points into galaxyCurves_, so the result holds only until the list grows: LoadDataClick's
// push_back may move every curve. Fetch it anew for each use rather than keeping it.
const ObservedCurve* ComparisonColumn::shownCurve() const {
    const int choice = Galaxy->currentIndex();
    // Catches "(keine)" at 0 as well as -1, which Qt reports when nothing is selected.
    if (choice <= NoGalaxyChoice)
        return nullptr;
    // Entries are one ahead of the curves because of "(keine)": entry 1 is curve 0, and with n
    // bundled galaxies the first loaded file is entry n + 1 and curve n.
    const std::size_t index = std::size_t(choice - 1);
    const std::vector<ObservedCurve>& all = curves();
    return index < all.size() ? &all[index] : nullptr;
}

// A snapshot of the controls, except that Galaxy is a pointer into the column's own list and has
// the short life described at shownCurve. Before the sliders are attached, the disk values keep
// the defaults of FitCurveSettings.
FitCurveSettings ComparisonColumn::curveSettings() const {
    FitCurveSettings settings;
    if (scaleLength5_ && density6_) {
        settings.Sliders.ScaleLength5 = scaleLength5_->value();
        settings.Sliders.Density6 = density6_->value();
    }
    settings.Sliders.HaloDensity = HaloDensity->value();
    settings.Sliders.HaloCore = HaloCore->value();
    settings.HaloOn = Halo->isChecked();
    settings.Galaxy = shownCurve();
    return settings;
}

void ComparisonColumn::showText(QLabel* label, const QString& text) {
    // The text must be set first, since the description is taken from what the label then shows.
    label->setText(text);
    describe(label, shownText(label));
}

// The count is kept, not just shown, so that retranslate can word the note again without a new
// drawing.
void ComparisonColumn::setOutsidePoints(int count) {
    outsidePoints_ = count;
    showOutsideNote();
}

void ComparisonColumn::showOutsideNote() {
    // Points above the diagram's speed range (a massive spiral) are said so, with the range's top:
    // the user then knows the galaxy is not missing but beyond this diagram.
    const ObservedCurve* curve = shownCurve();
    // Counted only if the last drawing left points out. With no galaxy chosen it stays 0, so a
    // positive value also proves that curve is not null, which the test on its size below relies
    // on.
    const int above = curve && outsidePoints_ > 0 ? pointsAboveDiagram(*curve) : 0;
    // Rounded down so that the note does not promise more than the diagram shows: a top of 399.6
    // would read 399.
    const QString top =
        columnNumber(std::floor(FitDiagram::MaxSpeedKmPerS), 3, 0, services_.decimalSeparator());
    QString note;
    // For a curve of 12 points: 12 outside and 12 above gives "Alle 12"; 3 outside and 3 above
    // names the speed range; 3 outside but 2 above falls to the general wording, because the range
    // does not explain the third.
    if (above > 0 && above == outsidePoints_ && above == int(curve->Points.size()))
        note = tr("Alle %1 Punkte liegen über dem Bereich des Diagramms (bis %2 km/s)").arg(above).arg(top);
    else if (above > 0 && above == outsidePoints_)
        note = above == 1
                   ? tr("1 Punkt liegt über dem Bereich des Diagramms (bis %1 km/s)").arg(top)
                   : tr("%1 Punkte liegen über dem Bereich des Diagramms (bis %2 km/s)").arg(above).arg(top);
    else if (outsidePoints_ > 0)
        note = outsidePoints_ == 1 ? tr("1 Punkt liegt außerhalb des Diagramms")
                                   : tr("%1 Punkte liegen außerhalb des Diagramms").arg(outsidePoints_);
    showText(OutsideNote, note);
}

QString ComparisonColumn::ownDataCaption(const ObservedCurve& curve) const {
    return tr("Eigene Daten: %1").arg(QString::fromStdString(curve.Name));
}

void ComparisonColumn::GalaxyChoiceChange() {
    services_.guarded([this] {
        // The disk sliders do not enter the curve while the galaxy's own visible matter is drawn.
        const bool disk = !usesObservedVisibleMatter(curveSettings());
        // Disabling the box leaves its tick as it was, so the user's wish returns with the next
        // galaxy that uses the model disk. AutoFitClick therefore may not go by the tick alone.
        FitDiskFree->setEnabled(disk);
        emit diskSlidersApply(disk);
        // The last fit belongs to the data shown before. It is dropped ahead of showFitQuality,
        // which then empties its label.
        lastFit_.reset();
        showFitQuality();
        showGalaxyInfo();
        emit curveChanged();
    });
}

void ComparisonColumn::FitHaloSwitchClick() {
    services_.guarded([this] {
        FitHaloFree->setEnabled(Halo->isChecked());
        // A fit made with the halo switched the other way describes a different model, so its
        // figures go.
        lastFit_.reset();
        showFitQuality();
        emit curveChanged();
    });
}

void ComparisonColumn::FitHaloSliderChange() {
    services_.guarded([this] {
        showHaloValues();
        emit curveChanged();
    });
}

void ComparisonColumn::showHaloValues() {
    const char separator = services_.decimalSeparator();
    // The decimals follow the power of ten: 0.00102 has a logarithm just above -3, giving 2 + 3 =
    // 5 decimals; 0.05 gives 4 and reads 0.0500; 10 gives 1 and reads 10.0. The logarithm needs a
    // density above zero.
    const HaloParameters halo = haloParametersAt(HaloDensity->value(), HaloCore->value());
    // Three significant digits over the logarithmic scale's four decades: 0.00102 to 10.0.
    const int densityDecimals = std::clamp(2 - int(std::floor(std::log10(halo.CentralDensity))), 0, 5);
    showText(HaloDensityValue, tr("%1 M<sub>☉</sub>/pc³ = %2 kg/m³")
                                   .arg(columnNumber(halo.CentralDensity, 3, densityDecimals, separator),
                                        QString::fromStdString(formatScientific(
                                            kilogramsPerCubicMetre(halo.CentralDensity), 3, 2, separator))));
    showText(HaloCoreValue, tr("%1 kpc").arg(columnNumber(halo.CoreRadius, 3, 1, separator)));
    // Each slider is read by the label that shows its value.
    describe(HaloDensity, shownText(HaloDensityValue));
    describe(HaloCore, shownText(HaloCoreValue));
}

void ComparisonColumn::showGalaxyInfo() {
    const ObservedCurve* curve = shownCurve();
    if (!curve) {
        showText(GalaxyInfo, tr("Gezeigt werden die Messpunkte des Modells."));
        // Otherwise the name of the galaxy shown before would linger as the tooltip.
        GalaxyInfo->setToolTip(QString());
        return;
    }
    // A long file name would run past the column: shortened in the middle, whole in the tooltip.
    const QString name = QString::fromStdString(curve->Name);
    GalaxyInfo->setToolTip(name);
    QString info = GalaxyInfo->fontMetrics().elidedText(name, Qt::ElideMiddle, GalaxyInfo->width());
    // A distance of zero or less counts as not given and is left out, as is an empty source below.
    if (curve->DistanceMpc > 0)
        info += tr(", Entfernung %1 Mpc")
                    .arg(columnNumber(curve->DistanceMpc, 4, 2, services_.decimalSeparator()));
    if (!curve->Source.empty())
        info += "\n" + tr("Quelle: %1").arg(QString::fromStdString(curve->Source));
    info += "\n" + (curve->HasVisibleMatter ? tr("Sichtbare Materie: aus den Daten der Galaxie")
                                            : tr("Sichtbare Materie: Modellscheibe der Schieber"));
    showText(GalaxyInfo, info);
}

// Gathers data and free parts into a request, fits, then moves the freed sliders. It reads and
// sets the disk sliders directly, so attachToFitPanel must have run before.
void ComparisonColumn::AutoFitClick() {
    services_.guarded([this] {
        FitRequest request;
        const ObservedCurve* curve = shownCurve();
        request.Data = curve ? fitDataFromCurve(*curve) : fitDataFromMeasurements(state_);
        // Data that bring their own visible speeds leave no disk to fit, whatever the box, then
        // disabled, still says.
        request.FitDisk = request.Data.VisibleSpeedSquared.empty() && FitDiskFree->isChecked();
        request.HaloOn = Halo->isChecked();
        // "Halo frei" keeps its tick while the halo is off, hence the test of both.
        request.FitHalo = request.HaloOn && FitHaloFree->isChecked();
        // The free sliders always start alike, so the same press on the same data gives the same
        // positions; the held ones stay where the user put them.
        if (!request.FitDisk) {
            request.Start.ScaleLength5 = scaleLength5_->value();
            request.Start.Density6 = density6_->value();
        }
        if (!request.FitHalo) {
            request.Start.HaloDensity = HaloDensity->value();
            request.Start.HaloCore = HaloCore->value();
        }

        FitResult result;
        try {
            result = fitRotationCurve(request);
        } catch (const FitError& refusal) {
            services_.showMessage(WindowServices::MessageKind::Notice,
                                  translatedMessage(refusal.userMessage()));
            // Nothing has been changed up to here, so a refused fit leaves the sliders and the
            // former result in place.
            return;
        }
        {
            // One redraw for all four positions, not one per slider.
            const QSignalBlocker b5(scaleLength5_), b6(density6_), bd(HaloDensity), bc(HaloCore);
            if (request.FitDisk) {
                scaleLength5_->setValue(result.Sliders.ScaleLength5);
                density6_->setValue(result.Sliders.Density6);
            }
            if (request.FitHalo) {
                HaloDensity->setValue(result.Sliders.HaloDensity);
                HaloCore->setValue(result.Sliders.HaloCore);
            }
        }
        // The blocked signals kept FitHaloSliderChange from running, so its two steps, the values
        // here and curveChanged at the end, are done by hand.
        showHaloValues();
        lastFit_ = result;
        showFitQuality();
        emit curveChanged();
    });
}

void ComparisonColumn::showFitQuality() {
    if (!lastFit_) {
        showText(FitQuality, QString());
        return;
    }
    const FitResult& result = *lastFit_;
    const char separator = services_.decimalSeparator();
    QString quality =
        tr("Mittlere Abweichung (RMS): %1 km/s").arg(columnNumber(result.RmsKmPerS, 4, 1, separator));
    // Present only if the fit could supply it. A value near 1 means that the model misses the
    // points by about as much as their errors allow.
    if (result.ChiSquaredPerDegreeOfFreedom)
        quality += "\n" + tr("χ² pro Freiheitsgrad: %1")
                              .arg(columnNumber(*result.ChiSquaredPerDegreeOfFreedom, 4, 2, separator));
    // A fit never has fewer points than free parameters, so the points are always several.
    quality += "\n" + tr("%1 Punkte, %2 freie Parameter").arg(result.PointCount).arg(result.FreeParameters);
    if (!result.AtBound.empty()) {
        QStringList names;
        for (FitParameter parameter : result.AtBound)
            names << (parameter == FitParameter::ScaleLength5  ? tr("Skalenlänge")
                      : parameter == FitParameter::Density6    ? tr("Scheibendichte")
                      : parameter == FitParameter::HaloDensity ? tr("Halodichte")
                                                               : tr("Kernradius"));
        quality +=
            "\n" +
            tr("Am Anschlag: %1 – die beste Anpassung liegt womöglich dahinter.").arg(names.join(", "));
    }
    if (result.PointsWithZeroError > 0)
        quality += "\n" + (result.PointsWithZeroError == 1
                               ? tr("1 Punkt mit Fehler 0 zählt mit dem kleinsten Fehler der Daten.")
                               : tr("%1 Punkte mit Fehler 0 zählen mit dem kleinsten Fehler der Daten.")
                                     .arg(result.PointsWithZeroError));
    showText(FitQuality, quality);
}

void ComparisonColumn::LoadDataClick() {
    services_.guarded([this] {
        const QString path =
            services_.chooseFile(WindowServices::FileDialogKind::Open, tr("Daten laden"), QString(),
                                 tr("Rotationskurven (*.txt *.dat *.csv);;Alle Dateien (*)"));
        if (path.isEmpty())
            return;
        ObservedCurve curve;
        try {
            curve = readRotationCurveFile(path.toStdString());
        } catch (const CurveFileError& error) {
            // What was shown stays: the choice, the curve and the fit are untouched.
            services_.showMessage(
                WindowServices::MessageKind::Error,
                tr("Die Datei „%1“ wurde nicht geladen.\n%2")
                    .arg(QFileInfo(path).fileName(), translatedMessage(error.userMessage())));
            return;
        }
        // Must go through curves(), not the member: pushed into a still empty list, the user's
        // curve would become number 0, and the bundled galaxies, read only into an empty list,
        // would never follow.
        curves().push_back(std::move(curve));
        // Added blank because setGalaxyCaption sets both the shortened text and the tooltip. The
        // curve is already in the list, so the entry has its data before it can be chosen.
        Galaxy->addItem(QString());
        setGalaxyCaption(Galaxy->count() - 1, ownDataCaption(galaxyCurves_.back()));
        // The change of index runs GalaxyChoiceChange, which shows the new galaxy's details and
        // asks for the redraw.
        Galaxy->setCurrentIndex(Galaxy->count() - 1);
    });
}

void ComparisonColumn::ExportClick() {
    services_.guarded([this] {
        QString path = services_.chooseFile(WindowServices::FileDialogKind::Save, tr("Exportieren"),
                                            tr("messpunkte.csv", "file name"),
                                            tr("Messtabelle als CSV (*.csv);;Diagramm als PNG-Bild (*.png)"));
        if (path.isEmpty())
            return;
        // The name's ending decides, not the filter picked in the dialog: "bild.PNG" becomes a
        // picture, "werte.txt" gets CSV text, and "werte" is saved as "werte.csv".
        const bool picture = QFileInfo(path).suffix().compare("png", Qt::CaseInsensitive) == 0;
        if (QFileInfo(path).suffix().isEmpty())
            path += ".csv";
        QSaveFile file(path);
        bool written = file.open(QIODevice::WriteOnly);
        if (written && picture) {
            // The same picture the clipboard copy hands out.
            composeClipBitmap(surfaces_);
            const Canvas& clip = surfaces_.ClipBitmap;
            // The image borrows the bitmap's memory without copying it, so the bitmap must stay
            // unchanged until save is done. A row is four bytes per pixel: 800 pixels make 3200
            // bytes.
            const QImage image(reinterpret_cast<const uchar*>(clip.bits()), clip.width(), clip.height(),
                               clip.width() * 4, QImage::Format_RGB32);
            written = image.save(&file, "PNG");
        } else if (written) {
            const auto inInterfaceLanguage = [](const char* source) {
                return QCoreApplication::translate("MeasurementExport", source).toStdString();
            };
            const std::string csv = measurementsCsv(state_, services_.decimalSeparator(), true,
                                                    measurementCsvHeads(inInterfaceLanguage));
            // A short write counts as failure, as does the -1 that write returns on an error.
            written = file.write(csv.data(), qint64(csv.size())) == qint64(csv.size());
        }
        // QSaveFile replaces the target only when everything was written: a failed export leaves
        // any earlier file whole, and the measurements stay in the program. Flushed first: the commit's
        // own flush failing (a full disk) would not stop it from putting a short file in the good one's
        // place.
        written = written && file.flush();
        if (written)
            written = file.commit();
        else
            file.cancelWriting();
        if (!written)
            services_.showMessage(WindowServices::MessageKind::Error,
                                  tr("Die Datei „%1“ konnte nicht geschrieben werden (%2). Die Messwerte und "
                                     "das Diagramm bleiben im Programm erhalten.")
                                      .arg(path, file.errorString()));
    });
}
