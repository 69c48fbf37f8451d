#include "evolution/DiskFrame.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace evolution {

namespace {

// Colours by the number of stars in a pixel: a lone star a dim blue-white, crowds up to a warm white.
constexpr std::array<QRgb, 8> StarColours{qRgb(0, 0, 0),       qRgb(90, 100, 140),  qRgb(140, 150, 190),
                                          qRgb(185, 190, 220), qRgb(225, 225, 235), qRgb(250, 245, 225),
                                          qRgb(255, 240, 200), qRgb(255, 235, 180)};

} // namespace

void DiskFrame::draw(QImage& image, std::span<const double> x, std::span<const double> y, double radius) {
    const int width = image.width(), height = image.height();
    if (width <= 0 || height <= 0 || !(radius > 0.0))
        return;
    counts_.assign(std::size_t(width) * std::size_t(height), 0);
    const double scale = 0.5 * std::min(width, height) / radius;
    const double cx = 0.5 * width, cy = 0.5 * height;
    for (std::size_t n = 0; n < x.size(); ++n) {
        // The model's z axis (the simulation's y) points down the face-on map, as the window shows the disk.
        const double px = std::floor(cx + x[n] * scale), py = std::floor(cy + y[n] * scale);
        if (px < 0.0 || py < 0.0 || px >= width || py >= height)
            continue;
        unsigned short& c = counts_[std::size_t(py) * std::size_t(width) + std::size_t(px)];
        if (c < StarColours.size() - 1)
            ++c;
    }
    if (image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < height; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        const unsigned short* counts = counts_.data() + std::size_t(row) * std::size_t(width);
        for (int column = 0; column < width; ++column)
            line[column] = StarColours[counts[column]];
    }
}

} // namespace evolution
