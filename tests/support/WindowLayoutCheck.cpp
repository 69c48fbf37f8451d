/*
 * Measures a laid-out window and turns each clipped, covered or overlapping piece into one line of
 * text. windowProblems gathers the shown widgets, then runs the place and text checks on each of
 * them but the window, the table and plot checks where the type fits, and an overlap check among
 * direct children. plotProblems does the same for one plot: axes, then bars, then the legend. The
 * checks share no state beyond the fault list they append to, and they go on after a fault, so one
 * run can report many. Nothing here lays out or replots, so sizes and ticks must already be
 * current.
 */
#include "support/WindowLayoutCheck.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <qcustomplot.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace layout_check {

namespace {

// Gives an empty string for widgets of other kinds, such as tables and plain panels, and describe
// then leaves the quoted text out. An empty line edit yields its placeholder, since that is what
// it shows.
QString textOf(const QWidget& w) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&w))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(&w))
        return label->text();
    if (const auto* box = qobject_cast<const QComboBox*>(&w))
        return box->currentText();
    if (const auto* edit = qobject_cast<const QLineEdit*>(&w))
        return edit->text().isEmpty() ? edit->placeholderText() : edit->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&w))
        return group->title();
    return {};
}

// Accepts null because describe passes the parent, which a top-level window may not have.
QString nameOf(const QObject* object) {
    if (!object)
        return "nothing";
    return (object->objectName().isEmpty() ? QString("unnamed") : object->objectName()) + " (" +
           object->metaObject()->className() + ")";
}

QString size(QSize s) {
    return QString("%1x%2").arg(s.width()).arg(s.height());
}

// The area whose contents w is, when w is what a scroll area scrolls; null otherwise.
const QScrollArea* scrolledBy(const QWidget& w) {
    const QWidget* viewport = w.parentWidget();
    const auto* area = viewport ? qobject_cast<const QScrollArea*>(viewport->parentWidget()) : nullptr;
    // A scroll area puts its contents inside a viewport widget, so the area is the grandparent.
    // Comparing both viewport() and widget() keeps out scroll bars and other children that merely
    // sit near a scroll area.
    return area && area->viewport() == viewport && area->widget() == &w ? area : nullptr;
}

// Whether the bar can scroll the part of the contents beyond the viewport into view.
bool reaches(int contents, int shown, const QScrollBar* bar, Qt::ScrollBarPolicy policy) {
    // With contents of 500 and 300 shown, 200 lie beyond, so the bar's maximum must be at least
    // 200. A bar that is switched off by policy does not count, even if its range would be enough.
    const int beyond = contents - shown;
    return beyond <= 0 || (policy != Qt::ScrollBarAlwaysOff && bar->maximum() >= beyond);
}

// The widget must have a parent, as parent is used unchecked; windowProblems keeps to this by
// leaving out the window itself.
void checkPlace(const QWidget& w, QStringList& faults) {
    const QWidget* parent = w.parentWidget();
    if (w.width() <= 0 || w.height() <= 0) {
        faults << describe(w) + ": has no room at all";
        return;
    }
    // Scrolled contents may be larger than the viewport, so they are judged by what scrolling can
    // reach and return before the plain containment test, which would reject them.
    if (const QScrollArea* area = scrolledBy(w)) {
        // A column of controls scrolls up and down; one that must be scrolled sideways to reach its
        // boxes shows them cut at first sight.
        const QSize shown = area->viewport()->size();
        if (w.width() > shown.width() && area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOn)
            faults << describe(w) + ": wider than its scroll area shows, " + size(shown);
        else if (!reaches(w.height(), shown.height(), area->verticalScrollBar(),
                          area->verticalScrollBarPolicy()))
            faults << describe(w) + ": the scroll area shows " + size(shown) +
                          " and cannot scroll to the rest";
        return;
    }
    // Both rectangles are in the parent's coordinates, so no mapping is needed. Touching the
    // parent's edge is allowed.
    if (!parent->rect().contains(w.geometry()))
        faults << describe(w) + ": sticks out of its parent, " + size(parent->size());
}

// What a box needs to show its widest entry. A box works out its size once, when first shown, and keeps
// it: entries filled in or translated later are not in its own hint, so a box of the same entries that
// measures them now says what it needs.
QSize comboNeed(const QComboBox& box) {
    QComboBox probe;
    probe.setFont(box.font());
    probe.setStyle(box.style());
    probe.setEditable(box.isEditable());
    probe.setIconSize(box.iconSize());
    probe.setMinimumContentsLength(box.minimumContentsLength());
    // This policy makes the hint follow the entries. The probe is never shown, and it copies the
    // font, style and icon size because the measured width depends on them.
    probe.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (int k = 0; k < box.count(); ++k)
        probe.addItem(box.itemIcon(k), box.itemText(k));
    return probe.minimumSizeHint();
}

