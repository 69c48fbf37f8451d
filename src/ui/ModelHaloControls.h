#pragma once

#include <QWidget>

struct ModelState;
class WindowServices;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollBar;

// The model galaxy's dark halo in the group "3D-Darstellung": a switch that puts a halo of dark-matter
// particles into the next galaxy, its two sliders with their values, the particle count and mass of the
// halo built last, and a switch that shows the particles in the 3D view. Like the disk's sliders, the
// settings take effect at the next "Galaxie neu berechnen"; only "Halo zeigen" changes the view at once,
// which the window draws when told by shownChanged().
//
// A layer over the whole group, beneath the cube's switch, that paints nothing of its own: the controls
// keep their places in the group's coordinates, and the group looks as if it held them itself.
class ModelHaloControls : public QWidget {
    Q_OBJECT
public:
    // The settings go to state.Halo; the values are shown in the window's decimal separator.
    ModelHaloControls(QGroupBox* group, const WindowServices& window, ModelState& state);

    // Shows the sliders' values and the particle count and mass of the halo built last.
    void showValues();

    QCheckBox* CheckBoxHalo = nullptr;      // "Halo aus Dunkler Materie"
    QCheckBox* CheckBoxHaloShown = nullptr; // "Halo zeigen"
    QScrollBar* ScrollBarHaloDensity = nullptr;
    QScrollBar* ScrollBarHaloCore = nullptr;
    QLineEdit* EditHaloDensity = nullptr;
    QLineEdit* EditHaloCore = nullptr;
    QLineEdit* EditHaloCount = nullptr;
    QLineEdit* EditHaloMass = nullptr;

signals:
    // "Halo zeigen" was switched: the 3D view should be drawn anew.
    void shownChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void HaloSwitchClick();
    void HaloSliderChange();
    void HaloShownClick();

    const WindowServices& window_;
    ModelState& state_;
    QLabel* labelDensity_ = nullptr;
    QLabel* labelCore_ = nullptr;
    QLabel* labelCount_ = nullptr;
    QLabel* labelMass_ = nullptr;
};
