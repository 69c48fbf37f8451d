#pragma once

#include "analysis/PosteriorSample.h"
#include "windows/lab/LabGalaxy.h"

#include <QWidget>

#include <atomic>
#include <optional>
#include <string>
#include <thread>

class QCustomPlot;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class ModelPanel;

// The posterior of the panel's fit, as the published catalogues give it: an ensemble sampler (emcee's
// stretch move) run off the event thread with progress and a stop, each free parameter's median with its
// 16th and 84th percentiles, the acceptance and the autocorrelation time, and a corner plot of every
// pair of free parameters with the best fit marked.
class PosteriorPage : public QWidget {
    Q_OBJECT
public:
    explicit PosteriorPage(ModelPanel* model, QWidget* parent = nullptr);
    ~PosteriorPage() override;

    void setGalaxy(const LabGalaxy& galaxy);
    // Starts sampling the panel's fit; false with a note when it cannot be made.
    bool start();
    void cancel();
    bool running() const { return worker_.joinable(); }
    const std::optional<PosteriorResult>& posterior() const { return posterior_; }
    QCustomPlot* plot() const { return plot_; }
    // The chain after its burn-in as CSV, or the corner plot as PNG or PDF, by the path's suffix.
    bool exportTo(const QString& path);
    // The settings a run uses (the walkers from the page, a fixed seed: a run can be repeated).
    PosteriorSettings settings() const;

    void retranslate();

signals:
    void finished();

private:
    void forget();
    void showRunning(bool running);
    void finish(unsigned run, std::optional<PosteriorResult> result, QString failure);
    void showSummary();
    void drawCorner();
    void describePlot();

    ModelPanel* model_;
    QSpinBox* walkers_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* export_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* summary_ = nullptr;
    QCustomPlot* plot_ = nullptr;
    LabGalaxy galaxy_;
    std::string sampledModel_;
    std::optional<PosteriorResult> posterior_;
    std::thread worker_;
    std::atomic<bool> stop_{false};
    unsigned run_ = 0; // counts the runs forgotten: one that ends after its model changed is not shown
};
