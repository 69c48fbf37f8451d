#include "platform/Canvas.h"

#include <algorithm>
#include <cstring>

Canvas::Canvas(int width, int height, Rgb fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), fill_(packPixel(fill)) {}

void Canvas::ownPixels() {
    pixels_ = pixels_ ? std::make_shared<std::vector<std::uint32_t>>(*pixels_)
                      : std::make_shared<std::vector<std::uint32_t>>(pixelCount(), fill_);
}

// A buffer of its own is kept and filled: it is not made again and again for a surface in use. A shared
// one is let go, as the fill alone gives every pixel.
void Canvas::fill(Rgb color) {
    fill_ = packPixel(color);
    if (pixels_ && pixels_.use_count() > 1)
        pixels_.reset();
    if (pixels_)
        std::fill(pixels_->begin(), pixels_->end(), fill_);
}

void Canvas::fillSpan(long long y, long long x0, long long x1, std::uint32_t color) {
    if (y < 0 || y >= height_)
        return;
    x0 = std::max(x0, 0LL);
    x1 = std::min(x1, static_cast<long long>(width_) - 1);
    if (x1 < x0)
        return;
    std::uint32_t* row = pixelData() + std::size_t(y) * std::size_t(width_);
    std::fill(row + x0, row + x1 + 1, color);
}

void Canvas::draw(int x, int y, const Canvas& picture) {
    copyRect(x, y, picture, 0, 0, picture.width(), picture.height());
}

void Canvas::copyRect(int x, int y, const Canvas& source, int sourceLeft, int sourceTop, int width,
                      int height) {
    // Trim the block so that it lies inside both surfaces; 64 bits keep far-away offsets from overflowing.
    long long srcX = sourceLeft, srcY = sourceTop, dstX = x, dstY = y;
    long long w = width, h = height;
    const auto trimFront = [&](long long& src, long long& dst, long long& size) {
        const long long cut = std::max({0LL, -src, -dst});
        src += cut;
        dst += cut;
        size -= cut;
    };
    trimFront(srcX, dstX, w);
    trimFront(srcY, dstY, h);
    w = std::min({w, source.width_ - srcX, width_ - dstX});
    h = std::min({h, source.height_ - srcY, height_ - dstY});
    if (w <= 0 || h <= 0)
        return;

    const bool wholeSurface =
        dstX == 0 && dstY == 0 && w == width_ && h == height_ && w == source.width_ && h == source.height_;
    if (wholeSurface && (!allocated() || pixels_ == source.pixels_)) {
        // Nothing of its own is overwritten: take the source's fill and share its buffer, if any.
        fill_ = source.fill_;
        pixels_ = source.pixels_;
        return;
    }
    if (!source.allocated()) {
        // A surface of one colour: the block is that colour.
        for (long long row = 0; row < h; ++row)
            fillSpan(dstY + row, dstX, dstX + w - 1, source.fill_);
        return;
    }
    // The target's buffer first: making it its own may give the source (if the same) another buffer.
    std::uint32_t* const target = pixelData();
    const std::uint32_t* const sourcePixels = source.pixels_->data();
    const auto sourceRow = [&](long long row) {
        return sourcePixels + std::size_t(srcY + row) * std::size_t(source.width_) + std::size_t(srcX);
    };
    const auto targetRow = [&](long long row) {
        return target + std::size_t(dstY + row) * std::size_t(width_) + std::size_t(dstX);
    };
    const std::size_t bytes = std::size_t(w) * sizeof(std::uint32_t);
    // A copy within one surface may overlap: walk the rows so that none is read after it was written.
    if (&source == this && dstY > srcY) {
        for (long long row = h - 1; row >= 0; --row)
            std::memmove(targetRow(row), sourceRow(row), bytes);
    } else {
        for (long long row = 0; row < h; ++row)
            std::memmove(targetRow(row), sourceRow(row), bytes);
    }
}

bool Canvas::operator==(const Canvas& other) const {
    if (width_ != other.width_ || height_ != other.height_)
        return false;
    if (allocated() && other.allocated())
        return *pixels_ == *other.pixels_;
    if (!allocated() && !other.allocated())
        return fill_ == other.fill_ || width_ == 0 || height_ == 0;
    const Canvas& plain = allocated() ? other : *this;
    const std::vector<std::uint32_t>& pixels = allocated() ? *pixels_ : *other.pixels_;
    return std::all_of(pixels.begin(), pixels.end(), [&](std::uint32_t p) { return p == plain.fill_; });
}
