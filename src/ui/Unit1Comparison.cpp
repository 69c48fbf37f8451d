// The window's handlers for comparing with real galaxies: the column beside the fit panel with the
// observed curves, the dark halo, the automatic fit, own data and the export. With no galaxy chosen and
// the halo off, the fit panel draws exactly what it always drew.
#include "analysis/AccelerationExport.h"
#include "analysis/BundledGalaxies.h"
#include "analysis/ClipboardCopy.h"
#include "analysis/FitOverlay.h"
#include "analysis/MeasurementExport.h"
#include "analysis/RotationCurveFile.h"
#include "analysis/RotationFit.h"
#include "analysis/RotationModel.h"
#include "analysis/TheoryCurve.h"
#include "lab/EvolutionWindow.h"
#include "lab/GalaxyBrowser.h"
#include "lab/LabWindow.h"
#include "model/DiagramGeometry.h"
#include "model/DisplayStyles.h"
#include "model/PseudoIsothermalHalo.h"
#include "ui/ComparisonColumn.h"
#include "ui/Unit1.h"
#include "ui/UserMessageText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>

#include <algorithm>
#include <cmath>

namespace {
constexpr int NoGalaxy = 0; // the first entry of the choice, "(keine)"

// Beside the designed area where the window holds it; on a narrower window (a screen 1024 pixels wide) over
// the right-hand group, so that it is always on screen. It is shown only with the fit panel, so nothing of
// the designed window is covered while the fit panel is closed.
void placeComparisonColumn(TForm1& form) {
    const bool beside = form.width() >= ComparisonColumn::Left + ComparisonColumn::Width + 8;
    form.Comparison->setGeometry(
        beside ? ComparisonColumn::Left : ComparisonColumn::OverlayLeft, ComparisonColumn::Top,
        beside ? ComparisonColumn::Width : ComparisonColumn::OverlayWidth, ComparisonColumn::Height);
}

QString number(long double value, int precision, int decimals, char separator) {
    return QString::fromStdString(formatFixed(value, precision, decimals, separator));
}
} // namespace

void TForm1::buildComparisonColumn() {
    Comparison = new ComparisonColumn(this);
    Comparison->Galaxy->addItem(tr("(keine)"));
    for (int i = 0; i < bundledGalaxyCount(); ++i) {
        galaxyCurves_.push_back(bundledGalaxy(i));
        Comparison->Galaxy->addItem(QString::fromStdString(bundledGalaxyName(i)));
    }
    Comparison->hide();
    // Over every designed control but beneath the info panel: on a narrow window the column lies over the
    // right-hand group, and the info panel opened over the fit panel must cover it as it covers the rest.
    Comparison->stackUnder(Panel2);
    Panel4->installEventFilter(this);
    installEventFilter(this); // the window's resizing moves the column
}

