/*
 * Draws a galaxy's measured speeds, the model's parts and, in a second panel below, the residuals.
 * showCurve() keeps a copy of the components in shown_, fills the graphs from it and fits the
 * axes; hiding a part later needs only that copy. rescale() sets the ranges and then calls
 * markEdges(), which puts arrows where a curve leaves the speed axis. Colours, graphs, arrows and
 * values are all indexed by Part, so their orders must agree.
 */
#include "windows/lab/CurvePlot.h"

#include "windows/lab/CurveAxes.h"
#include "windows/lab/LabExport.h"
#include "windows/lab/LabText.h"

#include <algorithm>
#include <span>

namespace {
const std::array<QColor, CurvePlot::PartCount> PartColors{QColor(0, 150, 220),  QColor(200, 120, 0),
                                                          QColor(160, 60, 160), QColor(90, 90, 90),
                                                          QColor(0, 150, 60),   QColor(0, 0, 0)};

// Points into the given components instead of copying them: the argument must outlive the result,
// so a temporary must not be passed. The order is that of Part and PartColors.
std::array<const std::vector<double>*, CurvePlot::PartCount> partValues(const ModelComponents& c) {
    return {&c.Gas, &c.Disk, &c.Bulge, &c.Visible, &c.Halo, &c.Total};
}
} // namespace

CurvePlot::CurvePlot(QWidget* parent) : QCustomPlot(parent) {
    setObjectName("LabCurvePlot");
    title_ = new QCPTextElement(this, QString(), QFont(font().family(), 10, QFont::Bold));
    // Moves the plot's own axis rect from row 0 to row 1, which leaves row 2 for the residuals.
    plotLayout()->insertRow(0);
    plotLayout()->addElement(0, 0, title_);
    residualRect_ = new QCPAxisRect(this);
    plotLayout()->addElement(2, 0, residualRect_);
    // The two panels share their left edge and the radius axis.
    auto* margins = new QCPMarginGroup(this);
    axisRect(0)->setMarginGroup(QCP::msLeft | QCP::msRight, margins);
    residualRect_->setMarginGroup(QCP::msLeft | QCP::msRight, margins);
    // The link runs one way: setting the upper axis moves the lower one, so rescale() sets the
    // radius range only once.
    connect(xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), residualRect_->axis(QCPAxis::atBottom),
            qOverload<const QCPRange&>(&QCPAxis::setRange));
    labexport::addCredit(*this);

    for (int p = 0; p < PartCount; ++p) {
        parts_[std::size_t(p)] = addGraph();
        QPen pen(PartColors[std::size_t(p)], p == Total ? 2.5 : 1.5);
        if (p == Visible)
            pen.setStyle(Qt::DashLine);
        parts_[std::size_t(p)]->setPen(pen);
    }
    // Created after the curves, so the measured points are drawn on top of them.
    data_ = addGraph();
    data_->setLineStyle(QCPGraph::lsNone);
    data_->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, QColor(200, 0, 0), 5));
    errorBars_ = new QCPErrorBars(xAxis, yAxis);
    errorBars_->setDataPlottable(data_);
    errorBars_->setPen(QPen(QColor(200, 0, 0)));
    errorBars_->removeFromLegend();

    residuals_ = addGraph(residualRect_->axis(QCPAxis::atBottom), residualRect_->axis(QCPAxis::atLeft));
    residuals_->setLineStyle(QCPGraph::lsNone);
    residuals_->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, QColor(200, 0, 0), 5));
    residuals_->removeFromLegend();
    auto* zero = new QCPItemStraightLine(this);
    zero->setClipAxisRect(residualRect_);
    for (QCPItemPosition* end : {zero->point1, zero->point2})
        end->setAxes(residualRect_->axis(QCPAxis::atBottom), residualRect_->axis(QCPAxis::atLeft));
    // The line runs without end through both points, so (0, 0) and (1, 0) mark residual zero at
    // every radius.
    zero->point1->setCoords(0, 0);
    zero->point2->setCoords(1, 0);
    zero->setPen(QPen(Qt::gray));

    // The key stands in a row of its own under the title: inside the axes it would cover the parts'
    // curves, which run through every corner of the plot from one galaxy to the next.
    legend->setVisible(true);
    legend->setFont(QFont(font().family(), 8));
    // An element can sit in only one layout; take() releases the legend without deleting it.
    axisRect(0)->insetLayout()->take(legend);
    // Pushes the axis rect to row 2 and the residuals to row 3, the numbers that the stretch
    // factors below rely on.
    plotLayout()->insertRow(1);
    plotLayout()->addElement(1, 0, legend);
    // Three entries to a row: six parts and the data fill three rows. The wrap is set first,
    // because setFillOrder() arranges the existing entries anew by it.
    legend->setWrap(3);
    legend->setFillOrder(QCPLegend::foColumnsFirst);
    legend->setBorderPen(Qt::NoPen);
    legend->setBrush(Qt::NoBrush);
    // A factor this small leaves the legend little more than the height it needs; the two panels
    // share the rest 3 to 1.
    plotLayout()->setRowStretchFactor(1, 0.001);
    plotLayout()->setRowStretchFactor(2, 3.0);
    plotLayout()->setRowStretchFactor(3, 1.0);
    // The residual panel is a quarter of the plot's height: three ticks keep their labels apart.
    residualRect_->axis(QCPAxis::atLeft)->ticker()->setTickCount(3);
    retranslate();
}

