#pragma once

#include "analysis/ObservedCurve.h"
#include "analysis/RadialAcceleration.h"

#include <QWidget>

#include <vector>

class QSplitter;
class QTabBar;
class QTabWidget;
class ComparisonPage;
class CurvePage;
class LandscapePage;
class GalaxyBrowser;
class PosteriorPage;
class RarPage;
class TullyFisherPage;

// The galaxy lab: a window of its own beside the designed one, with the SPARC galaxies and the user's
// curves on the left and the pages that model them on the right.
class LabWindow : public QWidget {
    Q_OBJECT
public:
    explicit LabWindow(QWidget* parent = nullptr);

    // A further page as a tab of its own (the window owns it from then on).
    void addPage(QWidget* page, const QString& title);
    void setOwnCurves(const std::vector<ObservedCurve>& curves);
    // Chooses a galaxy by its name in the list ("NGC3198"); false if it is not there.
    bool chooseGalaxy(const QString& name);
    // The probe's measurements of the model, laid over the acceleration relation.
    void setModelMeasurements(const std::vector<AccelerationPoint>& points);
    // Where the main window's disk sliders stand: the model disk that a curve without mass components can
    // take as its visible matter.
    void setModelDisk(int scrollBar5Position, int scrollBar6Position);

    GalaxyBrowser* browser() const { return browser_; }
    CurvePage* curvePage() const { return curve_; }
    LandscapePage* landscapePage() const { return landscape_; }
    ComparisonPage* comparisonPage() const { return comparison_; }
    PosteriorPage* posteriorPage() const { return posterior_; }
    RarPage* rarPage() const { return rar_; }
    TullyFisherPage* tullyFisherPage() const { return tullyFisher_; }
    QTabWidget* pages() const { return pages_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    GalaxyBrowser* browser_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QTabBar* pageTabs_ = nullptr; // the pages' tabs, across the window
    CurvePage* curve_ = nullptr;
    LandscapePage* landscape_ = nullptr;
    ComparisonPage* comparison_ = nullptr;
    PosteriorPage* posterior_ = nullptr;
    RarPage* rar_ = nullptr;
    TullyFisherPage* tullyFisher_ = nullptr;
    std::vector<std::pair<QWidget*, const char*>> ownPages_; // the lab's own pages and their German titles
};