void TForm1::wireComparison() {
    connect(Comparison->Galaxy, &QComboBox::currentIndexChanged, this, &TForm1::GalaxyChoiceChange);
    connect(Comparison->Halo, &QCheckBox::toggled, this, &TForm1::FitHaloSwitchClick);
    connect(Comparison->HaloDensity, &QScrollBar::valueChanged, this, &TForm1::FitHaloSliderChange);
    connect(Comparison->HaloCore, &QScrollBar::valueChanged, this, &TForm1::FitHaloSliderChange);
    connect(Comparison->AutoFit, &QPushButton::clicked, this, &TForm1::AutoFitClick);
    connect(Comparison->LoadData, &QPushButton::clicked, this, &TForm1::LoadDataClick);
    connect(Comparison->Export, &QPushButton::clicked, this, &TForm1::ExportClick);
    // The galaxy lab: its button in the column, and Ctrl+L anywhere on the fit panel, which keeps its
    // designed look. The lab's window is made on first use, so the start does not wait for it.
    const auto openLab = [this] {
        guarded([this] {
            auto* lab = findChild<LabWindow*>(QString(), Qt::FindDirectChildrenOnly);
            if (!lab)
                lab = new LabWindow(this);
            lab->setModelMeasurements(measuredAccelerations(state_));
            lab->setOwnCurves(std::vector<ObservedCurve>(galaxyCurves_.begin() + bundledGalaxyCount(),
                                                         galaxyCurves_.end()));
            const ObservedCurve* shown = shownCurve();
            if (!(shown && lab->chooseGalaxy(QString::fromStdString(shown->Name))) &&
                !lab->browser()->current().Curve)
                lab->chooseGalaxy("NGC3198");
            lab->show();
            lab->raise();
            lab->activateWindow();
        });
    };
    connect(Comparison->OpenLab, &QPushButton::clicked, this, openLab);
    // The disk in motion: the galaxy shown now, the draws of its own seed and number, the particle halo's
    // slider values. Its window too is made on first use.
    connect(Comparison->OpenEvolution, &QPushButton::clicked, this, [this] {
        guarded([this] {
            auto* motion = findChild<EvolutionWindow*>(QString(), Qt::FindDirectChildrenOnly);
            if (!motion)
                motion = new EvolutionWindow(this);
            motion->setDisk(
                &state_, startSeed_, galaxyNumber_ > 0 ? galaxyNumber_ - 1 : 0,
                HaloSliders::parameters(state_.Halo.DensityPosition, state_.Halo.CoreRadiusPosition));
            motion->show();
            motion->raise();
            motion->activateWindow();
        });
    });
    auto* labKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), Panel4, nullptr, nullptr,
                                 Qt::WidgetWithChildrenShortcut);
    connect(labKey, &QShortcut::activated, this, openLab);
    // Whether the halo's sliders are free matters only while the halo is on.
    Comparison->FitHaloFree->setEnabled(Comparison->Halo->isChecked());
    showHaloValues();
    showGalaxyInfo();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // The column lives and dies with the fit panel; on a window narrower than the column needs, the window
    // grows as far as the screen allows, so the column is not cut off. (A window that should be maximized
    // may still have its designed width where no window manager maximizes it.)
    // ShowToParent and HideToParent come with every show() and hide(), also while the window itself is
    // not on screen.
    if (watched == Panel4 &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) {
        const bool shown = event->type() == QEvent::ShowToParent;
        Comparison->setVisible(shown);
        const int needed = ComparisonColumn::Left + ComparisonColumn::Width + 8;
        if (shown && width() < needed && !isFullScreen()) {
            const QScreen* where = screen();
            const int room = where ? where->availableGeometry().width() : needed;
            resize(std::min(needed, std::max(room, width())), height());
            // A window placed right of the screen's left edge would push the column off its right edge:
            // it moves left as far as that takes, never past the left edge.
            if (where) {
                const QRect area = where->availableGeometry();
                const int overhang = frameGeometry().right() - area.right();
                if (overhang > 0)
                    move(std::max(area.left(), pos().x() - overhang), pos().y());
            }
        }
        placeComparisonColumn(*this);
    }
    if (watched == this && event->type() == QEvent::Resize)
        placeComparisonColumn(*this);
    return QWidget::eventFilter(watched, event);
}

const ObservedCurve* TForm1::shownCurve() const {
    const int choice = Comparison->Galaxy->currentIndex();
    if (choice <= NoGalaxy)
        return nullptr;
    const std::size_t index = std::size_t(choice - 1);
    return index < galaxyCurves_.size() ? &galaxyCurves_[index] : nullptr;
}

void TForm1::drawFitPanelCurve() {
    const ObservedCurve* curve = shownCurve();
    const bool halo = Comparison->Halo->isChecked();
    if (!curve && !halo) {
        DrawTheoryCurve(surfaces_, ScrollBar5->value(), ScrollBar6->value());
        outsidePoints_ = 0; // the designed curve and the model's own points: nothing lies outside
        showOutsideNote();
        return;
    }
    outsidePoints_ = drawFitCurves(surfaces_, fitCurveSettings());
    showOutsideNote();
}

