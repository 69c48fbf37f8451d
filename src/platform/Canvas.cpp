// First working version of the drawing surface; the raster rules for wide pens and ellipses are
// refined with their pixel-fact tests.
#include "platform/Canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>

Canvas::Canvas(int width, int height, Rgb fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(std::size_t(width_) * std::size_t(height_), packPixel(fill)) {}

Rgb Canvas::pixel(int x, int y) const { return unpackPixel(pixels_[std::size_t(y) * width_ + x]); }

void Canvas::setPixel(int x, int y, Rgb color) {
    if (contains(x, y))
        pixels_[std::size_t(y) * width_ + x] = packPixel(color);
}

void Canvas::fill(Rgb color) { std::fill(pixels_.begin(), pixels_.end(), packPixel(color)); }

namespace {
void stamp(Canvas& c, int x, int y, int width, Rgb color) {
    const int lo = -(width - 1) / 2;
    for (int dy = lo; dy < lo + width; ++dy)
        for (int dx = lo; dx < lo + width; ++dx)
            c.setPixel(x + dx, y + dy, color);
}
} // namespace

void Canvas::lineTo(int x1, int y1) {
    int x0 = penPosition_.x, y0 = penPosition_.y;
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (!(x0 == x1 && y0 == y1)) {
        stamp(*this, x0, y0, penWidth_, penColor_);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
    penPosition_ = {x1, y1};
}

void Canvas::rectangle(int left, int top, int right, int bottom) {
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const bool edge = x == left || x == right - 1 || y == top || y == bottom - 1;
            setPixel(x, y, edge ? penColor_ : brushColor_);
        }
}

void Canvas::ellipse(int left, int top, int right, int bottom) {
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    const double cx = (left + right - 1) / 2.0, cy = (top + bottom - 1) / 2.0;
    const double rx = (right - left) / 2.0, ry = (bottom - top) / 2.0;
    if (rx <= 0 || ry <= 0)
        return;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const double u = (x - cx) / rx, v = (y - cy) / ry;
            const double d = u * u + v * v;
            if (d > 1.0)
                continue;
            const double ui = (x - cx) / std::max(rx - penWidth_, 0.5), vi = (y - cy) / std::max(ry - penWidth_, 0.5);
            const bool inner = ui * ui + vi * vi <= 1.0 && rx > penWidth_ && ry > penWidth_;
            setPixel(x, y, inner ? brushColor_ : penColor_);
        }
}

namespace {
QFont qtFont(const FontSpec& spec) {
    QFont f(QString::fromStdString(spec.family == "MS Sans Serif" || spec.family == "Arial" ? "Liberation Sans"
                                                                                            : spec.family));
    f.setPixelSize(spec.pixelSize);
    f.setBold(spec.bold);
    return f;
}
} // namespace

PixelPoint Canvas::textExtent(const std::string& utf8Text) const {
    QFontMetrics m(qtFont(font_));
    return {m.horizontalAdvance(QString::fromUtf8(utf8Text.c_str())), m.height()};
}

void Canvas::textOut(int x, int y, const std::string& utf8Text) {
    const PixelPoint size = textExtent(utf8Text);
    rectangle(x, y, x + size.x, y + size.y);
    for (int yy = y; yy < y + size.y; ++yy)
        for (int xx = x; xx < x + size.x; ++xx)
            setPixel(xx, yy, brushColor_);
    QImage image(reinterpret_cast<uchar*>(pixels_.data()), width_, height_, width_ * 4, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setFont(qtFont(font_));
    painter.setPen(QColor(fontColor_.r, fontColor_.g, fontColor_.b));
    painter.drawText(QRect(x, y, size.x, size.y), Qt::AlignLeft | Qt::AlignTop, QString::fromUtf8(utf8Text.c_str()));
}

void Canvas::draw(int x, int y, const Canvas& picture) {
    copyRect(x, y, picture, 0, 0, picture.width(), picture.height());
}

void Canvas::copyRect(int x, int y, const Canvas& source, int sourceLeft, int sourceTop, int width, int height) {
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col) {
            const int sx = sourceLeft + col, sy = sourceTop + row;
            if (source.contains(sx, sy))
                setPixel(x + col, y + row, source.pixel(sx, sy));
        }
}

bool Canvas::operator==(const Canvas& other) const {
    return width_ == other.width_ && height_ == other.height_ && pixels_ == other.pixels_;
}
