#include "ui/CanvasView.h"

#include "platform/Canvas.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

CanvasView::CanvasView(const Canvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CanvasView::paintEvent(QPaintEvent*) {
    const QImage image(reinterpret_cast<const uchar*>(canvas_.bits()), canvas_.width(), canvas_.height(),
                       canvas_.width() * 4, QImage::Format_RGB32);
    QPainter painter(this);
    painter.drawImage(0, 0, image);
}

void CanvasView::mousePressEvent(QMouseEvent* event) {
    if (!onPress_) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    onPress_(event->button(), event->modifiers(), at.x(), at.y());
}