void TForm1::showOutsideNote() {
    // Points above the diagram's speed range (a massive spiral) are said so, with the range's top:
    // the user then knows the galaxy is not missing but beyond this diagram.
    const ObservedCurve* curve = shownCurve();
    const int above = curve && outsidePoints_ > 0 ? pointsAboveDiagram(*curve) : 0;
    const QString top = number(std::floor(FitDiagram::MaxSpeedKmPerS), 3, 0, state_.DecimalSeparator);
    QString note;
    if (above > 0 && above == outsidePoints_ && above == int(curve->Points.size()))
        note = tr("Alle %1 Punkte liegen über dem Bereich des Diagramms (bis %2 km/s)").arg(above).arg(top);
    else if (above > 0 && above == outsidePoints_)
        note = above == 1
                   ? tr("1 Punkt liegt über dem Bereich des Diagramms (bis %1 km/s)").arg(top)
                   : tr("%1 Punkte liegen über dem Bereich des Diagramms (bis %2 km/s)").arg(above).arg(top);
    else if (outsidePoints_ > 0)
        note = outsidePoints_ == 1 ? tr("1 Punkt liegt außerhalb des Diagramms")
                                   : tr("%1 Punkte liegen außerhalb des Diagramms").arg(outsidePoints_);
    Comparison->OutsideNote->setText(note);
}

void TForm1::retranslateComparison() {
    Comparison->retranslate();
    Comparison->Galaxy->setItemText(NoGalaxy, tr("(keine)"));
    for (int i = bundledGalaxyCount(); i < int(galaxyCurves_.size()); ++i)
        Comparison->setGalaxyCaption(i + 1, ownDataCaption(galaxyCurves_[std::size_t(i)]));
    showGalaxyInfo();
    showHaloValues();
    showFitQuality();
    showOutsideNote();
}

QString TForm1::ownDataCaption(const ObservedCurve& curve) const {
    return tr("Eigene Daten: %1").arg(QString::fromStdString(curve.Name));
}

FitCurveSettings TForm1::fitCurveSettings() const {
    FitCurveSettings settings;
    settings.Sliders = {ScrollBar5->value(), ScrollBar6->value(), Comparison->HaloDensity->value(),
                        Comparison->HaloCore->value()};
    settings.HaloOn = Comparison->Halo->isChecked();
    settings.Galaxy = shownCurve();
    return settings;
}

void TForm1::GalaxyChoiceChange() {
    guarded([this] {
        // The disk sliders do not enter the curve while the galaxy's own visible matter is drawn.
        const bool disk = !usesObservedVisibleMatter(fitCurveSettings());
        for (QWidget* control : std::initializer_list<QWidget*>{ScrollBar5, ScrollBar6, Label10, Label11,
                                                                Comparison->FitDiskFree})
            control->setEnabled(disk);
        // The labels' palette sets one colour for every state: grey them by hand.
        for (QLabel* label : {Label10, Label11}) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, disk ? QColor(255, 255, 255) : QColor(150, 150, 150));
            label->setPalette(palette);
        }
        lastFit_.reset();
        showFitQuality();
        showGalaxyInfo();
        drawFitPanelCurve();
    });
}

void TForm1::FitHaloSwitchClick() {
    guarded([this] {
        Comparison->FitHaloFree->setEnabled(Comparison->Halo->isChecked());
        lastFit_.reset();
        showFitQuality();
        drawFitPanelCurve();
    });
}

void TForm1::FitHaloSliderChange() {
    guarded([this] {
        showHaloValues();
        drawFitPanelCurve();
    });
}

