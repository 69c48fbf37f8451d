/*
 * Builds the halo's switches, sliders and read-only fields and ties them to state_.Halo. User
 * input runs through the three handlers into that state; a slider change then refreshes the texts
 * through showValues, while the show switch emits shownChanged. The density and core fields follow
 * the sliders at once, but count and mass are read from the state, so showValues has to be called
 * again after a new halo is built. A language change goes through retranslate, which ends in
 * showValues as well.
 */
#include "ui/ModelHaloControls.h"

#include "model/ModelState.h"
#include "model/PseudoIsothermalHalo.h"
#include "platform/DisplayStyles.h"
#include "ui/AccessibleNames.h"
#include "ui/AccessibleValues.h"
#include "ui/WidgetLook.h"
#include "ui/WindowServices.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

namespace {

QCheckBox* haloCheckBox(QWidget* parent, const char* name, int l, int t, int w, int h) {
    auto* box = place(new QCheckBox(parent), name, l, t, w, h);
    box->setFont(windowFont(13, true));
    setColors(box, WindowColors::DarkGrey, WindowColors::White);
    return box;
}

QLabel* smallLabel(QWidget* parent, const char* name, int l, int t, int w, int h) {
    auto* label = place(new QLabel(parent), name, l, t, w, h);
    label->setFont(windowFont(11, true));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setColors(label, WindowColors::DarkGrey, WindowColors::White);
    return label;
}

QScrollBar* haloSlider(QWidget* parent, const char* name, int l, int t, int minimum, int maximum,
                       int position) {
    auto* bar = place(new QScrollBar(Qt::Horizontal, parent), name, l, t, 86, 12);
    // The range comes before the value because a scroll bar clamps its value to the current range:
    // with Qt's default of 0 to 99, a larger start position would be cut to 99.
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

// Named apart from the fitted halo of the comparison column: this is the model galaxy's halo of particles.
constexpr AccessibleText HaloNames[] = {
    {"ScrollBarHaloDensity", QT_TRANSLATE_NOOP("AccessibleNames", "Zentraldichte des Modellhalos"), nullptr},
    {"EditHaloDensity",
     QT_TRANSLATE_NOOP("AccessibleNames", "Zentraldichte des Modellhalos in Sonnenmassen pro Kubikparsec"),
     nullptr},
    {"ScrollBarHaloCore", QT_TRANSLATE_NOOP("AccessibleNames", "Kernradius des Modellhalos"), nullptr},
    {"EditHaloCore", QT_TRANSLATE_NOOP("AccessibleNames", "Kernradius des Modellhalos in kpc"), nullptr},
    {"EditHaloCount", QT_TRANSLATE_NOOP("AccessibleNames", "Anzahl der Halo-Teilchen"), nullptr},
    {"EditHaloMass", QT_TRANSLATE_NOOP("AccessibleNames", "Masse des Halos in Milliarden Sonnenmassen"),
     nullptr},
    {"LabelHaloDensity",
     QT_TRANSLATE_NOOP("AccessibleNames", "Zentraldichte Rho h in Sonnenmassen pro Kubikparsec"), nullptr},
    {"LabelHaloCore", QT_TRANSLATE_NOOP("AccessibleNames", "Kernradius r c in kpc"), nullptr},
    {"LabelHaloCount", QT_TRANSLATE_NOOP("AccessibleNames", "Halo-Teilchen"), nullptr},
    {"LabelHaloMass", QT_TRANSLATE_NOOP("AccessibleNames", "Milliarden Sonnenmassen"), nullptr},
    {"CheckBoxHalo", QT_TRANSLATE_NOOP("AccessibleNames", "Halo aus Dunkler Materie"),
     QT_TRANSLATE_NOOP("AccessibleNames", "Wirkt bei „Galaxie neu berechnen“")},
    {"CheckBoxHaloShown", QT_TRANSLATE_NOOP("AccessibleNames", "Halo zeigen"),
     QT_TRANSLATE_NOOP("AccessibleNames", "Zeigt die Teilchen des Halos in der 3D-Ansicht")},
};

// The context here has to equal the one in the callers' QT_TRANSLATE_NOOP marks. The marks only
// register the text for translation; the lookup happens here at run time, in the language
// installed at that moment.
QString haloValueText(const char* source) {
    return QCoreApplication::translate("AccessibleValues", source);
}

} // namespace

ModelHaloControls::ModelHaloControls(QGroupBox* group, const WindowServices& window, ModelState& state)
    : QWidget(group), window_(window), state_(state) {
    // Covering the group from its origin makes the positions below the group's own coordinates.
    // The size is taken once, here.
    setGeometry(group->rect());
    // "Halo zeigen" beside "Würfel sichtbar": both only change what the 3D view draws.
    CheckBoxHaloShown = haloCheckBox(this, "CheckBoxHaloShown", 180, 64, 120, 17);
    CheckBoxHalo = haloCheckBox(this, "CheckBoxHalo", 24, 84, 200, 17);
    // Two rows, 20 pixels apart, each centred on one line: the density label spans 104 to 118 and
    // its slider 105 to 117, both with their middle at 111, and the 19 pixel high field starts at
    // 101. Across, the label ends at 102 where the slider begins, and the slider ends at 188,
    // three pixels before the field.
    labelDensity_ = smallLabel(this, "LabelHaloDensity", 24, 104, 78, 14);
    ScrollBarHaloDensity = haloSlider(this, "ScrollBarHaloDensity", 102, 105, HaloSliders::DensityMin,
                                      HaloSliders::DensityMax, HaloSliders::DensityStart);
    EditHaloDensity = readOnlyField(this, "EditHaloDensity", 191, 101, 42);
    labelCore_ = smallLabel(this, "LabelHaloCore", 24, 124, 78, 14);
    ScrollBarHaloCore = haloSlider(this, "ScrollBarHaloCore", 102, 125, HaloSliders::CoreRadiusMin,
                                   HaloSliders::CoreRadiusMax, HaloSliders::CoreRadiusStart);
    EditHaloCore = readOnlyField(this, "EditHaloCore", 191, 121, 42);
    labelCount_ = smallLabel(this, "LabelHaloCount", 237, 104, 75, 14);
    EditHaloCount = readOnlyField(this, "EditHaloCount", 312, 101, 57);
    labelMass_ = smallLabel(this, "LabelHaloMass", 237, 124, 75, 14);
    EditHaloMass = readOnlyField(this, "EditHaloMass", 312, 121, 57);

    // Connected only now, when all controls exist and the sliders stand at their start positions:
    // HaloSliderChange reads both sliders and showValues writes all four fields. Setting the start
    // positions thus calls no handler, and the constructor writes nothing to state_.Halo.
    connect(CheckBoxHalo, &QCheckBox::toggled, this, &ModelHaloControls::HaloSwitchClick);
    connect(CheckBoxHaloShown, &QCheckBox::toggled, this, &ModelHaloControls::HaloShownClick);
    connect(ScrollBarHaloDensity, &QScrollBar::valueChanged, this, &ModelHaloControls::HaloSliderChange);
    connect(ScrollBarHaloCore, &QScrollBar::valueChanged, this, &ModelHaloControls::HaloSliderChange);
    retranslate();
    showValues();
}

// Qt sends LanguageChange to the widgets when a translator is installed or removed. The base class
// still gets every event, this one included.
void ModelHaloControls::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void ModelHaloControls::retranslate() {
    CheckBoxHaloShown->setText(tr("Halo zeigen"));
    CheckBoxHalo->setText(tr("Halo aus Dunkler Materie"));
    labelDensity_->setText(tr("ρ<sub>h</sub> in M☉/pc³"));
    labelCore_->setText(tr("r<sub>c</sub> in kpc"));
    labelCount_->setText(tr("Halo-Teilchen"));
    labelMass_->setText(tr("Mrd. M☉", "billions of solar masses, beside the halo's mass"));
    nameControls(*this, "AccessibleNames", HaloNames);
    // The values' descriptions carry words of the language too.
    showValues();
}

void ModelHaloControls::showValues() {
    // The sliders hold whole-number positions; HaloSliders::parameters turns the pair into the
    // physical density and core radius.
    const HaloParameters halo =
        HaloSliders::parameters(ScrollBarHaloDensity->value(), ScrollBarHaloCore->value());
    // Asked for at each call, so a changed separator appears with the next refresh.
    const char separator = window_.decimalSeparator();
    EditHaloDensity->setText(QString::fromStdString(formatFixed(halo.CentralDensity, 3, 3, separator)));
    EditHaloCore->setText(QString::fromStdString(formatFixed(halo.CoreRadius, 2, 1, separator)));
    EditHaloCount->setText(QString::fromStdString(state_.Halo.CountText));
    EditHaloMass->setText(QString::fromStdString(state_.Halo.MassText));

    // The sliders take effect at the next galaxy; the reader hears that after the value.
    const QString takesEffectLater =
        haloValueText(QT_TRANSLATE_NOOP("AccessibleValues", "Wirkt bei „Galaxie neu berechnen“"));
    // The descriptions quote the fields, so the fields must be filled first. With "5,0" in the
    // core field, its slider is described as "5,0 kpc", followed by the note on when it takes
    // effect.
    describe(ScrollBarHaloDensity,
             haloValueText(QT_TRANSLATE_NOOP("AccessibleValues", "%1 M☉/pc³")).arg(EditHaloDensity->text()) +
                 ". " + takesEffectLater);
    describe(ScrollBarHaloCore,
             haloValueText(QT_TRANSLATE_NOOP("AccessibleValues", "%1 kpc")).arg(EditHaloCore->text()) + ". " +
                 takesEffectLater);
}

void ModelHaloControls::HaloSwitchClick() {
    // Takes effect at the next generation, as the disk's sliders do.
    state_.Halo.Enabled = CheckBoxHalo->isChecked();
}

// Serves both sliders and stores both positions whichever one moved. The state keeps positions,
// not physical values.
void ModelHaloControls::HaloSliderChange() {
    state_.Halo.DensityPosition = ScrollBarHaloDensity->value();
    state_.Halo.CoreRadiusPosition = ScrollBarHaloCore->value();
    showValues();
}

void ModelHaloControls::HaloShownClick() {
    // Stored before the signal goes out, because a directly connected receiver runs inside the
    // emit and would otherwise find the old setting.
    state_.Halo.Shown = CheckBoxHaloShown->isChecked();
    emit shownChanged();
}
