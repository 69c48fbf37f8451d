#pragma once

#include "evolution/DiskEvolution.h"
#include "evolution/DiskFrame.h"
#include "model/ModelState.h"
#include "model/PseudoIsothermalHalo.h"

#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QCustomPlot;
class QLabel;
class QPushButton;
class QSlider;
class QTabWidget;
class QTextBrowser;
class EvolutionDiskView;

// The disk in motion: the model's disk of stars under its own gravity, with or without a fixed halo, seen
// face-on as it moves; its bar amplitude and energy error as it goes; its rotation curve measured again at
// any moment beside the one at the start; and the teachers' notes.
//
// The stepping runs on the event thread in slices: a timer tick takes as many steps as the speed asks, one
// frame is drawn, and the events waiting in between are served, so the window stays responsive even at the
// largest disk, whose step takes a few tens of milliseconds.
class EvolutionWindow : public QWidget {
    Q_OBJECT
public:
    explicit EvolutionWindow(QWidget* parent = nullptr);
    ~EvolutionWindow() override;

    // The disk to set in motion: the model's present galaxy, the seed and number of that galaxy (they
    // choose the evolution's draws). Resets the evolution and pauses it, unless it already moves that very
    // galaxy: opened again, the window shows the run where it was. The model is read again at every reset,
    // its stars and its halo sliders as they stand then (so the model must outlive the window): a halo
    // moved in the main window comes in at Reset, at a new Q or when the halo is switched on, never in the
    // middle of a run.
    void setDisk(const ModelState* model, std::uint64_t seed, std::uint64_t galaxyNumber);

    // Starts or pauses the motion, as the button does.
    void setRunning(bool running);
    bool running() const { return timer_.isActive(); }
    // Runs on until the given number of rotations without drawing between steps (for pictures and tests).
    void advanceTo(double rotations);
    void measureRotationCurve();

    const evolution::DiskEvolution* evolution() const { return evolution_.get(); }
    QPushButton* startButton() const { return start_; }
    QPushButton* resetButton() const { return reset_; }
    QPushButton* measureButton() const { return measure_; }
    QSlider* toomreSlider() const { return toomre_; }
    QSlider* speedSlider() const { return speed_; }
    QCheckBox* haloBox() const { return halo_; }
    QLabel* timeLabel() const { return time_; }
    QLabel* haloLabel() const { return haloValues_; }
    const QImage& diskPicture() const;
    QCustomPlot* curvePlot() const { return curvePlot_; }
    QTextBrowser* notes() const { return notes_; }

protected:
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void retranslate();
    void reset();
    void tick();
    void recordDiagnostics();
    void drawFrame();
    void showTime();
    void showToomre();
    void describeSpeed();
    // What the three diagrams show now, for a listener: the last values and the largest.
    void describePlots();

    QTabWidget* tabs_ = nullptr;
    EvolutionDiskView* view_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* reset_ = nullptr;
    QLabel* speedLabel_ = nullptr;
    QSlider* speed_ = nullptr;
    QLabel* toomreLabel_ = nullptr;
    QSlider* toomre_ = nullptr;
    QCheckBox* halo_ = nullptr;
    QLabel* haloValues_ = nullptr;
    QLabel* time_ = nullptr;
    QCustomPlot* barPlot_ = nullptr;
    QCustomPlot* energyPlot_ = nullptr;
    QCustomPlot* curvePlot_ = nullptr;
    QPushButton* measure_ = nullptr;
    QTextBrowser* notes_ = nullptr;
    QTimer timer_;

    const ModelState* model_ = nullptr;
    std::uint64_t seed_ = 0;
    std::uint64_t galaxyNumber_ = 0;
    HaloParameters haloTaken_{};       // the halo sliders' values at the last reset
    std::optional<double> measuredAt_; // rotations of the curve measured since, if any
    std::unique_ptr<evolution::DiskEvolution> evolution_;
    evolution::DiskFrame frame_;
    std::vector<double> curveRadii_; // kpc
};
