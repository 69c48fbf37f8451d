#pragma once

#include "windows/lab/CurvePlot.h"
#include "windows/lab/LabGalaxy.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QPushButton;
class QScrollArea;
class ModelPanel;

// The rotation-curve page: the model panel beside the plot, the parts to show and the export.
class CurvePage : public QWidget {
    Q_OBJECT
public:
    explicit CurvePage(QWidget* parent = nullptr);

    void setGalaxy(const LabGalaxy& galaxy);
    ModelPanel* panel() const { return panel_; }
    CurvePlot* plot() const { return plot_; }
    // PNG or PDF of the plot, or CSV of its data, by the path's suffix.
    bool exportTo(const QString& path);

    void retranslate();

private:
    void redraw();
    // What the plot shows, for a listener: the galaxy, the model and how well the drawn curve meets the data.
    void describePlot(const ModelComponents& parts, std::size_t freeCount);

    ModelPanel* panel_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    CurvePlot* plot_ = nullptr;
    std::array<QCheckBox*, CurvePlot::PartCount> shown_{};
    QPushButton* export_ = nullptr;
    LabGalaxy galaxy_;
};