void CurvePlot::retranslate() {
    const QStringList names{tr("Gas"),   modelDisk_ ? tr("Modellscheibe") : tr("Sternscheibe"),
                            tr("Bulge"), tr("sichtbar gesamt"),
                            tr("Halo"),  tr("Modell gesamt")};
    for (int p = 0; p < PartCount; ++p)
        parts_[std::size_t(p)]->setName(names[p]);
    data_->setName(tr("Messwerte ± 1σ"));
    // The radius label stands only under the residuals, whose axis follows this one.
    xAxis->setLabel(QString());
    yAxis->setLabel(tr("v [km/s]"));
    residualRect_->axis(QCPAxis::atBottom)->setLabel(tr("r [kpc]"));
    residualRect_->axis(QCPAxis::atLeft)->setLabel(tr("(Daten − Modell)/σ"));
    setAccessibleName(tr("Rotationskurve mit Residuen"));
    replot();
}

void CurvePlot::showCurve(const ModelComponents& parts, const QString& title) {
    shown_ = parts;
    title_->setText(title);
    const QVector<double> r(parts.RadiusKpc.begin(), parts.RadiusKpc.end());
    // The final true promises radii in ascending order, and QCustomPlot does not check it. The
    // error bars are matched to the points by index, so Error must follow the same order.
    data_->setData(r, QVector<double>(parts.Speed.begin(), parts.Speed.end()), true);
    errorBars_->setData(QVector<double>(parts.Error.begin(), parts.Error.end()));
    const auto values = partValues(parts);
    for (int p = 0; p < PartCount; ++p)
        parts_[std::size_t(p)]->setData(
            r, QVector<double>(values[std::size_t(p)]->begin(), values[std::size_t(p)]->end()), true);
    residuals_->setData(r, QVector<double>(parts.ResidualSigma.begin(), parts.ResidualSigma.end()), true);
    rescale();
    replot();
}

void CurvePlot::rescale() {
    // These are the smallest extents. A largest residual of 2 still gives an axis of ±3.45, one of
    // 5 gives ±5.75, so small scatter is not blown up to fill the panel.
    double rMax = 1.0, resMax = 3.0;
    for (std::size_t k = 0; k < shown_.RadiusKpc.size(); ++k) {
        rMax = std::max(rMax, shown_.RadiusKpc[k]);
        resMax = std::max(resMax, std::fabs(shown_.ResidualSigma[k]));
    }
    // Hidden parts do not count, so hiding a tall curve gives its room back to the others. The
    // spans look into shown_, which must stay unchanged until speedAxis() returns.
    std::vector<std::span<const double>> curves;
    const auto values = partValues(shown_);
    for (int p = 0; p < PartCount; ++p)
        if (parts_[std::size_t(p)]->visible())
            curves.emplace_back(*values[std::size_t(p)]);
    const SpeedAxis speed = speedAxis(shown_.Speed, shown_.Error, curves);
    xAxis->setRange(0.0, rMax * 1.05);
    yAxis->setRange(speed.Low, speed.High);
    residualRect_->axis(QCPAxis::atLeft)->setRange(-resMax * 1.15, resMax * 1.15);
    // Last, because the arrows are placed from the speed range just set.
    markEdges();
}

