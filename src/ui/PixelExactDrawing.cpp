/*
 * Draws directly where pixels map to whole blocks, and otherwise through an enlarged copy.
 */
#include "ui/PixelExactDrawing.h"

#include <QImage>
#include <QPainter>

#include <cmath>

void drawPixelExact(QPainter& painter, const QImage& image) {
    // Device pixels per logical pixel, as the painter will map them.
    const qreal scale = painter.deviceTransform().m11();
    const qreal whole = std::round(scale);
    // Scales below one half and rotated painters also take the direct way.
    if (std::abs(scale - whole) < 1e-6 || whole < 1 || painter.deviceTransform().isRotating()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QPointF(0, 0), image);
        return;
    }
    // At scale 1.5 the block is 2: a picture 100 wide becomes 200, then shrinks to 150 device
    // pixels.
    const int block = static_cast<int>(std::ceil(scale));
    const QImage blocks = image.scaled(image.width() * block, image.height() * block, Qt::IgnoreAspectRatio,
                                       Qt::FastTransformation);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(QRectF(0, 0, image.width(), image.height()), blocks);
}