void checkTextRoom(const QWidget& w, QStringList& faults) {
    const bool hasText = qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const QComboBox*>(&w) ||
                         qobject_cast<const QLabel*>(&w) || qobject_cast<const QLineEdit*>(&w) ||
                         qobject_cast<const QAbstractSpinBox*>(&w) || qobject_cast<const QProgressBar*>(&w) ||
                         qobject_cast<const QGroupBox*>(&w);
    // A spin box or box's own editor is sized by its owner, which is checked itself.
    const QWidget* owner = w.parentWidget();
    // The qobject_cast of a null owner gives null, so a widget without a parent passes this test
    // without harm.
    if (!hasText || qobject_cast<const QAbstractSpinBox*>(owner) || qobject_cast<const QComboBox*>(owner))
        return;
    const auto* box = qobject_cast<const QComboBox*>(&w);
    // expandedTo takes the larger value in each direction: 120x20 and 100x24 give 120x24. The
    // box's own hint therefore still counts where it asks for more than the probe.
    QSize need = box ? comboNeed(*box).expandedTo(w.minimumSizeHint()) : w.minimumSizeHint();
    // A wrapping text needs the height of its lines at the width it has.
    if (w.hasHeightForWidth())
        need.setHeight(std::max(need.height(), w.heightForWidth(w.width())));
    if (w.width() < need.width() || w.height() < need.height())
        faults << describe(w) + ": its text needs " + size(need);
}

void checkTable(const QTableView& table, QStringList& faults) {
    const QHeaderView* columns = table.horizontalHeader();
    const QAbstractItemView& view = table; // the size hints are public there
    // Without a model the count is 0, and rowAt below gives -1, so neither loop reaches the model.
    const int count = table.model() ? table.model()->columnCount() : 0;
    for (int c = 0; c < count; ++c) {
        if (table.isColumnHidden(c))
            continue;
        // A stretched last column that wraps its text holds it in taller rows (checked below).
        if (c == count - 1 && columns->stretchLastSection() && table.wordWrap())
            continue;
        // A column must hold both its cells and its heading, so the wider of the two decides; a
        // hidden header asks for nothing.
        const int need =
            std::max(view.sizeHintForColumn(c), columns->isVisible() ? columns->sectionSizeHint(c) : 0);
        if (columns->sectionSize(c) < need)
            faults << describe(table) + QString(": column %1 «%2» is %3 wide, its contents need %4")
                                            .arg(c)
                                            .arg(table.model()->headerData(c, Qt::Horizontal).toString())
                                            .arg(columns->sectionSize(c))
                                            .arg(need);
    }
    // Only rows in view are measured. rowAt gives -1 where there is no row: for first that means
    // an empty table and the loop is skipped, for last it means the rows end above the viewport's
    // bottom, so the loop runs to the model's last row. Five rows of 20 in a viewport of 300 give
    // first 0 and last -1, and rows 0 to 4 are checked.
    const int first = table.rowAt(0), last = table.rowAt(table.viewport()->height() - 1);
    for (int r = std::max(first, 0); first >= 0 && r <= (last < 0 ? table.model()->rowCount() - 1 : last);
         ++r)
        if (!table.isRowHidden(r) && table.rowHeight(r) < view.sizeHintForRow(r))
            faults << describe(table) + QString(": row %1 is %2 high, its contents need %3")
                                            .arg(r)
                                            .arg(table.rowHeight(r))
                                            .arg(view.sizeHintForRow(r));
}

// The axes of the plot: those of its axis rects and those of its colour scales.
std::vector<QCPAxis*> axesOf(const QCustomPlot& plot) {
    std::vector<QCPAxis*> axes;
    for (QCPAxisRect* rect : plot.axisRects())
        for (QCPAxis* axis : rect->axes())
            axes.push_back(axis);
    for (QCPLayoutElement* element : plot.plotLayout()->elements(true))
        if (auto* scale = qobject_cast<QCPColorScale*>(element))
            axes.push_back(scale->axis());
    return axes;
}

QString axisName(const QCPAxis& axis) {
    // The order must match the indices chosen below, where bottom is what remains after the other
    // three.
    static const char* sides[] = {"left", "right", "top", "bottom"};
    const int side = axis.axisType() == QCPAxis::atLeft    ? 0
                     : axis.axisType() == QCPAxis::atRight ? 1
                     : axis.axisType() == QCPAxis::atTop   ? 2
                                                           : 3;
    return QString("%1 axis «%2»").arg(sides[side], axis.label());
}

