#pragma once
// What a user would find clipped, covered or cut in a window as it stands on the screen, for any top-level
// window: each fault one line that names the control (object name, class, text, geometry), so a failing
// test says which control to mend without a screenshot.
//
// A control must lie wholly inside its parent (a scroll area's contents: inside what the area can scroll
// to, and no wider than it shows unless it is made to scroll sideways), no two sibling controls may overlap,
// a button, box or label must have at least the size its text asks for, a table's columns and rows must hold
// their contents; in a plot the axis and tick labels must lie inside it and not on one another, the legend
// must cover no plotted point, and no bar may stand outside its axes.

#include <QString>
#include <QStringList>

class QCustomPlot;
class QWidget;

namespace layout_check {

// Every fault of the window's visible controls (the window shown and laid out; events processed).
QStringList windowProblems(QWidget& window);

// The faults of one plot alone, as windowProblems finds them in each plot of a window.
QStringList plotProblems(QCustomPlot& plot);

// "LabFit (QPushButton) «Anpassen» at 10,20 80x24 in LabModelPanel": the control as the messages name it.
QString describe(const QWidget& widget);

} // namespace layout_check
