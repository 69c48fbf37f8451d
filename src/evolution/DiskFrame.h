#pragma once

#include <QImage>

#include <span>
#include <vector>

namespace evolution {

// One picture of the moving disk seen face-on: the origin (the halo's centre) in the middle of the image,
// `radius` grid units from there to the nearer edge. Each star brightens its pixel, so single stars show as
// faint dots and the crowded centre and a bar glow. The counting buffer is kept between frames, so drawing
// allocates nothing once the image's size is settled.
class DiskFrame {
public:
    void draw(QImage& image, std::span<const double> x, std::span<const double> y, double radius);

private:
    std::vector<unsigned short> counts_;
};

} // namespace evolution