void checkAxis(const QCustomPlot& plot, const QCPAxis& axis, QStringList& faults) {
    if (!axis.visible())
        return;
    const bool vertical = axis.orientation() == Qt::Vertical;
    // The limit is the whole plot's extent along the axis, not the axis rect's, because labels may
    // reach into the margins.
    const int length = vertical ? plot.height() : plot.width();
    const QRect rect = axis.axisRect()->rect();
    const QString where = nameOf(&plot) + " " + axisName(axis);
    // The label stands centred on the axis; what reaches past the plot's edge is cut off.
    if (!axis.label().isEmpty()) {
        const int text = QFontMetrics(axis.labelFont()).horizontalAdvance(axis.label());
        const int centre = vertical ? rect.center().y() : rect.center().x();
        // The second half is rounded up so that an odd length is not counted a pixel short: a text
        // of 101 centred at 50 runs from 0 to 101 and is a fault in a plot 100 long.
        if (centre - text / 2 < 0 || centre + (text + 1) / 2 > length)
            faults << where + QString(": the label is %1 pixels long, the plot %2").arg(text).arg(length);
    }
    if (!axis.tickLabels())
        return;
    const QFontMetrics ticks(axis.tickLabelFont());
    struct Label {
        double Pixel;
        double Extent; // along the axis
        QString Text;
    };
    std::vector<Label> labels;
    const QVector<double> at = axis.tickVector();
    const QVector<QString> texts = axis.tickVectorLabels();
    // The tick vector can hold ticks beyond the visible range, and those have no label on screen.
    // The double bound guards against positions and texts of different length.
    for (int k = 0; k < at.size() && k < texts.size(); ++k)
        if (axis.range().contains(at[k]) && !texts[k].isEmpty())
            labels.push_back({axis.coordToPixel(at[k]),
                              double(vertical ? ticks.height() : ticks.horizontalAdvance(texts[k])),
                              texts[k]});
    // The overlap test compares neighbours only, so the labels must be in pixel order. Tick order
    // would not do: on a vertical axis pixels normally fall as values rise.
    std::sort(labels.begin(), labels.end(), [](const Label& a, const Label& b) { return a.Pixel < b.Pixel; });
    for (std::size_t k = 0; k < labels.size(); ++k) {
        const Label& l = labels[k];
        if (l.Pixel - l.Extent / 2 < 0 || l.Pixel + l.Extent / 2 > length)
            faults << where + QString(": the tick label «%1» is cut at the plot's edge").arg(l.Text);
        // Two centred labels touch when their centres are half of each extent apart: extents of 30
        // and 20 need 25 pixels, so 24 is a fault and 25 is not.
        if (k > 0 && labels[k].Pixel - labels[k - 1].Pixel < (labels[k].Extent + labels[k - 1].Extent) / 2)
            faults << where + QString(": the tick labels «%1» and «%2» overlap (%3 pixels apart)")
                                  .arg(labels[k - 1].Text, l.Text)
                                  .arg(labels[k].Pixel - labels[k - 1].Pixel, 0, 'f', 1);
    }
}

// Where a plottable draws: its points, the lines between them, sampled every two pixels.
std::vector<QPointF> drawnPixels(const QCPAbstractPlottable& plottable) {
    // Stays empty for plottables other than graphs and curves, so the function then returns no
    // pixels.
    std::vector<std::pair<double, double>> points;
    bool joined = false;
    if (const auto* graph = qobject_cast<const QCPGraph*>(&plottable)) {
        for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
            points.emplace_back(it->key, it->value);
        joined = graph->lineStyle() != QCPGraph::lsNone;
    } else if (const auto* curve = qobject_cast<const QCPCurve*>(&plottable)) {
        for (auto it = curve->data()->constBegin(); it != curve->data()->constEnd(); ++it)
            points.emplace_back(it->key, it->value);
        joined = curve->lineStyle() != QCPCurve::lsNone;
    }
    std::vector<QPointF> pixels;
    for (std::size_t k = 0; k < points.size(); ++k) {
        // A point that is not finite is a gap: it gives no pixel itself, and the test below draws
        // no line from it to the next point.
        if (!std::isfinite(points[k].first) || !std::isfinite(points[k].second))
            continue;
        const QPointF here = plottable.coordsToPixels(points[k].first, points[k].second);
        pixels.push_back(here);
        if (!joined || k == 0 || !std::isfinite(points[k - 1].first) || !std::isfinite(points[k - 1].second))
            continue;
        const QPointF before = plottable.coordsToPixels(points[k - 1].first, points[k - 1].second);
        // A line of 9 pixels gives 5 steps, and the loop adds the 4 points between the ends, 1.8
        // pixels apart; the ends are pushed on their own. The cap bounds the work for points far
        // outside the view, so the spacing grows beyond two pixels on lines longer than 10000.
        const int steps = std::min(5000, int(std::ceil(QLineF(before, here).length() / 2)));
        for (int s = 1; s < steps; ++s)
            pixels.push_back(before + (here - before) * (double(s) / steps));
    }
    return pixels;
}

