/*
 * Lets the arrow keys move a crosshair over a canvas view and lets Return, Enter or Space press
 * there, through the view's own press handler. All of it depends on the measuring callback, which
 * is asked afresh at each key and each drawing of the overlay.
 */
#include "ui/KeyboardProbe.h"

#include "platform/Canvas.h"
#include "ui/CanvasView.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace {

// Four arms with a gap, so the pixel that will be measured stays visible; drawn in the difference of
// the picture's colours, so the cross shows on the black map, on white axes and on yellow stars.
void drawCrosshair(QPainter& painter, QPoint at) {
    constexpr int Gap = 3;
    constexpr int Arm = 8;
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    const QColor ink(255, 255, 255);
    // With x at 100 this arm covers 92 to 97 and the next one 103 to 108, leaving two clear pixels
    // on either side of the centre.
    painter.fillRect(at.x() - Arm, at.y(), Arm - Gap + 1, 1, ink);
    painter.fillRect(at.x() + Gap, at.y(), Arm - Gap + 1, 1, ink);
    painter.fillRect(at.x(), at.y() - Arm, 1, Arm - Gap + 1, ink);
    painter.fillRect(at.x(), at.y() + Gap, 1, Arm - Gap + 1, ink);
    painter.restore();
}

} // namespace

KeyboardProbe::KeyboardProbe(CanvasView* view, std::function<bool()> measuring)
    : QObject(view), view_(view), measuring_(std::move(measuring)),
      crosshair_(view->canvas().width() / 2, view->canvas().height() / 2) {
    view_->setFocusPolicy(Qt::TabFocus);
    view_->installEventFilter(this);
    view_->setFocusOverlay([this](QPainter& painter) {
        if (measuring_())
            drawCrosshair(painter, crosshair_);
    });
}

void KeyboardProbe::move(int dx, int dy) {
    // Stops at the edge: on a canvas 640 wide, a step of 10 from 635 ends at 639.
    crosshair_.setX(std::clamp(crosshair_.x() + dx, 0, view_->canvas().width() - 1));
    crosshair_.setY(std::clamp(crosshair_.y() + dy, 0, view_->canvas().height() - 1));
    view_->update();
}

bool KeyboardProbe::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        // The overlay depends on focus, so gaining or losing it needs a repaint; the view still
        // gets the event.
        view_->update();
        return false;
    }
    if (event->type() != QEvent::KeyPress || !measuring_())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const int step = key->modifiers() & Qt::ShiftModifier ? 10 : 1;
    switch (key->key()) {
    case Qt::Key_Left:
        move(-step, 0);
        return true;
    case Qt::Key_Right:
        move(step, 0);
        return true;
    case Qt::Key_Up:
        move(0, -step);
        return true;
    case Qt::Key_Down:
        move(0, step);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // A held key is consumed without pressing again.
        if (!key->isAutoRepeat() && view_->pressHandler())
            view_->pressHandler()(Qt::LeftButton, Qt::NoModifier, crosshair_.x(), crosshair_.y());
        return true;
    default:
        return false;
    }
}
