/*
 * Joins the model panel to the rotation-curve plot. Whenever the panel reports changed parameters,
 * or a galaxy or language is set, redraw() takes the panel's request, computes the model's
 * components from it and hands them to the plot, then describes the same numbers in words for
 * assistive technology. The check boxes bypass this path: they only show or hide parts the plot
 * already holds.
 */
#include "windows/lab/CurvePage.h"

#include "windows/AccessibleText.h"
#include "windows/lab/ColumnScrollArea.h"
#include "windows/lab/LabExport.h"
#include "windows/lab/LabText.h"
#include "windows/lab/ModelPanel.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

CurvePage::CurvePage(QWidget* parent) : QWidget(parent) {
    panel_ = new ModelPanel;
    scroll_ = new ColumnScrollArea(panel_);
    scroll_->setObjectName("LabModelScroll");
    scroll_->setFrameShape(QFrame::NoFrame);
    plot_ = new CurvePlot;
    plot_->setMinimumSize(360, 300);

    // Two rows of three, so that the names stay whole beside the model panel on a 1024-pixel screen.
    auto* toggles = new QGridLayout;
    // The index p is at once the box's place, its slot in shown_ and the plot's Part: part 4 lands
    // in the second row, second column. Each box is checked before it is connected, so building
    // the page does not trigger a replot per box.
    for (int p = 0; p < CurvePlot::PartCount; ++p) {
        auto* box = new QCheckBox;
        box->setObjectName(QString("LabShowPart%1").arg(p));
        box->setChecked(true);
        connect(box, &QCheckBox::toggled, this,
                [this, p](bool on) { plot_->setPartShown(CurvePlot::Part(p), on); });
        shown_[std::size_t(p)] = box;
        toggles->addWidget(box, p / 3, p % 3);
    }
    // The empty fourth column takes the spare width and pushes the export button to the right
    // edge.
    toggles->setColumnStretch(3, 1);
    export_ = new QPushButton;
    export_->setObjectName("LabCurveExport");
    toggles->addWidget(export_, 0, 4);

    auto* right = new QWidget;
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addLayout(toggles);
    rightLayout->addWidget(plot_, 1);

    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(scroll_);
    split->addWidget(right);
    split->setStretchFactor(1, 1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(split);
    // Made after the six boxes, the export button would be reached after the second row; Tab reads the
    // first row to its end.
    setTabOrder(shown_[2], export_);
    setTabOrder(export_, shown_[3]);

    connect(panel_, &ModelPanel::parametersChanged, this, &CurvePage::redraw);
    connect(export_, &QPushButton::clicked, this, [this] {
        const QString path = labexport::askPath(this, galaxy_.Name + "_rotationskurve.png");
        if (!path.isEmpty())
            exportTo(path);
    });
    retranslate();
}

// The panel comes first, because redraw() builds the curve from the panel's request.
void CurvePage::setGalaxy(const LabGalaxy& galaxy) {
    galaxy_ = galaxy;
    panel_->setGalaxy(galaxy);
    redraw();
}

void CurvePage::redraw() {
    if (!galaxy_.Curve) {
        accessible::describe(plot_, tr("Noch keine Galaxie gewählt."));
        return;
    }
    const GalaxyFitRequest request = panel_->request();
    // Comes before the curve, so that the disk's name in the legend already fits the parts drawn
    // next; it costs nothing while the setting stays the same.
    plot_->setModelDisk(request.WithModelDisk);
    const ModelComponents parts = modelComponents(request, panel_->parameters());
    plot_->showCurve(parts, tr("%1 – %2").arg(galaxy_.Name, LabText::modelName(panel_->model().Key)));
    describePlot(parts, request.Free.size());
}

void CurvePage::describePlot(const ModelComponents& parts, std::size_t freeCount) {
    QString words = tr("%1 – %2: %3 Messpunkte und die Rotationskurve des Modells, darunter die Residuen.")
                        .arg(galaxy_.Name, LabText::modelName(panel_->model().Key))
                        .arg(parts.Speed.size());
    // The drawn curve's own chi^2 over the data: it follows the sliders, where the fit's report keeps the
    // fit.
    const int freedom = int(parts.Speed.size()) - int(freeCount);
    // With 20 points and 3 free parameters freedom is 17, and squared residuals summing to 34 give
    // 2.00. With as many parameters as points, or more, the sentence is dropped rather than
    // dividing by zero or a negative number. Priors do not enter this sum.
    if (galaxy_.Curve->HasErrors && freedom > 0) {
        double chiSquared = 0.0;
        for (const double residual : parts.ResidualSigma)
            chiSquared += residual * residual;
        words += ' ' + tr("Die gezeigte Kurve: χ²/Freiheitsgrad der Messpunkte = %1 (%2 frei).")
                           .arg(LabText::decimal(chiSquared / freedom, 2))
                           .arg(freeCount);
    }
    accessible::describe(plot_, words);
}

// The comparison ignores case, so "curve.CSV" is written as a table too; every other suffix goes
// to savePlot().
bool CurvePage::exportTo(const QString& path) {
    if (QFileInfo(path).suffix().compare("csv", Qt::CaseInsensitive) == 0)
        return labexport::saveCsv(*this, path, plot_->csv());
    return labexport::savePlot(*this, *plot_, path);
}

void CurvePage::retranslate() {
    // The names stand in the order of CurvePlot::Part, as the boxes do.
    const QStringList names{tr("Gas"), tr("Scheibe"), tr("Bulge"), tr("sichtbar"), tr("Halo"), tr("gesamt")};
    for (int p = 0; p < CurvePlot::PartCount; ++p) {
        shown_[std::size_t(p)]->setText(names[p]);
        shown_[std::size_t(p)]->setAccessibleName(tr("Kurve zeigen: %1").arg(names[p]));
    }
    export_->setText(tr("Exportieren …"));
    export_->setAccessibleName(tr("Rotationskurve exportieren"));
    scroll_->setAccessibleName(tr("Modell und Parameter"));
    panel_->retranslate();
    plot_->retranslate();
    // The title and the spoken description are translated text as well, so both are built again.
    redraw();
}
