#include "ui/CanvasView.h"

#include "platform/Canvas.h"
#include "ui/PixelExactDrawing.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

CanvasView::CanvasView(const Canvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CanvasView::paintEvent(QPaintEvent*) {
    const QImage image(reinterpret_cast<const uchar*>(canvas_.bits()), canvas_.width(), canvas_.height(),
                       canvas_.width() * 4, QImage::Format_RGB32);
    QPainter painter(this);
    drawPixelExact(painter, image);
    if (focusOverlay_ && hasFocus())
        focusOverlay_(painter);
}

void CanvasView::mousePressEvent(QMouseEvent* event) {
    if (!onPress_) {
        QWidget::mousePressEvent(event);
        return;
    }
    // On a scaled screen the pointer lies inside a logical pixel: that pixel is the one pressed.
    // Rounding would move every press in the right or lower half of a pixel to its neighbour. Qt hands
    // a child widget its position already rounded; the position in the window keeps the fraction.
    QPointF at = event->position();
    const QPointF inWindow = event->scenePosition() - QPointF(mapTo(window(), QPoint(0, 0)));
    if (std::abs(inWindow.x() - at.x()) < 1 && std::abs(inWindow.y() - at.y()) < 1)
        at = inWindow;
    onPress_(event->button(), event->modifiers(), static_cast<int>(std::floor(at.x())),
             static_cast<int>(std::floor(at.y())));
}
