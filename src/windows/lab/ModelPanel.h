#pragma once

#include "windows/lab/LabGalaxy.h"
#include "windows/lab/LabModels.h"

#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QSlider;

// The model and its parameters: a slider with the physical value and a "frei" box for each, priors on or
// off, the fit and the maximum disk, and the report of the last fit.
class ModelPanel : public QWidget {
    Q_OBJECT
public:
    explicit ModelPanel(QWidget* parent = nullptr);

    void setGalaxy(const LabGalaxy& galaxy);
    // Where the main window's disk sliders stand (ScrollBar5, ScrollBar6): the model disk starts there.
    void setModelDisk(double scrollBar5Position, double scrollBar6Position);
    // A curve without mass components offers the choice of its visible matter: none (the halo alone)
    // or the model disk.
    bool modelDiskOffered() const;
    void chooseModelDisk(bool on);
    bool usesModelDisk() const;
    // Chooses a model by key ("iso" ... "mond"); the sliders start at the model's starting values.
    void chooseModel(const std::string& key);
    LabModel model() const;

    // The request for the current galaxy: the free keys as checked, every other parameter held at its
    // slider's value.
    GalaxyFitRequest request() const;
    // Every parameter at its slider's value.
    std::vector<FittedParameter> parameters() const;
    void setFree(const std::string& key, bool free);
    void setPriors(bool on);
    bool priors() const;

    // Fits (or fits with the maximum disk) and moves the sliders to the result; the report shows it.
    // false with a message in the report when the fit cannot be made.
    bool fit();
    bool fitMaximumDisk();
    const std::optional<GalaxyFitResult>& lastFit() const { return lastFit_; }

    void retranslate();

signals:
    // The sliders moved or a fit set them.
    void parametersChanged();
    // The visible matter switched between the halo alone and the model disk, or the model disk's starting
    // values changed: fits made before no longer describe the panel's model.
    void visibleMatterChanged();
    // Another model (or MOND's interpolation) was chosen: fits made before were of another model and are
    // gone, here and on every page that showed one.
    void modelChanged();
    // "Posterior" was pressed: the lab samples the panel's fit on its posterior page.
    void posteriorAsked();

private:
    struct Row {
        ProfileParameter Parameter;
        QLabel* Name = nullptr;
        QSlider* Slider = nullptr;
        QLabel* Value = nullptr;
        QCheckBox* Free = nullptr;
    };
    void buildRows(bool keepGalaxyFreedom, bool keepValues = false);
    void orderTabStops();
    void forgetFit();
    double valueAt(const Row& row) const;
    double currentValue(const Row& row) const;
    void setValue(Row& row, double value);
    void showValue(Row& row);
    bool runFit(bool maximumDisk);
    void report(const GalaxyFitResult& result, bool maximumDisk);
    QStringList publishedLines(const GalaxyFitResult& result) const;

    QComboBox* model_ = nullptr;
    QComboBox* interpolation_ = nullptr;
    QWidget* visibleRow_ = nullptr;
    QLabel* visibleLabel_ = nullptr;
    QComboBox* visible_ = nullptr;
    QGridLayout* grid_ = nullptr;
    QCheckBox* priors_ = nullptr;
    QPushButton* fit_ = nullptr;
    QPushButton* maximumDisk_ = nullptr;
    QPushButton* posterior_ = nullptr;
    QLabel* report_ = nullptr;
    std::vector<Row> rows_;
    std::vector<LabModel> models_;
    LabGalaxy galaxy_;
    std::optional<GalaxyFitResult> lastFit_;
    double diskScrollBar5_, diskScrollBar6_;
};
