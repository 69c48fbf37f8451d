#include "ui/CoveredControls.h"

#include "ui/FilledGroupBox.h"

#include <QAccessibleWidget>
#include <QWidget>

#include <vector>

namespace {

bool paintsItsWholeArea(const QWidget* widget) {
    return widget->autoFillBackground() || widget->testAttribute(Qt::WA_OpaquePaintEvent) ||
           dynamic_cast<const FilledGroupBox*>(widget);
}

bool coveredBySibling(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    if (!parent || widget->isWindow())
        return false;
    // A parent's children run from the bottom of the stacking order to the top.
    const QObjectList& siblings = parent->children();
    for (qsizetype i = siblings.indexOf(widget) + 1; i < siblings.size(); ++i) {
        const auto* above = qobject_cast<const QWidget*>(siblings[i]);
        if (above && !above->isHidden() && !above->isWindow() && paintsItsWholeArea(above) &&
            above->geometry().contains(widget->geometry()))
            return true;
    }
    return false;
}

QString windowClass;

// The window's node: its children less the covered and the hidden ones, so that neither they nor anything
// inside them is read out. Qt would list a hidden child with no size, and all inside it: the comparison
// column, hidden while the fit panel is closed, with every one of its controls.
class UncoveredChildren : public QAccessibleWidget {
public:
    explicit UncoveredChildren(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return int(uncovered().size()); }

    QAccessibleInterface* child(int index) const override {
        const std::vector<QWidget*> shown = uncovered();
        return index >= 0 && index < int(shown.size()) ? QAccessible::queryAccessibleInterface(shown[index])
                                                       : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<QWidget*> shown = uncovered();
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (child && child->object() == shown[i])
                return int(i);
        return -1;
    }

private:
    std::vector<QWidget*> uncovered() const {
        std::vector<QWidget*> shown;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && !child->isWindow() && !child->isHidden() && !isCoveredByOverlay(child))
                shown.push_back(child);
        }
        return shown;
    }
};

QAccessibleInterface* windowFactory(const QString& className, QObject* object) {
    if (className == windowClass && object && object->isWidgetType())
        return new UncoveredChildren(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

bool isCoveredByOverlay(const QWidget* widget) {
    for (const QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget())
        if (coveredBySibling(w))
            return true;
    return false;
}

void hideCoveredControlsFromScreenReaders(const char* windowClassName) {
    windowClass = QString::fromLatin1(windowClassName);
    QAccessible::installFactory(windowFactory);
}
