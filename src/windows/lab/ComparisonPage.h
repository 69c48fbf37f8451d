#pragma once

#include "analysis/ModelComparisonCsv.h"
#include "windows/lab/LabGalaxy.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;
class ModelPanel;

// Every model fitted to the chosen galaxy with the same free galaxy parameters and priors: best-fit values
// with errors, chi^2/dof and BIC = chi^2_min + k ln N, so that "NFW or core?" has a number as its answer.
class ComparisonPage : public QWidget {
    Q_OBJECT
public:
    explicit ComparisonPage(ModelPanel* model, QWidget* parent = nullptr);

    void setGalaxy(const LabGalaxy& galaxy);
    // Fits every model; the rows follow the lab's list of models.
    void compare();
    QTableWidget* table() const { return table_; }
    // The fits as CSV (analysis/ModelComparisonCsv.h), without the credit line the file starts with.
    QString csv() const;
    bool exportTo(const QString& path);

    void retranslate();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showRows();

    ModelPanel* model_;
    QTableWidget* table_ = nullptr;
    QPushButton* compare_ = nullptr;
    QPushButton* export_ = nullptr;
    QLabel* note_ = nullptr;
    LabGalaxy galaxy_;
    std::vector<ModelComparisonRow> rows_; // the last comparison's fits, in the lab's order of models
    bool withModelDisk_ = false;
    bool stale_ = true;
};
