// The dark-halo controls in the group "3D-Darstellung": a switch that puts a halo of dark-matter
// particles into the next galaxy, its two sliders with their values, the particle count and mass of the
// halo built last, and a switch that shows the particles in the 3D view. Like the disk's sliders, the halo
// controls take effect at the next "Galaxie neu berechnen"; only "Halo zeigen" redraws at once.
#include "model/PseudoIsothermalHalo.h"
#include "platform/DisplayStyles.h"
#include "ui/Unit1.h"
#include "ui/WidgetLook.h"
#include "view/RenderScene.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

namespace {

using namespace WindowColors;

QCheckBox* checkBox(QWidget* parent, const char* name, int l, int t, int w, int h) {
    auto* box = place(new QCheckBox(parent), name, l, t, w, h);
    box->setFont(windowFont(13, true));
    setColors(box, DarkGrey, White);
    return box;
}

QLabel* smallLabel(QWidget* parent, const char* name, int l, int t, int w, int h) {
    auto* label = place(new QLabel(parent), name, l, t, w, h);
    label->setFont(windowFont(11, true));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setColors(label, DarkGrey, White);
    return label;
}

QScrollBar* haloSlider(QWidget* parent, const char* name, int l, int t, int minimum, int maximum,
                       int position) {
    auto* bar = place(new QScrollBar(Qt::Horizontal, parent), name, l, t, 86, 12);
    bar->setRange(minimum, maximum);
    bar->setValue(position);
    bar->setSingleStep(1);
    bar->setPageStep(10);
    setScrollBarLook(bar);
    return bar;
}

QLineEdit* readOnlyField(QWidget* parent, const char* name, int l, int t, int w) {
    return readOnlyEdit(parent, name, true, l, t, w, 19);
}

} // namespace

void TForm1::buildHaloControls() {
    // "Halo zeigen" beside "Würfel sichtbar": both only change what the 3D view draws.
    CheckBoxHaloShown = checkBox(GroupBox2, "CheckBoxHaloShown", 180, 64, 120, 17);
    CheckBoxHalo = checkBox(GroupBox2, "CheckBoxHalo", 24, 84, 200, 17);
    smallLabel(GroupBox2, "LabelHaloDensity", 24, 104, 78, 14);
    ScrollBarHaloDensity = haloSlider(GroupBox2, "ScrollBarHaloDensity", 102, 105, HaloSliders::DensityMin,
                                      HaloSliders::DensityMax, HaloSliders::DensityStart);
    EditHaloDensity = readOnlyField(GroupBox2, "EditHaloDensity", 191, 101, 42);
    smallLabel(GroupBox2, "LabelHaloCore", 24, 124, 78, 14);
    ScrollBarHaloCore = haloSlider(GroupBox2, "ScrollBarHaloCore", 102, 125, HaloSliders::CoreRadiusMin,
                                   HaloSliders::CoreRadiusMax, HaloSliders::CoreRadiusStart);
    EditHaloCore = readOnlyField(GroupBox2, "EditHaloCore", 191, 121, 42);
    smallLabel(GroupBox2, "LabelHaloCount", 237, 104, 75, 14);
    EditHaloCount = readOnlyField(GroupBox2, "EditHaloCount", 312, 101, 57);
    smallLabel(GroupBox2, "LabelHaloMass", 237, 124, 75, 14);
    EditHaloMass = readOnlyField(GroupBox2, "EditHaloMass", 312, 121, 57);
}

void TForm1::retranslateHaloControls() {
    CheckBoxHaloShown->setText(tr("Halo zeigen"));
    CheckBoxHalo->setText(tr("Halo aus Dunkler Materie"));
    const auto label = [this](const char* name) { return GroupBox2->findChild<QLabel*>(name); };
    label("LabelHaloDensity")->setText(tr("ρ<sub>h</sub> in M☉/pc³"));
    label("LabelHaloCore")->setText(tr("r<sub>c</sub> in kpc"));
    label("LabelHaloCount")->setText(tr("Halo-Teilchen"));
    label("LabelHaloMass")->setText(tr("Mrd. M☉", "billions of solar masses, beside the halo's mass"));
}

void TForm1::wireHaloControls() {
    connect(CheckBoxHalo, &QCheckBox::toggled, this, &TForm1::HaloSwitchClick);
    connect(CheckBoxHaloShown, &QCheckBox::toggled, this, &TForm1::HaloShownClick);
    connect(ScrollBarHaloDensity, &QScrollBar::valueChanged, this, &TForm1::HaloSliderChange);
    connect(ScrollBarHaloCore, &QScrollBar::valueChanged, this, &TForm1::HaloSliderChange);
}

void TForm1::showHaloState() {
    const HaloParameters halo =
        HaloSliders::parameters(ScrollBarHaloDensity->value(), ScrollBarHaloCore->value());
    const char separator = state_.DecimalSeparator;
    EditHaloDensity->setText(QString::fromStdString(formatFixed(halo.CentralDensity, 3, 3, separator)));
    EditHaloCore->setText(QString::fromStdString(formatFixed(halo.CoreRadius, 2, 1, separator)));
    EditHaloCount->setText(QString::fromStdString(state_.Halo.CountText));
    EditHaloMass->setText(QString::fromStdString(state_.Halo.MassText));
}

void TForm1::HaloSwitchClick() {
    // Takes effect at the next generation, as the disk's sliders do.
    guarded([this] { state_.Halo.Enabled = CheckBoxHalo->isChecked(); });
}

void TForm1::HaloSliderChange() {
    guarded([this] {
        state_.Halo.DensityPosition = ScrollBarHaloDensity->value();
        state_.Halo.CoreRadiusPosition = ScrollBarHaloCore->value();
    });
}

void TForm1::HaloShownClick() {
    guarded([this] {
        state_.Halo.Shown = CheckBoxHaloShown->isChecked();
        if (state_.View3D)
            RenderScene(state_, surfaces_, ScrollBar1->value(), ScrollBar2->value());
    });
}