void TForm1::showHaloValues() {
    const char separator = state_.DecimalSeparator;
    const HaloParameters halo =
        haloParametersAt(Comparison->HaloDensity->value(), Comparison->HaloCore->value());
    // Three significant digits over the logarithmic scale's four decades: 0.00102 to 10.0.
    const int densityDecimals = std::clamp(2 - int(std::floor(std::log10(halo.CentralDensity))), 0, 5);
    Comparison->HaloDensityValue->setText(
        tr("%1 M<sub>☉</sub>/pc³ = %2 kg/m³")
            .arg(number(halo.CentralDensity, 3, densityDecimals, separator),
                 QString::fromStdString(
                     formatScientific(kilogramsPerCubicMetre(halo.CentralDensity), 3, 2, separator))));
    Comparison->HaloCoreValue->setText(tr("%1 kpc").arg(number(halo.CoreRadius, 3, 1, separator)));
}

void TForm1::showGalaxyInfo() {
    const ObservedCurve* curve = shownCurve();
    if (!curve) {
        Comparison->GalaxyInfo->setText(tr("Gezeigt werden die Messpunkte des Modells."));
        Comparison->GalaxyInfo->setToolTip(QString());
        return;
    }
    // A long file name would run past the column: shortened in the middle, whole in the tooltip.
    const QString name = QString::fromStdString(curve->Name);
    Comparison->GalaxyInfo->setToolTip(name);
    QString info = Comparison->GalaxyInfo->fontMetrics().elidedText(name, Qt::ElideMiddle,
                                                                    Comparison->GalaxyInfo->width());
    if (curve->DistanceMpc > 0)
        info += tr(", Entfernung %1 Mpc").arg(number(curve->DistanceMpc, 4, 2, state_.DecimalSeparator));
    if (!curve->Source.empty())
        info += "\n" + tr("Quelle: %1").arg(QString::fromStdString(curve->Source));
    info += "\n" + (curve->HasVisibleMatter ? tr("Sichtbare Materie: aus den Daten der Galaxie")
                                            : tr("Sichtbare Materie: Modellscheibe der Schieber"));
    Comparison->GalaxyInfo->setText(info);
}

void TForm1::AutoFitClick() {
    guarded([this] {
        FitRequest request;
        const ObservedCurve* curve = shownCurve();
        request.Data = curve ? fitDataFromCurve(*curve) : fitDataFromMeasurements(state_);
        request.FitDisk = request.Data.VisibleSpeedSquared.empty() && Comparison->FitDiskFree->isChecked();
        request.HaloOn = Comparison->Halo->isChecked();
        request.FitHalo = request.HaloOn && Comparison->FitHaloFree->isChecked();
        // The free sliders always start alike, so the same press on the same data gives the same
        // positions; the held ones stay where the user put them.
        if (!request.FitDisk) {
            request.Start.ScaleLength5 = ScrollBar5->value();
            request.Start.Density6 = ScrollBar6->value();
        }
        if (!request.FitHalo) {
            request.Start.HaloDensity = Comparison->HaloDensity->value();
            request.Start.HaloCore = Comparison->HaloCore->value();
        }

        FitResult result;
        try {
            result = fitRotationCurve(request);
        } catch (const FitError& refusal) {
            showMessage(MessageKind::Notice, translatedMessage(refusal.userMessage()));
            return;
        }
        {
            // One redraw for all four positions, not one per slider.
            const QSignalBlocker b5(ScrollBar5), b6(ScrollBar6), bd(Comparison->HaloDensity),
                bc(Comparison->HaloCore);
            if (request.FitDisk) {
                ScrollBar5->setValue(result.Sliders.ScaleLength5);
                ScrollBar6->setValue(result.Sliders.Density6);
            }
            if (request.FitHalo) {
                Comparison->HaloDensity->setValue(result.Sliders.HaloDensity);
                Comparison->HaloCore->setValue(result.Sliders.HaloCore);
            }
        }
        showHaloValues();
        lastFit_ = result;
        showFitQuality();
        drawFitPanelCurve();
    });
}

