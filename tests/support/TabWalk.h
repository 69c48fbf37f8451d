#pragma once
// The keyboard user's walk through a window: Tab (or Shift+Tab) from its first control, press by press,
// until the focus is back where it started. Any top-level window can be walked; a list, table or text
// field that keeps Tab to itself, a control that sends the focus out of the window, or a chain that never
// closes fails the walk and names the widget.

#include <QList>
#include <QString>

class QWidget;

namespace tab_walk {

struct Walk {
    QList<QWidget*> Stops; // the focus after each press; the last is the first control again
    QString Failure;       // empty when the walk came round
};

// The first control of the window's Tab chain that a user can reach now (shown, enabled, taking Tab).
QWidget* firstTabStop(QWidget& window);

// Walks the shown, active window. Each press must move the focus to another widget of the window; after
// at most `limit` presses it must be back on the first control.
Walk walkTab(QWidget& window, bool backwards = false, int limit = 300);

// "QTableView LabGalaxyTable", for messages.
QString describe(const QWidget* widget);

} // namespace tab_walk
