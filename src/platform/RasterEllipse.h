#pragma once

// A run of pixels in one row, first to last inclusive; empty when last < first.
struct PixelSpan {
    long long first = 0;
    long long last = -1;
    bool empty() const { return last < first; }
};

// An axis-parallel ellipse on the pixel grid: a pixel belongs to it when its centre lies inside.
// Everything is held in doubled units, so the centres and semi-axes of boxes of odd and even size
// are all integers and a pixel centre lying exactly on the curve is decided without rounding.
class RasterEllipse {
public:
    // Centred on the box [left, right) x [top, bottom). Each doubled semi-axis is the box size - 1
    // (the curve through the centres of the box's outermost pixels) plus grow; a negative grow
    // shrinks it. strict leaves out pixel centres lying exactly on the curve.
    RasterEllipse(long long left, long long top, long long right, long long bottom, long long grow,
                  bool strict);

    // The pixels of row y inside the ellipse (one run, symmetric about the centre).
    PixelSpan row(long long y) const;

private:
    bool contains(long long dx2, long long dy2) const; // offsets from the centre, doubled

    long long sumX_, sumY_;             // twice the centre
    long long semiAxisX2_, semiAxisY2_; // doubled semi-axes
    bool strict_;
};