void TForm1::showFitQuality() {
    if (!lastFit_) {
        Comparison->FitQuality->clear();
        return;
    }
    const FitResult& result = *lastFit_;
    const char separator = state_.DecimalSeparator;
    QString quality = tr("Mittlere Abweichung (RMS): %1 km/s").arg(number(result.RmsKmPerS, 4, 1, separator));
    if (result.ChiSquaredPerDegreeOfFreedom)
        quality +=
            "\n" +
            tr("χ² pro Freiheitsgrad: %1").arg(number(*result.ChiSquaredPerDegreeOfFreedom, 4, 2, separator));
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
    Comparison->FitQuality->setText(quality);
}

QString TForm1::chooseFile(FileDialogKind kind) {
    // The dialog's own labels and buttons ("Suchen in:", "Abbrechen") are Qt's texts.
    translations_.prepareQtTexts();
    if (fileChooser_)
        return fileChooser_(kind);
    if (kind == FileDialogKind::Open)
        return QFileDialog::getOpenFileName(this, tr("Daten laden"), QString(),
                                            tr("Rotationskurven (*.txt *.dat *.csv);;Alle Dateien (*)"));
    return QFileDialog::getSaveFileName(this, tr("Exportieren"), tr("messpunkte.csv", "file name"),
                                        tr("Messtabelle als CSV (*.csv);;Diagramm als PNG-Bild (*.png)"));
}

void TForm1::LoadDataClick() {
    guarded([this] {
        const QString path = chooseFile(FileDialogKind::Open);
        if (path.isEmpty())
            return;
        ObservedCurve curve;
        try {
            curve = readRotationCurveFile(path.toStdString());
        } catch (const CurveFileError& error) {
            // What was shown stays: the choice, the curve and the fit are untouched.
            showMessage(MessageKind::Error,
                        tr("Die Datei „%1“ wurde nicht geladen.\n%2")
                            .arg(QFileInfo(path).fileName(), translatedMessage(error.userMessage())));
            return;
        }
        galaxyCurves_.push_back(std::move(curve));
        Comparison->Galaxy->addItem(QString());
        Comparison->setGalaxyCaption(Comparison->Galaxy->count() - 1, ownDataCaption(galaxyCurves_.back()));
        Comparison->Galaxy->setCurrentIndex(Comparison->Galaxy->count() - 1);
    });
}

void TForm1::ExportClick() {
    guarded([this] {
        QString path = chooseFile(FileDialogKind::Save);
        if (path.isEmpty())
            return;
        const bool picture = QFileInfo(path).suffix().compare("png", Qt::CaseInsensitive) == 0;
        if (QFileInfo(path).suffix().isEmpty())
            path += ".csv";
        QSaveFile file(path);
        bool written = file.open(QIODevice::WriteOnly);
        if (written && picture) {
            // The same picture the clipboard copy hands out.
            composeClipBitmap(surfaces_);
            const Canvas& clip = surfaces_.ClipBitmap;
            const QImage image(reinterpret_cast<const uchar*>(clip.bits()), clip.width(), clip.height(),
                               clip.width() * 4, QImage::Format_RGB32);
            written = image.save(&file, "PNG");
        } else if (written) {
            const auto inInterfaceLanguage = [](const char* source) {
                return QCoreApplication::translate("MeasurementExport", source).toStdString();
            };
            const std::string csv = measurementsCsv(state_, state_.DecimalSeparator, true,
                                                    measurementCsvHeads(inInterfaceLanguage));
            written = file.write(csv.data(), qint64(csv.size())) == qint64(csv.size());
        }
        // QSaveFile replaces the target only when everything was written: a failed export leaves
        // any earlier file whole, and the measurements stay in the program.
        if (written)
            written = file.commit();
        else
            file.cancelWriting();
        if (!written)
            showMessage(MessageKind::Error,
                        tr("Die Datei „%1“ konnte nicht geschrieben werden (%2). Die Messwerte und das "
                           "Diagramm bleiben im Programm erhalten.")
                            .arg(path, file.errorString()));
    });
}
