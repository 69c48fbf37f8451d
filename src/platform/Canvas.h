#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// An RGB colour; every colour the program draws with is named by its triple.
struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    constexpr bool operator==(const Rgb&) const = default;
};

namespace Colors {
inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb White{255, 255, 255};
inline constexpr Rgb Yellow{255, 255, 0};
inline constexpr Rgb Blue{0, 0, 255};
inline constexpr Rgb Red{255, 0, 0};
inline constexpr Rgb CubeGrey{100, 100, 100};
inline constexpr Rgb WindowBackground{40, 40, 40};
} // namespace Colors

// A font as the window's design names it; the canvas maps the family to an installed substitute.
struct FontSpec {
    std::string family = "MS Sans Serif";
    int pixelSize = 11; // character height in pixels
    bool bold = false;
    constexpr bool operator==(const FontSpec&) const = default;
};

struct PixelPoint {
    int x = 0, y = 0;
    constexpr bool operator==(const PixelPoint&) const = default;
};

// The drawing surface: a retained 32-bit pixel buffer with the classic raster rules.
// The buffer is allocated when its pixels are first written or handed out; until then the surface is
// one colour throughout (its fill), which reads and copies give as they would the pixels. Several
// surfaces are only shown once their panel opens or the clipboard is used: they cost no memory before.
// A surface without a buffer of its own that gets a whole surface drawn onto it (a paint box laying down
// its picture) shares that surface's buffer until either is written, which then copies it first.
// Pen (colour, width), brush (colour, always solid) and font persist between calls until set again;
// a new surface starts with a black pen of width 1, a solid white brush and a black font.
// Bounding boxes leave out their right column and bottom row; line-to leaves out its target pixel;
// whatever falls outside the surface is silently clipped.
class Canvas {
public:
    Canvas(int width, int height, Rgb fill = Colors::White);

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Pixels are stored as 0xFFRRGGBB, row by row, so a QImage::Format_RGB32 can share them. Both
    // allocate the buffer if it is not there yet.
    const std::uint32_t* bits() const { return shownPixels(); }
    std::uint32_t* bits() { return pixelData(); }
    // Whether the pixel buffer exists: false while the surface is its fill colour throughout.
    bool allocated() const { return pixels_ != nullptr; }
    Rgb pixel(int x, int y) const; // x, y must lie inside the surface

    Rgb penColor() const { return penColor_; }
    int penWidth() const { return penWidth_; }
    Rgb brushColor() const { return brushColor_; }
    Rgb fontColor() const { return fontColor_; }
    const FontSpec& font() const { return font_; }
    PixelPoint penPosition() const { return penPosition_; }
    void setPenColor(Rgb color) { penColor_ = color; }
    void setPenWidth(int width) { penWidth_ = width < 1 ? 1 : width; }
    void setBrushColor(Rgb color) { brushColor_ = color; }
    void setFontColor(Rgb color) { fontColor_ = color; }
    void setFont(const FontSpec& font) { font_ = font; }

    void moveTo(int x, int y) { penPosition_ = {x, y}; }
    // The Bresenham walk from the pen position, target pixel left out; a wide pen stamps a round
    // footprint of its width on every pixel of the walk.
    void lineTo(int x, int y);
    // Box outline with the pen (a wide pen is centred on the outermost ring), inside with the brush.
    void rectangle(int left, int top, int right, int bottom);
    // The raster ellipse inscribed in the box, outlined with the pen (a wide pen centred on the
    // ring of width 1) and filled with the brush. An empty box draws nothing, as does rectangle's.
    void ellipse(int left, int top, int right, int bottom);
    // Inline: the 3D view sets some 300,000 pixels per render through here.
    void setPixel(int x, int y, Rgb color);
    // Places the text by the top-left corner of its cell, filling the cell with the brush first.
    void textOut(int x, int y, const std::string& utf8Text);
    // Size of the text cell textOut would fill, in pixels.
    PixelPoint textExtent(const std::string& utf8Text) const;

    // draw-picture: the whole picture with its top-left corner at (x, y). Leaves pen, brush and font alone.
    void draw(int x, int y, const Canvas& picture);
    // copy-rectangle: the width x height block at (sourceLeft, sourceTop) of source onto (x, y) here.
    void copyRect(int x, int y, const Canvas& source, int sourceLeft, int sourceTop, int width, int height);
    // Sets every pixel; leaves pen, brush and font alone.
    void fill(Rgb color);

    bool operator==(const Canvas& other) const;

private:
    // A horizontal run from x0 to x1 inclusive in one colour, clipped to the surface.
    void fillSpan(long long y, long long x0, long long x1, std::uint32_t color);
    // The pen's footprint centred on one pixel of a line's walk.
    void stampPen(long long x, long long y, std::uint32_t color);
    // The pixel buffer to write: made (filled with fill_) if there is none, copied if it is shared.
    std::uint32_t* pixelData() {
        if (!pixels_ || pixels_.use_count() > 1)
            ownPixels();
        return pixels_->data();
    }
    // The pixel buffer to show: the buffer is no part of the surface's value (the fill gives that
    // until it exists), so handing it out of a const surface may make it.
    const std::uint32_t* shownPixels() const {
        if (!pixels_)
            pixels_ = std::make_shared<std::vector<std::uint32_t>>(pixelCount(), fill_);
        return pixels_->data();
    }
    void ownPixels();
    std::size_t pixelCount() const { return std::size_t(width_) * std::size_t(height_); }

    int width_;
    int height_;
    std::uint32_t fill_; // every pixel's value while there is no buffer
    mutable std::shared_ptr<std::vector<std::uint32_t>> pixels_; // none until first needed; maybe shared
    Rgb penColor_ = Colors::Black;
    int penWidth_ = 1;
    Rgb brushColor_ = Colors::White;
    Rgb fontColor_ = Colors::Black;
    FontSpec font_;
    PixelPoint penPosition_;
};

constexpr std::uint32_t packPixel(Rgb c) {
    return 0xFF000000u | (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | std::uint32_t(c.b);
}
constexpr Rgb unpackPixel(std::uint32_t p) {
    return Rgb{std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p)};
}

inline Rgb Canvas::pixel(int x, int y) const {
    if (!pixels_)
        return unpackPixel(fill_);
    return unpackPixel((*pixels_)[std::size_t(y) * std::size_t(width_) + std::size_t(x)]);
}

inline void Canvas::setPixel(int x, int y, Rgb color) {
    // One unsigned comparison per axis also rejects negative coordinates.
    if (unsigned(x) < unsigned(width_) && unsigned(y) < unsigned(height_))
        pixelData()[std::size_t(y) * std::size_t(width_) + std::size_t(x)] = packPixel(color);
}
