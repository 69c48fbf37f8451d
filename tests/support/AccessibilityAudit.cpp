#include "support/AccessibilityAudit.h"

#include <QAccessible>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextDocument>
#include <QWidget>
#include <qcustomplot.h>

#include <functional>

namespace accessibility_audit {

namespace {

constexpr int DeepestLevel = 40;

using Visit = std::function<void(QAccessibleInterface* node, QAccessible::Role parentRole, int depth)>;

QWidget* widgetOf(const QAccessibleInterface* node) {
    return node->object() && node->object()->isWidgetType() ? static_cast<QWidget*>(node->object()) : nullptr;
}

QString describeNode(QAccessibleInterface* node) {
    const QWidget* widget = widgetOf(node);
    const QString who = !widget                          ? QString("item")
                        : widget->objectName().isEmpty() ? QString(widget->metaObject()->className())
                                                         : widget->objectName();
    return QString("%1 [role 0x%2] name \"%3\" description \"%4\"")
        .arg(who)
        .arg(int(node->role()), 0, 16)
        .arg(node->text(QAccessible::Name), node->text(QAccessible::Description).left(100));
}

// Items of lists, tables and a combo box's pop-up are the control's content, not controls: the walk stops
// at the control.
bool holdsItems(QAccessible::Role role) {
    switch (role) {
    case QAccessible::ComboBox:
    case QAccessible::Table:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::TreeItem:
    case QAccessible::ListItem:
    case QAccessible::Cell:
        return true;
    default:
        return false;
    }
}

bool shown(QAccessibleInterface* node) {
    return !node->state().invisible && !node->rect().isEmpty();
}

// Qt's own controls list their parts whether they show or not (a tab bar its two arrows, a field its clear
// button, a text view its scroll bars) and mark the hidden ones invisible, which a reader honours. What a
// container lists is the window's doing.
bool listsItsOwnParts(QAccessible::Role role) {
    return role == QAccessible::PageTabList || role == QAccessible::EditableText ||
           role == QAccessible::StaticText;
}

// A scroll area's own bars come without a name from Qt and are read as the scroll bars of their area.
bool scrollAreasOwnBar(const QWidget* widget) {
    return qobject_cast<const QScrollBar*>(widget) && widget->parentWidget() &&
           widget->parentWidget()->objectName().startsWith("qt_scrollarea_");
}

bool worked(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::Slider:
    case QAccessible::ScrollBar:
    case QAccessible::SpinBox:
    case QAccessible::Dial:
    case QAccessible::EditableText:
    case QAccessible::Table:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::PageTab:
    case QAccessible::PageTabList:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonDropGrid:
        return true;
    default:
        return false;
    }
}

QString plainText(const QLabel* label) {
    QString text = label->text();
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setHtml(text);
        text = document.toPlainText();
    }
    return text.split('\n', Qt::SkipEmptyParts).join("; ").simplified();
}

// The unit a slider's caption states at its end: "ρ₀ [M☉/pc³]", "Geschwindigkeit (Schritte je Bild)".
QString captionUnit(QAccessibleInterface* slider) {
    static const QRegularExpression unit(R"([\[(]([^\[\]()]+)[\])]\s*:?\s*$)");
    for (const auto& [label, relation] : slider->relations(QAccessible::Label)) {
        const QRegularExpressionMatch match = unit.match(label->text(QAccessible::Name));
        if (match.hasMatch())
            return match.captured(1).trimmed();
    }
    return QString();
}

int nodesInside(QAccessibleInterface* node, int depth = 0) {
    int count = 0;
    if (depth < DeepestLevel && !holdsItems(node->role()))
        for (int i = 0; i < node->childCount(); ++i)
            if (QAccessibleInterface* child = node->child(i))
                count += 1 + nodesInside(child, depth + 1);
    return count;
}

// Visits every node from the top down with its parent's role; stops at a control's items and below a node
// that does not show (that is one fault, not one for everything inside it).
void walk(QAccessibleInterface* node, QAccessible::Role parentRole, int depth, const Visit& visit) {
    if (!node || depth > DeepestLevel)
        return;
    visit(node, parentRole, depth);
    if (holdsItems(node->role()) || !shown(node))
        return;
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), node->role(), depth + 1, visit);
}

} // namespace

AuditLanguage german() {
    return {"verborgen", {"Scroll Left", "Scroll Right"}};
}

AuditLanguage english() {
    return {"hidden", {"Nach links blättern", "Nach rechts blättern"}};
}

QStringList faults(QWidget& window, const AuditLanguage& language) {
    QStringList found;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
    if (!root)
        return {"the window has no accessible interface"};
    if (root->text(QAccessible::Name).trimmed().isEmpty())
        found << "the window has no name";
    static const QRegularExpression digit("\\d");
    walk(root, QAccessible::NoRole, 0, [&](QAccessibleInterface* node, QAccessible::Role parentRole, int) {
        QWidget* widget = widgetOf(node);
        const QString name = node->text(QAccessible::Name).trimmed();
        const QString description = node->text(QAccessible::Description);
        const QAccessible::Role role = node->role();
        const auto fault = [&](const QString& what) { found << what + ": " + describeNode(node); };

        if (!shown(node) && !listsItsOwnParts(parentRole))
            fault(QString("listed but not shown (with %1 nodes inside)").arg(nodesInside(node)));
        const bool focusable = widget && widget->focusPolicy() != Qt::NoFocus;
        if ((focusable || worked(role)) && !scrollAreasOwnBar(widget) && name.isEmpty())
            fault("control without a name");
        if ((role == QAccessible::Slider || role == QAccessible::ScrollBar) && !scrollAreasOwnBar(widget)) {
            if (!description.contains(digit) && !description.contains(language.HiddenValue))
                fault("slider without its value");
            const QString unit = captionUnit(node);
            if (!unit.isEmpty() && !description.contains(unit))
                fault("slider without its unit " + unit);
        }
        if (const auto* label = qobject_cast<const QLabel*>(widget);
            label && !label->accessibleName().isEmpty()) {
            const QString text = plainText(label);
            if (!text.isEmpty() && !name.contains(text) && !description.contains(text))
                fault("label that keeps its text \"" + text.left(60) + "\" from the reader");
        }
        if (qobject_cast<const QCustomPlot*>(widget) && (name.isEmpty() || description.trimmed().isEmpty()))
            fault("plot without a name or a description");
        if (language.ForeignTabArrowNames.contains(name))
            fault("named in the other language");
    });
    return found;
}

QString tree(QWidget& window) {
    QString text;
    walk(QAccessible::queryAccessibleInterface(&window), QAccessible::NoRole, 0,
         [&](QAccessibleInterface* node, QAccessible::Role, int depth) {
             text +=
                 QString(2 * depth, ' ') + describeNode(node) + (shown(node) ? "" : " (not shown)") + '\n';
         });
    return text;
}

QList<QObject*> listedObjects(QWidget& window) {
    // Everything listed, shown or not: what a reader walking the tree could reach.
    QList<QObject*> objects;
    const std::function<void(QAccessibleInterface*, int)> all = [&](QAccessibleInterface* node, int depth) {
        if (!node || depth > DeepestLevel)
            return;
        objects << node->object();
        if (!holdsItems(node->role()))
            for (int i = 0; i < node->childCount(); ++i)
                all(node->child(i), depth + 1);
    };
    all(QAccessible::queryAccessibleInterface(&window), 0);
    return objects;
}

} // namespace accessibility_audit
