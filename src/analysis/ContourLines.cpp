/*
 * Walks the grid cell by cell and turns each cell's level crossings into straight segments. Cells
 * are handled independently, so the segments come out unjoined and in row order; neighbours still
 * meet, up to rounding, because they interpolate along the same shared edge.
 */
#include "analysis/ContourLines.h"

#include <array>
#include <cstddef>

std::vector<ContourSegment> contourSegments(const std::vector<double>& x, const std::vector<double>& y,
                                            const std::vector<double>& values, double level) {
    std::vector<ContourSegment> segments;
    const std::size_t nx = x.size(), ny = y.size();
    // A grid without one full cell, or values of the wrong size, gives an empty result rather than
    // an error.
    if (nx < 2 || ny < 2 || values.size() != nx * ny)
        return segments;
    const auto at = [&](std::size_t i, std::size_t j) { return values[j * nx + i]; };
    for (std::size_t j = 0; j + 1 < ny; ++j)
        for (std::size_t i = 0; i + 1 < nx; ++i) {
            // The cell's corners counter-clockwise from the lower left; each edge that the level crosses
            // gives one point, and a cell has two or four of them.
            const std::array<double, 4> cx{x[i], x[i + 1], x[i + 1], x[i]};
            const std::array<double, 4> cy{y[j], y[j], y[j + 1], y[j + 1]};
            const std::array<double, 4> v{at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)};
            std::vector<std::array<double, 2>> points;
            for (int e = 0; e < 4; ++e) {
                const int f = (e + 1) % 4;
                // A corner equal to the level counts as above it, so the two values differ here
                // and the division is not by zero. Corners 1 and 3 at level 2.5 give t = 0.75.
                if ((v[e] < level) != (v[f] < level)) {
                    const double t = (level - v[e]) / (v[f] - v[e]);
                    points.push_back({cx[e] + t * (cx[f] - cx[e]), cy[e] + t * (cy[f] - cy[e])});
                }
            }
            // Four points mean a saddle. They are paired in edge order, bottom with right and top
            // with left, whatever the value in the middle of the cell.
            for (std::size_t k = 0; k + 1 < points.size(); k += 2)
                segments.push_back({points[k][0], points[k][1], points[k + 1][0], points[k + 1][1]});
        }
    return segments;
}
