#pragma once
// What a screen reader finds in a window, checked by the rules every window of the program keeps: it walks
// the accessibility tree as an assistive technology does (from the window's node down, through Qt's
// accessibility interfaces rather than through the widgets) and names every fault it meets. Any top-level
// window can be audited; a test shows the state it wants read (a tab, a galaxy, a language) and audits it.

#include <QString>
#include <QStringList>

class QAccessibleInterface;
class QObject;
class QWidget;

namespace accessibility_audit {

// The words a window's language brings to the rules.
struct AuditLanguage {
    QString HiddenValue;              // a slider whose value is deliberately not shown says so
    QStringList ForeignTabArrowNames; // Qt's own names of the tab bar's arrows, wrong in this language
};
AuditLanguage german();
AuditLanguage english();

// Every fault of the tree under window, one line each with the node's path, role and texts:
// - a control (focusable, or one a user works: button, box, slider, field, table, list, tab) without a name;
// - a slider whose description has no number (or "hidden" in the language), or lacks the unit that its
//   caption states in brackets ("ρ₀ [M☉/pc³]", "Geschwindigkeit (Schritte je Bild)");
// - a label given a name of its own whose name and description leave out the text it shows;
// - a plot without a name or without a description of what it shows;
// - a tab bar's arrow named in the other language;
// - a node that is not shown (invisible, or of no size) yet listed by its container: a reader would offer
//   it (the parts Qt's own controls list and mark invisible, a tab bar's idle arrows, are left to Qt).
QStringList faults(QWidget& window, const AuditLanguage& language);

// The tree as a reader gets it, one node a line, indented by depth: for a failure message.
QString tree(QWidget& window);

// The objects the tree lists under window (the widgets and the items, such as tabs, that stand for them).
QList<QObject*> listedObjects(QWidget& window);

} // namespace accessibility_audit
