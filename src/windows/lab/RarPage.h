#pragma once

#include "analysis/RadialAcceleration.h"

#include <QWidget>

#include <vector>

class QCPErrorBars;
class QCPGraph;
class QCPTextElement;
class QComboBox;
class QCustomPlot;
class QLabel;
class QPushButton;
class QSlider;

// The radial acceleration relation of the SPARC sample: every point of every galaxy that passes the
// published cuts, log-log with its errors, the line of unity, the relation with an adjustable g† and its
// fit, the model's own probe measurements on top, and one galaxy ringed.
class RarPage : public QWidget {
    Q_OBJECT
public:
    explicit RarPage(QWidget* parent = nullptr);

    // Rings the points of that galaxy ("NGC3198"); an empty or unknown name rings none.
    void setHighlightedGalaxy(const QString& name);
    // The probe's measurements of the model (g_bar from its stars, g_obs with its halo); points without a
    // positive pull cannot be drawn on logarithmic axes and are left out.
    void setModelMeasurements(const std::vector<AccelerationPoint>& points);

    // g† of the drawn relation, m/s^2.
    double gDagger() const;
    void setGDagger(double value);
    // Fits g† to the SPARC points, moves the slider there and says the result.
    void fitGDagger();
    enum class Colouring { Density, Galaxy };
    void setColouring(Colouring colouring);

    int sparcPointCount() const { return int(points_.size()); }
    int highlightedPointCount() const;
    int modelPointCount() const;
    QCustomPlot* plot() const { return plot_; }
    QString fitText() const;
    // The SPARC points and the model's as CSV, without the credit line.
    QString csv() const;
    // PNG or PDF of the plot, or CSV of its data, by the path's suffix.
    bool exportTo(const QString& path);

    void retranslate();

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildPlot();
    void fillClasses();
    void drawRelation();
    void sayGDagger();
    // What the diagram shows, for a listener: the points, the relation's g†, the ringed galaxy, the model's.
    void describePlot();

    std::vector<AccelerationPoint> points_; // sorted by g_bar, as the graphs hold them
    std::vector<AccelerationPoint> model_;
    QString highlighted_;
    Colouring colouring_ = Colouring::Density;
    bool fitted_ = false;
    RelationFit fit_;

    QCustomPlot* plot_ = nullptr;
    QCPTextElement* title_ = nullptr;
    std::vector<QCPGraph*> classGraphs_;
    QCPGraph* errorCarrier_ = nullptr;
    QCPErrorBars* baryonicErrors_ = nullptr;
    QCPErrorBars* observedErrors_ = nullptr;
    QCPGraph* unity_ = nullptr;
    QCPGraph* relation_ = nullptr;
    QCPGraph* modelGraph_ = nullptr;
    QCPGraph* highlightGraph_ = nullptr;

    QComboBox* colouringBox_ = nullptr;
    QLabel* gDaggerLabel_ = nullptr;
    QSlider* gDaggerSlider_ = nullptr;
    QPushButton* fitButton_ = nullptr;
    QLabel* fitLabel_ = nullptr;
    QLabel* noteLabel_ = nullptr;
    QPushButton* export_ = nullptr;
};