// A bar's rectangle in pixels.
QRectF barRect(const QCPBars& bars, double key, double value) {
    const QCPAxis* keyAxis = bars.keyAxis();
    const double centre = keyAxis->coordToPixel(key);
    double low = centre, high = centre;
    // The width means pixels, a share of the axis rect or plot coordinates, depending on the type.
    // A ratio of 0.1 on a rect 400 wide gives 40 pixels, 20 on each side of the centre.
    switch (bars.widthType()) {
    case QCPBars::wtAbsolute:
        low -= bars.width() / 2;
        high += bars.width() / 2;
        break;
    case QCPBars::wtAxisRectRatio: {
        const QRect rect = keyAxis->axisRect()->rect();
        const double span = keyAxis->orientation() == Qt::Horizontal ? rect.width() : rect.height();
        low -= bars.width() * span / 2;
        high += bars.width() * span / 2;
        break;
    }
    case QCPBars::wtPlotCoords:
        // Each edge is converted on its own because on a logarithmic axis the two sides differ in
        // pixels.
        low = keyAxis->coordToPixel(key - bars.width() / 2);
        high = keyAxis->coordToPixel(key + bars.width() / 2);
        break;
    }
    const double base = bars.valueAxis()->coordToPixel(bars.baseValue());
    const double top = bars.valueAxis()->coordToPixel(value);
    // The corners can come in either order, for negative values or reversed axes, so normalized()
    // makes width and height positive for the comparisons that follow.
    if (keyAxis->orientation() == Qt::Horizontal)
        return QRectF(QPointF(low, top), QPointF(high, base)).normalized();
    return QRectF(QPointF(base, low), QPointF(top, high)).normalized();
}

void checkBars(const QCustomPlot& plot, const QCPBars& bars, QStringList& faults) {
    // The half pixel of slack lets a bar end exactly on the border despite rounding.
    const QRectF inside = QRectF(bars.keyAxis()->axisRect()->rect()).adjusted(-0.5, -0.5, 0.5, 0.5);
    for (auto it = bars.data()->constBegin(); it != bars.data()->constEnd(); ++it) {
        if (it->value == 0)
            continue;
        const QRectF bar = barRect(bars, it->key, it->value);
        const bool horizontal = bars.keyAxis()->orientation() == Qt::Horizontal;
        // Only the key direction is compared, so a bar that runs past the value range is not
        // reported here.
        if (horizontal ? (bar.left() < inside.left() || bar.right() > inside.right())
                       : (bar.top() < inside.top() || bar.bottom() > inside.bottom()))
            faults << nameOf(&plot) + QString(": the bar at %1 (%2 high) is drawn partly outside its axes")
                                          .arg(it->key)
                                          .arg(it->value);
    }
}

