/*
 * Paints a JPEG either from a fully decoded canvas or band by band from its compressed bytes.
 * setPicture drops a kept canvas so that the next paint decodes the new bytes, and keepDecoded
 * decides whether a canvas survives between paints.
 */
#include "ui/InfoPictureView.h"

#include "platform/JpegDecoder.h"
#include "ui/PixelExactDrawing.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <exception>
#include <utility>

InfoPictureView::InfoPictureView(QWidget* parent) : QWidget(parent) {
    // Qt then does not erase the background, so each paint must fill its area; coveredBySibling
    // also reads this attribute.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void InfoPictureView::setPicture(std::span<const unsigned char> jpeg) {
    jpeg_ = jpeg;
    kept_.reset();
    update();
}

void InfoPictureView::keepDecoded(bool keep) {
    keepDecoded_ = keep;
    if (!keep)
        kept_.reset();
}

void InfoPictureView::paintEvent(QPaintEvent* event) {
    paintPicture(event->rect());
    // The member is emptied before the call, so a callback that sets a new one does not lose it.
    if (afterFirstPaint_)
        std::exchange(afterFirstPaint_, nullptr)();
}

void InfoPictureView::paintPicture(const QRect& area) {
    QPainter painter(this);
    try {
        const qreal scale = painter.deviceTransform().m11();
        // A fractional scale smooths across neighbouring pixels: bands drawn apart would show seams.
        if (keepDecoded_ || std::abs(scale - std::round(scale)) > 1e-6) {
            std::optional<Canvas> decoded;
            // Refers to the kept canvas or to a local one that dies with this paint.
            std::optional<Canvas>& picture = keepDecoded_ ? kept_ : decoded;
            if (!picture)
                picture = decodeJpeg(jpeg_.data(), jpeg_.size());
            drawPixelExact(painter, QImage(reinterpret_cast<const uchar*>(picture->bits()), picture->width(),
                                           picture->height(), picture->width() * 4, QImage::Format_RGB32));
            return;
        }
        // QRect's bottom is inclusive, hence the +1: for rows 100 to 149 it passes 150, and a band
        // of rows 80 to 95 is skipped.
        decodeJpegBands(jpeg_.data(), jpeg_.size(), area.bottom() + 1, [&](const JpegBand& band) {
            if (band.firstRow + band.rows <= area.top())
                return;
            painter.save();
            painter.translate(0, band.firstRow);
            drawPixelExact(painter, QImage(reinterpret_cast<const uchar*>(band.pixels), band.width, band.rows,
                                           band.width * 4, QImage::Format_RGB32));
            painter.restore();
        });
    } catch (const std::exception& error) {
        // The pictures are compiled in and decoded by a test: this is a fault of the build, not the user's.
        std::fprintf(stderr, "galaxy_rotation: the info picture cannot be drawn: %s\n", error.what());
        painter.fillRect(area, Qt::darkGray);
    }
}
