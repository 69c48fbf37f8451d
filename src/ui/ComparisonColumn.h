#pragma once

#include <QFrame>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;

// The controls for comparing with real galaxies and fitting a dark halo: a column right of the
// window's designed area, shown only while the fit panel is open, so nothing of the designed area is
// covered. It holds the controls only; TForm1 wires them.
class ComparisonColumn : public QFrame {
    Q_OBJECT
public:
    static constexpr int Left = 1009, Top = 8, Width = 262, Height = 705;
    // Where a window too narrow for the column beside the designed area (a 1024-pixel projector) shows it:
    // over the right-hand group, the diagrams and the table, which the fit panel does not need.
    static constexpr int OverlayLeft = 624, OverlayWidth = 377;

    explicit ComparisonColumn(QWidget* parent);

    // Sets the captions, the legend and the accessible names in the language of the installed
    // translator; the texts that depend on what is shown are the window's (Unit1Comparison.cpp).
    void retranslate();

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

private:
    QLabel* title_ = nullptr;
    QLabel* galaxyLabel_ = nullptr;
    QLabel* haloTitle_ = nullptr;
    QLabel* haloDensityLabel_ = nullptr;
    QLabel* haloCoreLabel_ = nullptr;
    QLabel* fitTitle_ = nullptr;
    QLabel* dataTitle_ = nullptr;
    QLabel* legend_ = nullptr;
};
