#include "windows/ShownPartsOnly.h"

#include <QAccessibleWidget>
#include <QFocusFrame>
#include <QWidget>

namespace {

constexpr const char* ShownPartsOnly = "readShownPartsOnly";

class ShownChildren : public QAccessibleWidget {
public:
    ShownChildren(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    int childCount() const override { return int(shown().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = shown();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index])
                                                     : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? int(shown().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

private:
    // The children Qt would list, less those hidden: isHidden() rather than !isVisible(), so that a window
    // not yet on screen lists what it will show.
    QList<QWidget*> shown() const {
        QList<QWidget*> children;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && !child->isWindow() && !child->isHidden() && !qobject_cast<QFocusFrame*>(child))
                children << child;
        }
        return children;
    }
};

// Asked for each class of a widget from the most derived up, before Qt's own: a control is answered by Qt
// at its own class (a button at QPushButton) before the question reaches QWidget.
QAccessibleInterface* containerNode(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (!widget->window()->property(ShownPartsOnly).toBool())
        return nullptr;
    if (className == QLatin1String("QWidget") || className == QLatin1String("QFrame"))
        return new ShownChildren(widget, widget->isWindow() ? QAccessible::Window : QAccessible::Client);
    if (className == QLatin1String("QSplitter"))
        return new ShownChildren(widget, QAccessible::Splitter);
    if (className == QLatin1String("QStackedWidget"))
        return new ShownChildren(widget, QAccessible::LayeredPane);
    return nullptr;
}

} // namespace

void readShownPartsOnly(QWidget& window) {
    static const bool installed = [] {
        QAccessible::installFactory(containerNode);
        return true;
    }();
    (void)installed;
    window.setProperty(ShownPartsOnly, true);
}