void CurvePlot::markEdges() {
    const auto values = partValues(shown_);
    const QCPRange range = yAxis->range();
    for (int p = 0; p < PartCount; ++p) {
        std::vector<QCPItemLine*>& arrows = arrows_[std::size_t(p)];
        // removeItem() deletes the arrow, so the pointers are cleared right after. This happens
        // before the visibility check, so a part just hidden loses its arrows too.
        for (QCPItemLine* arrow : arrows)
            removeItem(arrow);
        arrows.clear();
        if (!parts_[std::size_t(p)]->visible())
            continue;
        for (const EdgeMark& mark :
             edgeMarks(shown_.RadiusKpc, *values[std::size_t(p)], range.lower, range.upper)) {
            // The tip at the curve's radius on the edge, the arrow a fixed length in pixels inside the frame
            // whatever the axis spans, pointing the way the curve went.
            auto* arrow = new QCPItemLine(this);
            arrow->end->setAxes(xAxis, yAxis);
            arrow->end->setAxisRect(axisRect());
            arrow->end->setTypeX(QCPItemPosition::ptPlotCoords);
            // Across, the tip follows the radius axis; upward it is tied to the frame, where ratio
            // 0 is the top edge and 1 the bottom.
            arrow->end->setTypeY(QCPItemPosition::ptAxisRectRatio);
            arrow->end->setCoords(mark.RadiusKpc, mark.Top ? 0.0 : 1.0);
            arrow->start->setParentAnchor(arrow->end);
            // Relative to the tip and in pixels, with y growing downward: 16 starts the arrow
            // below a tip at the top edge, so it points up, and -16 does the reverse at the
            // bottom.
            arrow->start->setCoords(0.0, mark.Top ? 16.0 : -16.0);
            arrow->setPen(QPen(PartColors[std::size_t(p)], 2.0));
            arrow->setHead(QCPLineEnding(QCPLineEnding::esSpikeArrow, 10.0, 12.0));
            arrows.push_back(arrow);
        }
    }
}

// An invisible graph would keep its legend entry, so that is removed or added along with it. The
// speed axis is fitted again because it depends on which parts are visible.
void CurvePlot::setPartShown(Part part, bool shown) {
    parts_[std::size_t(part)]->setVisible(shown);
    if (shown)
        parts_[std::size_t(part)]->addToLegend();
    else
        parts_[std::size_t(part)]->removeFromLegend();
    rescale();
    replot();
}

// Called at every redraw of the page, so an unchanged setting returns before the replot in
// retranslate().
void CurvePlot::setModelDisk(bool on) {
    if (on == modelDisk_)
        return;
    modelDisk_ = on;
    retranslate();
}

bool CurvePlot::partShown(Part part) const {
    return parts_[std::size_t(part)]->visible();
}

int CurvePlot::dataPointCount() const {
    return data_->dataCount();
}

// Writes all parts, hidden ones included, in the header's column order. Numbers have up to eight
// significant digits and a '.' in every language: 123.456789 becomes 123.45679. Before the first
// curve the result is the header alone.
QString CurvePlot::csv() const {
    QString text =
        "r_kpc,v_obs_kms,v_err_kms,v_gas_kms,v_disk_kms,v_bulge_kms,v_visible_kms,v_halo_kms,v_model_kms,"
        "residual_sigma\n";
    const auto n = [](double v) { return QString::number(v, 'g', 8); };
    for (std::size_t k = 0; k < shown_.RadiusKpc.size(); ++k)
        text += QStringList{n(shown_.RadiusKpc[k]),    n(shown_.Speed[k]), n(shown_.Error[k]),
                            n(shown_.Gas[k]),          n(shown_.Disk[k]),  n(shown_.Bulge[k]),
                            n(shown_.Visible[k]),      n(shown_.Halo[k]),  n(shown_.Total[k]),
                            n(shown_.ResidualSigma[k])}
                    .join(',') +
                '\n';
    return text;
}