void checkLegend(QCustomPlot& plot, QStringList& faults) {
    if (!plot.legend || !plot.legend->visible() || plot.legend->itemCount() == 0)
        return;
    for (int k = 0; k < plot.legend->itemCount(); ++k) {
        const QCPAbstractLegendItem* item = plot.legend->item(k);
        if (!item) // an empty cell of a wrapped legend
            continue;
        // The hint includes the item's margins, so it is compared with the outer rectangle, which
        // includes them too.
        const QSize need = item->minimumOuterSizeHint();
        if (item->outerRect().width() < need.width() || item->outerRect().height() < need.height())
            faults << nameOf(&plot) + QString(": the legend's entry %1 is %2, its text needs %3")
                                          .arg(k)
                                          .arg(size(item->outerRect().size()), size(need));
    }
    const QRectF box = plot.legend->outerRect();
    for (int k = 0; k < plot.plottableCount(); ++k) {
        const QCPAbstractPlottable* plottable = plot.plottable(k);
        if (!plottable->visible() || !plottable->keyAxis())
            continue;
        // Plottables are taken as drawn only within their axis rect, so data outside the visible
        // range cannot count as covered.
        const QRectF drawn = plottable->keyAxis()->axisRect()->rect();
        bool covered = false;
        QString what;
        if (const auto* bars = qobject_cast<const QCPBars*>(plottable)) {
            // Stops at the first covered bar, so a plottable gives at most one fault. A bar
            // without height, or outside the axes, leaves an empty rectangle that intersects
            // nothing.
            for (auto it = bars->data()->constBegin(); it != bars->data()->constEnd() && !covered; ++it)
                covered = box.intersects(barRect(*bars, it->key, it->value).intersected(drawn));
        } else if (const auto* map = qobject_cast<const QCPColorMap*>(plottable)) {
            const QCPColorMapData* data = map->data();
            // The map counts as one solid area spanned by its key and value ranges; the cells'
            // values play no part.
            const QRectF area = QRectF(map->coordsToPixels(data->keyRange().lower, data->valueRange().lower),
                                       map->coordsToPixels(data->keyRange().upper, data->valueRange().upper))
                                    .normalized()
                                    .intersected(drawn);
            covered = data->keySize() > 0 && box.intersects(area);
        } else {
            // A graph or curve is tested point by point, not by its bounding box, so a legend in
            // an empty corner between the lines passes. The first hit is kept for the message.
            for (const QPointF& p : drawnPixels(*plottable))
                if (drawn.contains(p) && box.contains(p)) {
                    covered = true;
                    what = QString(" at pixel %1,%2").arg(p.x(), 0, 'f', 0).arg(p.y(), 0, 'f', 0);
                    break;
                }
        }
        if (covered)
            faults << nameOf(&plot) + QString(": the legend at %1,%2 %3x%4 covers «%5»%6")
                                          .arg(box.x())
                                          .arg(box.y())
                                          .arg(box.width())
                                          .arg(box.height())
                                          .arg(plottable->name().isEmpty()
                                                   ? plottable->metaObject()->className()
                                                   : plottable->name(),
                                               what);
    }
}

} // namespace

// Line breaks and runs of spaces are folded so that the fault stays on one line, and the text is
// cut after 60 characters. The position is relative to the parent named at the end.
QString describe(const QWidget& widget) {
    QString text = textOf(widget).simplified();
    if (text.size() > 60)
        text = text.left(60) + "…";
    const QRect g = widget.geometry();
    return nameOf(&widget) + (text.isEmpty() ? QString() : " «" + text + "»") +
           QString(" at %1,%2 %3x%4 in ").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height()) +
           nameOf(widget.parentWidget());
}

QStringList plotProblems(QCustomPlot& plot) {
    QStringList faults;
    for (const QCPAxis* axis : axesOf(plot))
        checkAxis(plot, *axis, faults);
    // Hidden bars are skipped here, while checkAxis and checkLegend test visibility themselves.
    for (int k = 0; k < plot.plottableCount(); ++k)
        if (const auto* bars = qobject_cast<const QCPBars*>(plot.plottable(k)); bars && bars->visible())
            checkBars(plot, *bars, faults);
    checkLegend(plot, faults);
    return faults;
}

QStringList windowProblems(QWidget& window) {
    QStringList faults;
    std::vector<QWidget*> shown{&window};
    // The search goes through all levels. Separate windows such as dialogs are left out, as their
    // geometry is not relative to this window, and so is whatever would stay hidden when the
    // window is shown, such as the back pages of a tab widget.
    for (QWidget* w : window.findChildren<QWidget*>())
        if (!w->isWindow() && w->isVisibleTo(&window))
            shown.push_back(w);
    for (QWidget* w : shown) {
        if (w != &window) {
            checkPlace(*w, faults);
            checkTextRoom(*w, faults);
        }
        if (const auto* table = qobject_cast<const QTableView*>(w))
            checkTable(*table, faults);
        if (auto* plot = qobject_cast<QCustomPlot*>(w))
            faults << plotProblems(*plot);
        // Siblings share their parent's room: one drawn over another hides it.
        std::vector<const QWidget*> children;
        for (const QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow() && child->isVisibleTo(&window))
                children.push_back(child);
        // Starting b after a takes each pair once. intersects needs a shared area, so siblings
        // that merely touch are no fault.
        for (std::size_t a = 0; a < children.size(); ++a)
            for (std::size_t b = a + 1; b < children.size(); ++b)
                if (children[a]->geometry().intersects(children[b]->geometry()))
                    faults << describe(*children[a]) + " overlaps " + describe(*children[b]);
    }
    return faults;
}

} // namespace layout_check
