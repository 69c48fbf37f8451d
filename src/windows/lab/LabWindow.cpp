#include "windows/lab/LabWindow.h"

#include "windows/AccessibleText.h"
#include "windows/ShownPartsOnly.h"
#include "windows/lab/ComparisonPage.h"
#include "windows/lab/CurvePage.h"
#include "windows/lab/GalaxyBrowser.h"
#include "windows/lab/LandscapePage.h"
#include "windows/lab/ModelPanel.h"
#include "windows/lab/PosteriorPage.h"
#include "windows/lab/RarPage.h"
#include "windows/lab/SamplePage.h"
#include "windows/lab/TeacherNotesPage.h"
#include "windows/lab/TullyFisherPage.h"

#include <QEvent>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

LabWindow::LabWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("GalaxyLab");
    readShownPartsOnly(*this);
    // The pages' tabs run across the whole window, above the list as well: beside the list they would
    // need more than a 1024-pixel screen leaves and scroll out of sight. The page area's own bar stays
    // hidden and follows this one. Made first, so that Tab reaches it first, as it is read.
    pageTabs_ = new QTabBar(this);
    pageTabs_->setObjectName("LabPageTabs");
    pageTabs_->setExpanding(false);
    pageTabs_->setDrawBase(false);
    browser_ = new GalaxyBrowser;
    browser_->setMinimumWidth(220);
    pages_ = new QTabWidget;
    pages_->setObjectName("LabPages");
    pages_->tabBar()->hide();
    // The page area would pass the focus on to its hidden bar, which takes none: Tab would stop there.
    pages_->setFocusPolicy(Qt::NoFocus);
    curve_ = new CurvePage;

    // The lab's own pages; the pages of the other lab views follow through addPage.
    rar_ = new RarPage;
    tullyFisher_ = new TullyFisherPage;
    landscape_ = new LandscapePage(curve_->panel());
    comparison_ = new ComparisonPage(curve_->panel());
    posterior_ = new PosteriorPage(curve_->panel());
    ownPages_ = {{curve_, QT_TR_NOOP("Rotationskurve")},
                 {landscape_, QT_TR_NOOP("χ²-Landschaft")},
                 {posterior_, QT_TR_NOOP("Posterior")},
                 {comparison_, QT_TR_NOOP("Modellvergleich")},
                 {new SamplePage, QT_TR_NOOP("Alle auf einmal")},
                 {rar_, QT_TR_NOOP("Beschleunigungsrelation")},
                 {tullyFisher_, QT_TR_NOOP("Tully-Fisher")},
                 {new TeacherNotesPage, QT_TR_NOOP("Hinweise für Lehrkräfte")}};
    for (const auto& [page, title] : ownPages_)
        addPage(page, tr(title));
    connect(curve_->panel(), &ModelPanel::posteriorAsked, this, [this] {
        pages_->setCurrentWidget(posterior_);
        posterior_->start();
    });
    connect(pageTabs_, &QTabBar::currentChanged, pages_, &QTabWidget::setCurrentIndex);
    connect(pages_, &QTabWidget::currentChanged, pageTabs_, &QTabBar::setCurrentIndex);

    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(browser_);
    split->addWidget(pages_);
    split->setStretchFactor(1, 1);
    split->setSizes({300, 700});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(0);
    layout->addWidget(pageTabs_);
    layout->addWidget(split, 1);

    connect(browser_, &GalaxyBrowser::galaxyChosen, this, [this](const LabGalaxy& galaxy) {
        curve_->setGalaxy(galaxy);
        landscape_->setGalaxy(galaxy);
        comparison_->setGalaxy(galaxy);
        posterior_->setGalaxy(galaxy);
        // An own curve is no point of the SPARC diagrams: they ring nothing then.
        const QString name = galaxy.Row ? QString::fromStdString(galaxy.Row->Name) : QString();
        rar_->setHighlightedGalaxy(name);
        tullyFisher_->setHighlightedGalaxy(name);
    });
    retranslate();
    // Fits on a 1024x768 screen with room for the panel; grows freely on a large one.
    setMinimumSize(800, 560);
    resize(1000, 700);
}

void LabWindow::addPage(QWidget* page, const QString& title) {
    pageTabs_->addTab(title);
    pages_->addTab(page, title);
}

void LabWindow::setOwnCurves(const std::vector<ObservedCurve>& curves) {
    browser_->setOwnCurves(curves);
}

void LabWindow::setModelMeasurements(const std::vector<AccelerationPoint>& points) {
    rar_->setModelMeasurements(points);
}

void LabWindow::setModelDisk(int scrollBar5Position, int scrollBar6Position) {
    curve_->panel()->setModelDisk(scrollBar5Position, scrollBar6Position);
}

bool LabWindow::chooseGalaxy(const QString& name) {
    return browser_->choose(name);
}

void LabWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void LabWindow::retranslate() {
    setWindowTitle(tr("Galaxienlabor"));
    setAccessibleName(tr("Galaxienlabor"));
    // The key that CompanionWindows gives every window beside the main one (windows/WindowsEntry.h).
    setAccessibleDescription(tr("Strg+Umschalt+H holt das Hauptfenster nach vorn."));
    pages_->setAccessibleName(tr("Seiten des Galaxienlabors"));
    pageTabs_->setAccessibleName(tr("Seiten des Galaxienlabors"));
    for (const auto& [page, title] : ownPages_) {
        pages_->setTabText(pages_->indexOf(page), tr(title));
        pageTabs_->setTabText(pages_->indexOf(page), tr(title));
    }
    browser_->retranslate();
    curve_->retranslate();
    landscape_->retranslate();
    comparison_->retranslate();
    posterior_->retranslate();
    accessible::nameQtParts(*this);
}
