#include "ui/SliderKeys.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace {

class HorizontalArrowKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* bar = qobject_cast<QScrollBar*>(watched);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (!bar || bar->orientation() != Qt::Horizontal || (key != Qt::Key_Left && key != Qt::Key_Right))
            return false;
        // The thumb runs toward the larger values on the right, or on the left where the bar is inverted
        // or laid out right to left.
        const bool largerToTheRight = bar->invertedAppearance() == bar->isRightToLeft();
        const bool larger = (key == Qt::Key_Right) == largerToTheRight;
        bar->triggerAction(larger ? QAbstractSlider::SliderSingleStepAdd
                                  : QAbstractSlider::SliderSingleStepSub);
        return true;
    }
};

} // namespace

void letArrowKeysMoveTheThumbTheirWay(QWidget* window) {
    auto* keys = new HorizontalArrowKeys(window);
    for (QScrollBar* bar : window->findChildren<QScrollBar*>())
        if (bar->orientation() == Qt::Horizontal)
            bar->installEventFilter(keys);
}
