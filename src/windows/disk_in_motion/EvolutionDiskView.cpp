/*
 * Holds a square picture that others draw into and paints it centred on black. A resize only emits
 * a signal; the picture keeps its old size until fitFrame is called.
 */
#include "windows/disk_in_motion/EvolutionDiskView.h"

#include <QPainter>

#include <algorithm>

EvolutionDiskView::EvolutionDiskView(QWidget* parent)
    : QWidget(parent), frame_(540, 540, QImage::Format_RGB32) {
    frame_.fill(Qt::black);
    setMinimumSize(360, 360);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

bool EvolutionDiskView::fitFrame() {
    // The shorter side counts, so 800 by 600 gives 600; the 1 keeps the size valid for a view
    // without area.
    const int side = std::max(1, std::min(width(), height()));
    if (frame_.width() == side)
        return false;
    frame_ = QImage(side, side, QImage::Format_RGB32);
    frame_.fill(Qt::black);
    return true;
}

void EvolutionDiskView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.drawImage((width() - frame_.width()) / 2, (height() - frame_.height()) / 2, frame_);
}

void EvolutionDiskView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit resized();
}
