// The window's side of the groups beyond the design: where they sit, what they tell the window, and the
// services they ask of it. The fit panel's curve stays the window's: the column says what it is to show.
#include "analysis/FitOverlay.h"
#include "analysis/TheoryCurve.h"
#include "ui/ComparisonColumn.h"
#include "ui/ModelHaloControls.h"
#include "ui/Unit1.h"
#include "view/RenderScene.h"
#include "windows/WindowsEntry.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>

#include <utility>

void TForm1::buildFeatureGroups() {
    ModelHalo = new ModelHaloControls(GroupBox2, *this, state_);
    // Beneath the cube's switch, which lies inside the halo's layer.
    ModelHalo->stackUnder(CheckBox2);
    Comparison = new ComparisonColumn(this, *this, state_, surfaces_);
    // Over every designed control but beneath the info panel: on a narrow window the column lies over the
    // right-hand group, and the info panel opened over the fit panel must cover it as it covers the rest.
    Comparison->stackUnder(Panel2);
    Comparison->attachToFitPanel(Panel4, ScrollBar5, ScrollBar6);
}

void TForm1::wireFeatureGroups() {
    connect(ModelHalo, &ModelHaloControls::shownChanged, this, &TForm1::HaloShownClick);
    connect(Comparison, &ComparisonColumn::curveChanged, this, &TForm1::FitPanelCurveChange);
    connect(Comparison, &ComparisonColumn::diskSlidersApply, this, &TForm1::DiskSlidersApply);
    connect(Comparison, &ComparisonColumn::evolutionRequested, this, &TForm1::OpenEvolutionClick);
    // The lab and the disk in motion are windows of their own that this one can be raised above; these keys
    // bring them back in front, once opened (the button's tooltip tells them).
    for (const auto& [key, which] :
         {std::pair{RaiseLabKey, OpenedWindow::Lab}, std::pair{RaiseEvolutionKey, OpenedWindow::Evolution}}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this, [this, which] {
            if (const WindowsFunctions* windows = openedWindowsTable())
                windows->RaiseWindow(this, which);
        });
    }
}

void TForm1::HaloShownClick() {
    guarded([this] {
        if (state_.View3D)
            RenderScene(state_, surfaces_, ScrollBar1->value(), ScrollBar2->value());
    });
}

void TForm1::drawFitPanelCurve() {
    const FitCurveSettings settings = Comparison->curveSettings();
    if (!settings.Galaxy && !settings.HaloOn) {
        DrawTheoryCurve(surfaces_, ScrollBar5->value(), ScrollBar6->value());
        Comparison->setOutsidePoints(
            0); // the designed curve and the model's own points: nothing lies outside
        return;
    }
    Comparison->setOutsidePoints(drawFitCurves(surfaces_, settings));
}

void TForm1::FitPanelCurveChange() {
    guarded([this] { drawFitPanelCurve(); });
}

void TForm1::DiskSlidersApply(bool apply) {
    for (QWidget* control : std::initializer_list<QWidget*>{ScrollBar5, ScrollBar6, Label10, Label11})
        control->setEnabled(apply);
    // The labels' palette sets one colour for every state: grey them by hand.
    for (QLabel* label : {Label10, Label11}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, apply ? QColor(255, 255, 255) : QColor(150, 150, 150));
        label->setPalette(palette);
    }
}

void TForm1::OpenEvolutionClick() {
    // The disk in motion: the galaxy shown now and the draws of its own seed and number; it reads the
    // particle halo's slider values from the state at each of its resets. Its window is made on first use.
    guarded([this] {
        prepareQtTexts();
        windowsTable().OpenEvolution(this, {&state_, startSeed_, galaxyNumber_ > 0 ? galaxyNumber_ - 1 : 0});
    });
}

void TForm1::prepareQtTexts() {
    translations_.prepareQtTexts();
}

QString TForm1::chooseFile(FileDialogKind kind, const QString& caption, const QString& suggestedName,
                           const QString& filters) {
    // The dialog's own labels and buttons ("Suchen in:", "Abbrechen") are Qt's texts.
    translations_.prepareQtTexts();
    if (fileChooser_)
        return fileChooser_(kind);
    if (kind == FileDialogKind::Open)
        return QFileDialog::getOpenFileName(this, caption, suggestedName, filters);
    return QFileDialog::getSaveFileName(this, caption, suggestedName, filters);
}
