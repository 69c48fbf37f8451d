#pragma once

#include "analysis/SampleFit.h"

#include <QWidget>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

class QCheckBox;
class QComboBox;
class QCustomPlot;
class QLabel;
class QProgressBar;
class QPushButton;

// All at once: one model fitted to every SPARC galaxy (off the event thread), and any fitted parameter as
// a histogram or against any quantity of the table, e.g. the core radius against the luminosity.
class SamplePage : public QWidget {
    Q_OBJECT
public:
    explicit SamplePage(QWidget* parent = nullptr);
    ~SamplePage() override;

    // Starts the fits of the chosen model ("iso" ... "mond"); false while fits are running.
    bool start(const std::string& model, bool priors);
    bool running() const { return worker_.joinable(); }
    const std::vector<SampleFitRow>& rows() const { return rows_; }
    // Shows quantity y against x (keys as in the fit table or the galaxy table); y empty: histogram of x.
    bool plotQuantities(const QString& x, const QString& y);
    QCustomPlot* plot() const { return plot_; }
    bool exportTo(const QString& path);

    void retranslate();

signals:
    void finished();

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Quantity {
        QString Key;
        QString Label;
        std::function<double(std::size_t)> Value; // NaN where a galaxy has none
    };
    std::vector<Quantity> quantities() const;
    void fillChoices();
    void redraw();

    QComboBox* model_ = nullptr;
    QCheckBox* priors_ = nullptr;
    QPushButton* start_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QComboBox* x_ = nullptr;
    QComboBox* y_ = nullptr;
    QCheckBox* logX_ = nullptr;
    QCheckBox* logY_ = nullptr;
    QPushButton* export_ = nullptr;
    QLabel* note_ = nullptr;
    QCustomPlot* plot_ = nullptr;
    std::string modelKey_;
    std::vector<SampleFitRow> rows_;
    std::thread worker_;
};
