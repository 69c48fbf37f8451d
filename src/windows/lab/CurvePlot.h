#pragma once

#include "analysis/ModelComponents.h"

#include <qcustomplot.h>

#include <array>
#include <vector>

// The rotation curve: the data with error bars, the model's parts as curves that can be switched off,
// and below it the residuals in units of the error. The axes fit the galaxy shown (CurveAxes.h).
class CurvePlot : public QCustomPlot {
    Q_OBJECT
public:
    enum Part { Gas, Disk, Bulge, Visible, Halo, Total, PartCount };

    explicit CurvePlot(QWidget* parent = nullptr);

    void showCurve(const ModelComponents& parts, const QString& title);
    void setPartShown(Part part, bool shown);
    // The disk drawn is the main window's model disk rather than a galaxy's stars: the legend says so.
    void setModelDisk(bool on);
    bool partShown(Part part) const;
    // The plot's data as CSV (without the credit line).
    QString csv() const;
    // Points of data drawn (0 without a galaxy).
    int dataPointCount() const;
    // The marks where a shown part runs beyond the top (or the bottom) of the speed axis: short arrows in
    // the part's colour, their tips on the edge.
    const std::vector<QCPItemLine*>& edgeArrows(Part part) const { return arrows_[std::size_t(part)]; }

    void retranslate();

private:
    void rescale();
    void markEdges();

    QCPAxisRect* residualRect_ = nullptr;
    QCPGraph* data_ = nullptr;
    QCPErrorBars* errorBars_ = nullptr;
    std::array<QCPGraph*, PartCount> parts_{};
    std::array<std::vector<QCPItemLine*>, PartCount> arrows_;
    QCPGraph* residuals_ = nullptr;
    QCPTextElement* title_ = nullptr;
    ModelComponents shown_;
    bool modelDisk_ = false;
};
