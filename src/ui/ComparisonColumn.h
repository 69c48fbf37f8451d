#pragma once

#include "analysis/FitOverlay.h"
#include "analysis/ObservedCurve.h"
#include "analysis/RotationFit.h"

#include <QFrame>

#include <optional>
#include <vector>

struct ModelState;
struct Surfaces;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;
class WindowServices;

// Comparing with real galaxies and fitting a dark halo: a column right of the window's designed area,
// shown only while the fit panel is open, so nothing of the designed area is covered. It owns its
// controls, the observed curves (the bundled galaxies, then every file the user loaded), the last
// automatic fit and their handlers, and speaks the interface's language by itself. The window draws the
// fit panel's curve for what the column shows (curveSettings) when told (curveChanged).
class ComparisonColumn : public QFrame {
    Q_OBJECT
public:
    static constexpr int Left = 1009, Top = 8, Width = 262, Height = 705;
    // Where a window too narrow for the column beside the designed area (a 1024-pixel projector) shows it:
    // over the right-hand group, the diagrams and the table, which the fit panel does not need.
    static constexpr int OverlayLeft = 624, OverlayWidth = 377;

    // A child of the window; numbers in the window's decimal separator (services), measurements and
    // pictures from state and surfaces.
    ComparisonColumn(QWidget* window, WindowServices& services, ModelState& state, Surfaces& surfaces);

    // The fit panel the column lives and dies with (Ctrl+L on it opens the galaxy lab), and the panel's
    // two disk sliders, which the curve is drawn for and the automatic fit starts from and moves.
    void attachToFitPanel(QWidget* fitPanel, QScrollBar* scaleLength5, QScrollBar* density6);

    // What the fit panel's curve is to show: the disk sliders, the fitted halo if it is on, the galaxy.
    FitCurveSettings curveSettings() const;
    // How many points the curve drawn last left outside the diagram; the column tells the user.
    void setOutsidePoints(int count);

    // Opens the galaxy lab's window (made on first use) with the model's measurements, the user's own
    // files and the galaxy shown here.
    void openLab();

    // A galaxy's caption in the choice, shortened in the middle to the box's width; the whole caption is
    // the entry's tooltip, and the box's while it is chosen.
    void setGalaxyCaption(int index, const QString& caption);

    QComboBox* Galaxy = nullptr;   // "(keine)", the bundled galaxies, then loaded files
    QLabel* GalaxyInfo = nullptr;  // name, distance, source
    QLabel* OutsideNote = nullptr; // points beyond the diagram
    QCheckBox* Halo = nullptr;     // "Halo aus Dunkler Materie"
    QScrollBar* HaloDensity = nullptr;
    QLabel* HaloDensityValue = nullptr;
    QScrollBar* HaloCore = nullptr;
    QLabel* HaloCoreValue = nullptr;
    QCheckBox* FitDiskFree = nullptr; // "Scheibe frei": the fit moves the disk sliders
    QCheckBox* FitHaloFree = nullptr; // "Halo frei": the fit moves the halo sliders
    QPushButton* AutoFit = nullptr;   // "Automatisch anpassen"
    QLabel* FitQuality = nullptr;
    QPushButton* LoadData = nullptr;      // "Daten laden …"
    QPushButton* Export = nullptr;        // "Exportieren …"
    QPushButton* OpenLab = nullptr;       // "Galaxienlabor …": the lab's window of its own
    QPushButton* OpenEvolution = nullptr; // "Scheibe in Bewegung…": the disk in motion's window

signals:
    // The fit panel's curve is to be drawn anew: the galaxy, the halo or a fitted slider changed.
    void curveChanged();
    // Whether the disk sliders are part of the model: not while a galaxy's own visible matter is drawn.
    void diskSlidersApply(bool apply);
    // "Scheibe in Bewegung…" was pressed; the window knows the galaxy's seed and number.
    void evolutionRequested();

protected:
    void changeEvent(QEvent* event) override;
    // Follows the fit panel's showing and hiding and the window's resizing.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int NoGalaxyChoice = 0; // the first entry of the choice, "(keine)"

    void buildControls();
    void wire();
    // Sets every text in the language of the installed translator, the shown values with them.
    void retranslate();
    void placeInWindow();

    void GalaxyChoiceChange();
    void FitHaloSwitchClick();
    void FitHaloSliderChange();
    void AutoFitClick();
    void LoadDataClick();
    void ExportClick();

    const ObservedCurve* shownCurve() const;
    QString ownDataCaption(const ObservedCurve& curve) const;
    void showHaloValues();
    void showGalaxyInfo();
    // The quality of the last automatic fit and the note on points beyond the diagram, from what they
    // were computed from, so that a switch of language shows them anew.
    void showFitQuality();
    void showOutsideNote();
    // A label's text with its description for a screen reader, which reads it as the eye sees it.
    static void showText(QLabel* label, const QString& text);

    WindowServices& services_;
    ModelState& state_;
    Surfaces& surfaces_;
    QWidget* fitPanel_ = nullptr;
    QScrollBar* scaleLength5_ = nullptr;
    QScrollBar* density6_ = nullptr;
    // The bundled galaxies' curves, read when a galaxy is first chosen (not at the start), then the user's.
    mutable std::vector<ObservedCurve> galaxyCurves_;
    std::vector<ObservedCurve>& curves() const;
    std::optional<FitResult> lastFit_;
    int outsidePoints_ = 0;

    QLabel* title_ = nullptr;
    QLabel* galaxyLabel_ = nullptr;
    QLabel* haloTitle_ = nullptr;
    QLabel* haloDensityLabel_ = nullptr;
    QLabel* haloCoreLabel_ = nullptr;
    QLabel* fitTitle_ = nullptr;
    QLabel* dataTitle_ = nullptr;
    QLabel* legend_ = nullptr;
};
