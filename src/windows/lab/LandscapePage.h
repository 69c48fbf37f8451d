#pragma once

#include "analysis/GalaxyFit.h"
#include "windows/lab/LabGalaxy.h"

#include <QWidget>

#include <atomic>
#include <optional>
#include <thread>

class QComboBox;
class QCustomPlot;
class QCPColorMap;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class ModelPanel;

// How sure a fit is: chi^2 over two of its free parameters as a colour map of Delta chi^2, with the best fit
// marked; profiled (the others fitted anew at every point, off the event thread with progress and a stop)
// with the contours of the joint 68 % and 95 % regions, or a slice with the others held.
class LandscapePage : public QWidget {
    Q_OBJECT
public:
    explicit LandscapePage(ModelPanel* model, QWidget* parent = nullptr);
    ~LandscapePage() override;

    void setGalaxy(const LabGalaxy& galaxy);
    // Fills the parameter choices from the model panel's free parameters.
    void refreshChoices();
    bool choose(const std::string& keyX, const std::string& keyY, bool profiled, int count);
    // Starts the map; false with a note when it cannot be made.
    bool start();
    void cancel();
    bool running() const { return worker_.joinable(); }
    const std::optional<ChiSquaredLandscape>& map() const { return map_; }
    QCustomPlot* plot() const { return plot_; }
    bool exportTo(const QString& path);

    void retranslate();

signals:
    void finished();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void show(const ChiSquaredLandscape& map);
    // The map shown was of the panel's model before it changed: it goes, and a map still running stops.
    void forgetMap();
    // Greys out "Berechnen" while a map runs and "Abbrechen" otherwise; the focus goes along.
    void showRunning(bool running);
    void finish(unsigned run, std::optional<ChiSquaredLandscape> map, QString failure);
    // What the map shows, for a listener: the galaxy, the two parameters and where the best fit lies.
    void describeMap();

    ModelPanel* model_;
    QComboBox* x_ = nullptr;
    QComboBox* y_ = nullptr;
    QComboBox* mode_ = nullptr;
    QSpinBox* count_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* export_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* note_ = nullptr;
    QCustomPlot* plot_ = nullptr;
    QCPColorMap* colors_ = nullptr;
    LabGalaxy galaxy_;
    std::string keyX_, keyY_;
    std::string mapModel_; // the model the map was made for
    std::optional<ChiSquaredLandscape> map_;
    std::thread worker_;
    std::atomic<bool> stop_{false};
    // Counts the maps forgotten: a map that ends after its model changed is not shown.
    unsigned run_ = 0;
};
