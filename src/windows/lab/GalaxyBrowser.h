#pragma once

#include "windows/lab/LabGalaxy.h"

#include <QWidget>

#include <deque>

class QComboBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QStandardItemModel;
class QTableView;
class GalaxyFilter;

// The 175 SPARC galaxies and the user's own curves in a table: searched by name, filtered by Hubble type
// and quality, sorted by any column; the chosen galaxy's table row is said in words below.
class GalaxyBrowser : public QWidget {
    Q_OBJECT
public:
    explicit GalaxyBrowser(QWidget* parent = nullptr);

    // Own curves (from the comparison column) after the SPARC galaxies; the browser keeps copies.
    void setOwnCurves(const std::vector<ObservedCurve>& curves);
    // Chooses the galaxy of that name (as in the table, e.g. "NGC3198"); false if there is none or it is
    // filtered out.
    bool choose(const QString& name);
    LabGalaxy current() const { return current_; }
    int shownCount() const;

    void retranslate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void galaxyChosen(const LabGalaxy& galaxy);

private:
    void fill();
    void labelRow(int row);
    void chooseIndex(const QModelIndex& shownIndex);
    void chooseRow(int sourceRow);

    QLineEdit* search_ = nullptr;
    QComboBox* type_ = nullptr;
    QComboBox* quality_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* words_ = nullptr;
    QStandardItemModel* model_ = nullptr;
    GalaxyFilter* filter_ = nullptr;
    std::deque<ObservedCurve> own_;
    LabGalaxy current_;
};
