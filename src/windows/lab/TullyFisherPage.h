#pragma once

#include "analysis/TullyFisher.h"

#include <QWidget>

#include <vector>

class QCPGraph;
class QCPTextElement;
class QCustomPlot;
class QLabel;
class QPushButton;

// The baryonic Tully-Fisher relation of the SPARC table: each galaxy's visible mass against the speed of
// its flat outer rotation curve, log-log, with the fitted line, and the chosen galaxy ringed.
class TullyFisherPage : public QWidget {
    Q_OBJECT
public:
    explicit TullyFisherPage(QWidget* parent = nullptr);

    // Rings that galaxy ("NGC3198"); an empty name, or a galaxy without a flat speed, rings none.
    void setHighlightedGalaxy(const QString& name);

    int pointCount() const { return int(points_.size()); }
    bool highlightShown() const;
    const TullyFisherFit& fit() const { return fit_; }
    QCustomPlot* plot() const { return plot_; }
    QString fitText() const;
    // The points as CSV, without the credit line.
    QString csv() const;
    bool exportTo(const QString& path);

    void retranslate();

protected:
    void changeEvent(QEvent* event) override;

private:
    // What the diagram shows, for a listener: the galaxies, the line's slope, the ringed galaxy.
    void describePlot();

    std::vector<TullyFisherPoint> points_; // sorted by V_flat, as the graph holds them
    TullyFisherFit fit_;
    QString highlighted_;

    QCustomPlot* plot_ = nullptr;
    QCPTextElement* title_ = nullptr;
    QCPGraph* galaxies_ = nullptr;
    QCPGraph* line_ = nullptr;
    QCPGraph* highlight_ = nullptr;
    QLabel* fitLabel_ = nullptr;
    QLabel* noteLabel_ = nullptr;
    QPushButton* export_ = nullptr;
};
